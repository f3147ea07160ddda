// The settings file config.ini, read at start-up.
#include "FuzzInput.h"
#include "IniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const TIniFile ini(WriteFuzzInput(data, size, "config.ini"));
    // Reads the two keys kept at start-up, then an empty section and key, so lookups by empty
    // names run too.
    ini.ReadString("ApplicationInfo", "Homepage", "");
    ini.ReadString("ApplicationInfo", "HelpFile", "help.html");
    ini.ReadString("", "", "");
    return 0;
}
