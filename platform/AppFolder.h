#pragma once

#include <string>

// The folder of the running executable, ending in "/". Found from the
// executable's own path, never from the working folder, and formed anew on
// every call.
std::string ApplicationFolder();
