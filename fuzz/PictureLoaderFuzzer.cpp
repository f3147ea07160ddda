// The picture loader of the window: a JPEG decoded at a reduced scale chosen
// from its header, or another format streamed through the reducer, then
// reduced to the size of a grid cell or a preview. The input is named after
// what its first bytes say it is; the loader goes by those bytes anyway.
#include "AppError.h"
#include "FuzzInput.h"
#include "PictureLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (ClaimsTooManyPixels(data, size))
        return 0;
    const bool bmp = size >= 2 && data[0] == 'B' && data[1] == 'M';
    const std::string file = WriteFuzzInput(data, size, bmp ? "input.bmp" : "input.jpg");
    if (FileClaimsTooManyPixels(file))
        return 0;
    for (const QSize cell : { QSize(70, 70), QSize(227, 149) }) {
        try {
            LoadPicture(file, cell);
        } catch (const EAppError&) {
        }
    }
    return 0;
}
