// The export of one photo: decoding (by content, as a file of an unknown
// extension is read), area scaling into the picture and the thumbnail, and
// encoding both.
#include "AppError.h"
#include "FuzzInput.h"
#include "PhotoExport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (ClaimsTooManyPixels(data, size))
        return 0;
    const std::string file = WriteFuzzInput(data, size, "photo");
    if (FileClaimsTooManyPixels(file))
        return 0;
    try {
        ExportPhoto(file, 0, FuzzFolder());
    } catch (const EAppError&) {
    }
    return 0;
}
