#include "PhotoCaption.h"

#include "Utf8.h"

#include <exiv2/exiv2.hpp>

#include <algorithm>
#include <cctype>
#include <exception>
#include <iterator>
#include <vector>

namespace {

// The code point of the valid UTF-8 sequence of length bytes at text[i].
char32_t CodePointAt(const std::string& text, size_t i, size_t length)
{
    const auto byte = [&](size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(text[i + k])); };
    if (length == 1)
        return byte(0);
    char32_t code = byte(0) & (0x7F >> length);
    for (size_t k = 1; k < length; ++k)
        code = (code << 6) | (byte(k) & 0x3F);
    return code;
}

bool IsValidUtf8(const std::string& text)
{
    for (size_t i = 0; i < text.size();) {
        const size_t length = ValidUtf8SequenceLength(text, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

// The characters of text; bytes that start no valid sequence are dropped.
std::u32string DecodeUtf8(const std::string& text)
{
    std::u32string characters;
    for (size_t i = 0; i < text.size();) {
        const size_t length = ValidUtf8SequenceLength(text, i);
        if (length == 0) {
            ++i;
            continue;
        }
        characters += CodePointAt(text, i, length);
        i += length;
    }
    return characters;
}

std::u32string DecodeLatin1(const std::string& text)
{
    std::u32string characters;
    for (const char byte : text)
        characters += static_cast<char32_t>(static_cast<unsigned char>(byte));
    return characters;
}

// IPTC and EXIF text has no reliable encoding of its own: old cameras and
// programs wrote Latin-1, newer ones write UTF-8, mostly without saying so.
// Latin-1 text with accents is almost never valid UTF-8, so validity decides.
std::u32string DecodeLegacyText(const std::string& text, bool declaredUtf8)
{
    return declaredUtf8 || IsValidUtf8(text) ? DecodeUtf8(text) : DecodeLatin1(text);
}

// Controls (C0, DEL, C1), spaces and the line and paragraph separators: what
// folds into one space between the words of a caption.
bool IsBlank(char32_t c)
{
    return c <= 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

// The text on one line: each run of blanks becomes one space, the ends are
// trimmed and the text is cut to MaxCaptionLength characters.
std::string OneLineCaption(const std::u32string& text)
{
    std::u32string line;
    bool blankBefore = false;
    for (const char32_t c : text) {
        if (IsBlank(c)) {
            blankBefore = !line.empty();
            continue;
        }
        if (line.size() + (blankBefore ? 1 : 0) >= MaxCaptionLength)
            break;
        if (blankBefore)
            line += U' ';
        blankBefore = false;
        line += c;
    }
    std::string utf8;
    for (const char32_t c : line)
        AppendUtf8(utf8, c);
    return utf8;
}

// An XMP property's text: of a language alternative the x-default entry,
// else the first Exiv2 lists.
std::string XmpText(const Exiv2::XmpData& xmp, const char* key)
{
    const auto found = xmp.findKey(Exiv2::XmpKey(key));
    if (found == xmp.end())
        return {};
    const Exiv2::Value& value = found->value();
    if (value.typeId() != Exiv2::langAlt)
        return value.toString();
    const auto& alternatives = static_cast<const Exiv2::LangAltValue&>(value).value_;
    if (alternatives.empty())
        return {};
    const auto preferred = alternatives.find("x-default");
    return (preferred != alternatives.end() ? preferred : alternatives.begin())->second;
}

std::string IptcText(const Exiv2::IptcData& iptc, const char* key)
{
    const auto found = iptc.findKey(Exiv2::IptcKey(key));
    return found == iptc.end() ? std::string() : found->value().toString();
}

// The IPTC character set "ESC % G" declares UTF-8.
bool IptcDeclaresUtf8(const Exiv2::IptcData& iptc)
{
    return IptcText(iptc, "Iptc.Envelope.CharacterSet") == "\x1B%G";
}

std::string ExifText(const Exiv2::ExifData& exif, const char* key)
{
    const auto found = exif.findKey(Exiv2::ExifKey(key));
    return found == exif.end() ? std::string() : found->value().toString();
}

// Every place a caption may be, most telling first.
std::vector<std::u32string> CaptionCandidates(const Exiv2::Image& image)
{
    const bool iptcUtf8 = IptcDeclaresUtf8(image.iptcData());
    return {
        DecodeUtf8(XmpText(image.xmpData(), "Xmp.dc.title")),
        DecodeUtf8(XmpText(image.xmpData(), "Xmp.dc.description")),
        DecodeLegacyText(IptcText(image.iptcData(), "Iptc.Application2.Headline"), iptcUtf8),
        DecodeLegacyText(IptcText(image.iptcData(), "Iptc.Application2.Caption"), iptcUtf8),
        DecodeLegacyText(ExifText(image.exifData(), "Exif.Image.ImageDescription"), false),
    };
}

// Texts some cameras write into every photo's description: they say nothing
// of the photo, so they make no title.
bool IsCameraPlaceholder(const std::string& caption)
{
    static const char* const placeholders[] = {
        "OLYMPUS DIGITAL CAMERA", "SONY DSC",       "KONICA MINOLTA DIGITAL CAMERA", "MINOLTA DIGITAL CAMERA",
        "DIGITAL CAMERA",         "SAMSUNG CAMERA PICTURES", "DCIM",
    };
    std::string upper = caption;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return std::any_of(std::begin(placeholders), std::end(placeholders),
                       [&upper](const char* placeholder) { return upper == placeholder; });
}

// Once per process: Exiv2 would print warnings about damaged files to the
// terminal, reads HEIC and AVIF only when asked to, and sets up its XMP
// parser on first use, which is not safe from two threads at once.
void PrepareExiv2()
{
    static const bool prepared = [] {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        Exiv2::enableBMFF(true);
        return Exiv2::XmpParser::initialize();
    }();
    (void)prepared;
}

} // namespace

std::string ReadPhotoCaption(const std::string& fileName)
{
    PrepareExiv2();
    try {
        const auto image = Exiv2::ImageFactory::open(fileName);
        image->readMetadata();
        for (const std::u32string& candidate : CaptionCandidates(*image)) {
            std::string caption = OneLineCaption(candidate);
            if (!caption.empty() && !IsCameraPlaceholder(caption))
                return caption;
        }
    } catch (const Exiv2::AnyError&) {
        // A damaged or unknown metadata block costs the caption, not the photo.
    } catch (const std::exception&) {
        // Exiv2 also lets std::bad_alloc and the like through from damaged files.
    }
    return {};
}
