// The caption reader, as adding a photo in the window runs it: Exiv2 finds
// the format from the content and reads its metadata blocks. Whatever the
// input, the caption must come back as valid UTF-8 of at most
// MaxCaptionLength characters, on one line, without spaces at its ends.
#include "FuzzInput.h"
#include "PhotoCaption.h"
#include "Utf8.h"

namespace {

bool IsWellFormedCaption(const std::string& caption)
{
    size_t characters = 0;
    for (size_t i = 0; i < caption.size(); ++characters) {
        const size_t length = ValidUtf8SequenceLength(caption, i);
        if (length == 0 || (length == 1 && static_cast<unsigned char>(caption[i]) < 0x20))
            return false;
        i += length;
    }
    return characters <= MaxCaptionLength
        && (caption.empty() || (caption.front() != ' ' && caption.back() != ' '));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (!IsWellFormedCaption(ReadPhotoCaption(WriteFuzzInput(data, size, "input"))))
        std::abort();
    return 0;
}
