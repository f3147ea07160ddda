/*
 * Builds the application info from the INI file, and each key falls back to its compiled-in
 * default.
 */
#include "Settings.h"

#include "IniFile.h"

TApplicationInfo ReadApplicationInfo(const std::string& iniFileName)
{
    const TIniFile ini(iniFileName);
    TApplicationInfo info;
    info.Homepage = ini.ReadString("ApplicationInfo", "Homepage", DefaultHomepage);
    info.HelpFile = ini.ReadString("ApplicationInfo", "HelpFile", DefaultHelpFile);
    return info;
}
