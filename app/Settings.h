#pragma once

#include "appDefine.h"

#include <string>

inline constexpr const char* DefaultHomepage = "https://pictavo.example.org/";
inline constexpr const char* DefaultHelpFile = "help.chm";

// Reads Homepage and then HelpFile from section ApplicationInfo of the INI
// file; a missing file, section or key gives the defaults above.
TApplicationInfo ReadApplicationInfo(const std::string& iniFileName);
