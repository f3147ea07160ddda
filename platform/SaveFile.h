#pragma once

#include <string>

// Writes bytes to a temporary file beside fileName and renames it over
// fileName only once complete, so a failure leaves an older file intact.
// Throws "Cannot create file "%s". %s" with the system's reason.
void SaveBytesToFile(const std::string& fileName, const std::string& bytes);
