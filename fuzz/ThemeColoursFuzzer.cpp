// A theme's colour file, read when a theme is chosen.
#include "AppError.h"
#include "FuzzInput.h"
#include "ThemeInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string file = WriteFuzzInput(data, size, "input.xml");
    try {
        LoadThemeColours(file);
    } catch (const EAppError&) {
    }
    return 0;
}
