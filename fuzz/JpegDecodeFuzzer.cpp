// Full-size JPEG decoding, as the export reads a photo, both into a whole
// bitmap and row by row into a sink.
#include "AppError.h"
#include "FuzzInput.h"
#include "JpegCodec.h"

namespace {

class TDiscardingSink : public TRowSink {
public:
    void Start(int, int) override {}
    void Row(const uint8_t*) override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (ClaimsTooManyPixels(data, size))
        return 0;
    const std::string file = WriteFuzzInput(data, size, "input.jpg");
    try {
        DecodeJpegFile(file);
    } catch (const EAppError&) {
    }
    try {
        TDiscardingSink sink;
        DecodeJpegRows(file, sink);
    } catch (const EAppError&) {
    }
    return 0;
}
