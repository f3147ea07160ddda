// Windows bitmap decoding, as the export and the picture loader read a photo.
#include "AppError.h"
#include "BmpCodec.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (ClaimsTooManyPixels(data, size))
        return 0;
    const std::string file = WriteFuzzInput(data, size, "input.bmp");
    try {
        DecodeBmpFile(file);
    } catch (const EAppError&) {
    }
    return 0;
}
