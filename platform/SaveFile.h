#pragma once

#include <string>

// Writes bytes to a temporary file beside fileName and renames it over
// fileName only once complete, so a failure leaves an older file intact.
// A device or a pipe at fileName (also behind a link) is written to directly,
// never replaced. Throws "Cannot create file "%s". %s" with the system's reason.
void SaveBytesToFile(const std::string& fileName, const std::string& bytes);
