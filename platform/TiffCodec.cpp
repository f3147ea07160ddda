/*
 * Decodes the first page of a TIFF through libtiff opened on a file descriptor, keeping libtiff's
 * first error message for the damage error. DecodeTiffRows reads the page's tags into a
 * TTiffLayout, checks the size, and picks one of two paths. Strips of contiguous 8- or 16-bit
 * unsigned samples are read one scanline at a time and turned into straight RGBA before
 * CompositeOverWhite. Any other kind libtiff accepts is read as one whole premultiplied RGBA
 * raster and composited over white here. Orientation and ICC profile reach sink.Traits only when
 * either differs from the default; Start and one Row per stored row follow.
 */
#include "TiffCodec.h"

#include "AlphaOverWhite.h"
#include "AppError.h"
#include "Bitmap.h"

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include <fcntl.h>
#include <tiffio.h>
#include <unistd.h>

namespace {

// libtiff's messages go here instead of to stderr; the first error is kept.
struct TTiffMessages {
    char error[256] = {};
};

int OnTiffError(TIFF*, void* userData, const char* module, const char* format, va_list arguments)
{
    auto* messages = static_cast<TTiffMessages*>(userData);
    // Only the first error is kept, so the message names the earliest failure.
    if (messages->error[0] == '\0') {
        char text[200];
        // The 200-byte text leaves room for the module prefix within the 256-byte buffer.
        std::vsnprintf(text, sizeof text, format, arguments);
        std::snprintf(messages->error, sizeof messages->error, "%s: %s", module ? module : "libtiff", text);
    }
    return 1;
}

// Warnings (unknown tags, odd but readable values) leave the picture whole.
int OnTiffWarning(TIFF*, void*, const char*, const char*, va_list)
{
    return 1;
}

// An open TIFF file; closed on every path.
class TTiffReader {
public:
    explicit TTiffReader(const std::string& fileName)
    {
        // Opening the file here gives errno for the cannot-open message, and O_CLOEXEC keeps the
        // descriptor out of child processes.
        const int descriptor = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0)
            throw EAppError(FormatMessage("Cannot open file \"%s\". %s", fileName.c_str(), std::strerror(errno)));
        TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
        TIFFOpenOptionsSetErrorHandlerExtR(options, OnTiffError, &FMessages);
        TIFFOpenOptionsSetWarningHandlerExtR(options, OnTiffWarning, nullptr);
        FTiff = TIFFFdOpenExt(descriptor, fileName.c_str(), "r", options);
        TIFFOpenOptionsFree(options);
        // Without a TIFF handle nothing else owns the descriptor, so it is closed before throwing.
        if (!FTiff) {
            ::close(descriptor);
            Damaged();
        }
    }
    // The constructor only completes with FTiff set, so the destructor always has a handle to
    // close.
    ~TTiffReader() { TIFFClose(FTiff); }
    TTiffReader(const TTiffReader&) = delete;
    TTiffReader& operator=(const TTiffReader&) = delete;

    TIFF* Tiff() const { return FTiff; }

    [[noreturn]] void Damaged() const
    {
        throw EAppError(FormatMessage("TIFF data is damaged (%s)", FMessages.error[0] ? FMessages.error : "unreadable"));
    }

private:
    TIFF* FTiff = nullptr;
    TTiffMessages FMessages;
};

// What the first page's tags say about its pixels.
struct TTiffLayout {
    uint32_t width = 0;
    uint32_t height = 0;
    uint16_t bitsPerSample = 1;
    uint16_t samplesPerPixel = 1;
    // Stays minimum-is-white when the file has no photometric tag, since LayoutOf reads that tag
    // without a default.
    uint16_t photometric = PHOTOMETRIC_MINISWHITE;
    uint16_t planarConfig = PLANARCONFIG_CONTIG;
    uint16_t sampleFormat = SAMPLEFORMAT_UINT;
    uint16_t extraSampleType = EXTRASAMPLE_UNSPECIFIED; // of the first extra sample
    bool tiled = false;

    int ColourSamples() const { return photometric == PHOTOMETRIC_RGB ? 3 : 1; }
    bool HasAlpha() const
    {
        // An extra sample counts as alpha only when its type says associated or unassociated
        // alpha; unspecified extras are ignored.
        return samplesPerPixel > ColourSamples()
            && (extraSampleType == EXTRASAMPLE_ASSOCALPHA || extraSampleType == EXTRASAMPLE_UNASSALPHA);
    }
    // Whether the rows can be read one by one as they are stored.
    bool Streams() const
    {
        const bool colourModel = (photometric == PHOTOMETRIC_RGB && samplesPerPixel >= 3)
            || ((photometric == PHOTOMETRIC_MINISBLACK || photometric == PHOTOMETRIC_MINISWHITE) && samplesPerPixel >= 1);
        // Tiles, separate planes, floating or signed samples and other depths go to the
        // whole-raster reader.
        return colourModel && !tiled && planarConfig == PLANARCONFIG_CONTIG && sampleFormat == SAMPLEFORMAT_UINT
            && (bitsPerSample == 8 || bitsPerSample == 16);
    }
};

TTiffLayout LayoutOf(TIFF* tiff)
{
    TTiffLayout layout;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &layout.width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &layout.height);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &layout.bitsPerSample);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &layout.samplesPerPixel);
    TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &layout.photometric);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &layout.planarConfig);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLEFORMAT, &layout.sampleFormat);
    uint16_t extraCount = 0;
    uint16_t* extraTypes = nullptr;
    // Only the first extra sample's type is kept; that sample sits right after the colour samples.
    if (TIFFGetField(tiff, TIFFTAG_EXTRASAMPLES, &extraCount, &extraTypes) && extraCount > 0)
        layout.extraSampleType = extraTypes[0];
    layout.tiled = TIFFIsTiled(tiff) != 0;
    return layout;
}

std::vector<uint8_t> IccProfileOf(TIFF* tiff)
{
    uint32_t size = 0;
    void* data = nullptr;
    if (!TIFFGetField(tiff, TIFFTAG_ICCPROFILE, &size, &data) || !data)
        return {};
    const auto* bytes = static_cast<const uint8_t*>(data);
    return std::vector<uint8_t>(bytes, bytes + size);
}

// One sample of a row, reduced to 8 bits with rounding.
uint8_t Sample8(const uint8_t* row, std::size_t index, uint16_t bitsPerSample)
{
    if (bitsPerSample == 8)
        return row[index];
    uint16_t value = 0;
    // 16-bit samples take two bytes each, hence index * 2.
    std::memcpy(&value, row + index * 2, 2); // libtiff gives samples in the machine's byte order
    // Example: 32768 gives 8388607 / 65535 = 128, and 65535 gives 255.
    return static_cast<uint8_t>((value * 255u + 32767u) / 65535u);
}

// A premultiplied colour made straight again, as CompositeOverWhite takes it.
uint8_t Unpremultiplied(uint8_t colour, uint8_t alpha)
{
    if (alpha == 0)
        return 0;
    // Example: colour 100 at alpha 128 gives 25564 / 128 = 199. The min caps colours above their
    // alpha at 255.
    return static_cast<uint8_t>(std::min(255u, (colour * 255u + alpha / 2u) / alpha));
}

// One stored row as red, green, blue and straight alpha.
void ToRgba(const uint8_t* row, const TTiffLayout& layout, uint8_t* rgba)
{
    const int colours = layout.ColourSamples();
    for (uint32_t x = 0; x < layout.width; ++x, rgba += 4) {
        const std::size_t first = static_cast<std::size_t>(x) * layout.samplesPerPixel;
        for (int c = 0; c < 3; ++c)
            rgba[c] = Sample8(row, first + static_cast<std::size_t>(colours == 3 ? c : 0), layout.bitsPerSample);
        if (layout.photometric == PHOTOMETRIC_MINISWHITE)
            rgba[0] = rgba[1] = rgba[2] = static_cast<uint8_t>(255 - rgba[0]);
        // Alpha is the sample right after the colour samples.
        rgba[3] = layout.HasAlpha() ? Sample8(row, first + static_cast<std::size_t>(colours), layout.bitsPerSample) : 255;
        if (layout.extraSampleType == EXTRASAMPLE_ASSOCALPHA && layout.HasAlpha())
            for (int c = 0; c < 3; ++c)
                rgba[c] = Unpremultiplied(rgba[c], rgba[3]);
    }
}

void StreamRows(TTiffReader& reader, const TTiffLayout& layout, TRowSink& sink)
{
    // TIFFScanlineSize64 gives the bytes of one stored row, extra samples included.
    std::vector<uint8_t> stored(static_cast<std::size_t>(TIFFScanlineSize64(reader.Tiff())));
    std::vector<uint8_t> rgba(static_cast<std::size_t>(layout.width) * 4);
    std::vector<uint8_t> rgb(static_cast<std::size_t>(layout.width) * 3);
    for (uint32_t y = 0; y < layout.height; ++y) {
        // Rows are read from the top in order; a negative result throws with libtiff's message.
        if (TIFFReadScanline(reader.Tiff(), stored.data(), y, 0) < 0)
            reader.Damaged();
        ToRgba(stored.data(), layout, rgba.data());
        CompositeOverWhite(rgba.data(), static_cast<int>(layout.width), rgb.data());
        sink.Row(rgb.data());
    }
}

std::vector<uint32_t> AllocateRaster(uint32_t width, uint32_t height)
{
    try {
        // The size_t product keeps width * height from overflowing 32 bits, and bad_alloc becomes
        // the not-enough-memory error.
        return std::vector<uint32_t>(static_cast<std::size_t>(width) * height);
    } catch (const std::bad_alloc&) {
        ThrowNotEnoughMemory(width, height);
    }
}

// libtiff's general reader gives premultiplied alpha: what shows through is white.
uint8_t OverWhitePremultiplied(uint32_t colour, uint32_t alpha)
{
    // Example: colour 50 at alpha 100 gives 50 + 155 = 205.
    return static_cast<uint8_t>(std::min(255u, colour + 255u - alpha));
}

// The file's orientation tag, with the values and meaning of EXIF's; 1 when
// it is missing or not one of them.
int OrientationOf(TIFF* tiff)
{
    uint16_t orientation = ORIENTATION_TOPLEFT;
    // Values outside 1 to 8 (top-left to left-bottom) fall back to upright.
    if (!TIFFGetField(tiff, TIFFTAG_ORIENTATION, &orientation) || orientation < ORIENTATION_TOPLEFT
        || orientation > ORIENTATION_LEFTBOT)
        return ORIENTATION_TOPLEFT;
    return orientation;
}

// Pictures libtiff can only give as a whole RGBA raster. Asked for the file's
// own orientation, libtiff gives the rows as stored, as the streaming path
// does; the sink turns both upright.
void ReadWholeThenRows(TTiffReader& reader, const TTiffLayout& layout, int orientation, TRowSink& sink)
{
    std::vector<uint32_t> raster = AllocateRaster(layout.width, layout.height);
    // The final 1 makes libtiff stop at the first error, which then throws.
    if (!TIFFReadRGBAImageOriented(reader.Tiff(), layout.width, layout.height, raster.data(), orientation, 1))
        reader.Damaged();
    std::vector<uint8_t> rgb(static_cast<std::size_t>(layout.width) * 3);
    for (uint32_t y = 0; y < layout.height; ++y) {
        const uint32_t* pixel = raster.data() + static_cast<std::size_t>(y) * layout.width;
        for (uint32_t x = 0; x < layout.width; ++x, ++pixel) {
            const uint32_t alpha = TIFFGetA(*pixel);
            rgb[x * 3] = OverWhitePremultiplied(TIFFGetR(*pixel), alpha);
            rgb[x * 3 + 1] = OverWhitePremultiplied(TIFFGetG(*pixel), alpha);
            rgb[x * 3 + 2] = OverWhitePremultiplied(TIFFGetB(*pixel), alpha);
        }
        sink.Row(rgb.data());
    }
}

} // namespace

void DecodeTiffRows(const std::string& fileName, TRowSink& sink)
{
    TTiffReader reader(fileName);
    const TTiffLayout layout = LayoutOf(reader.Tiff());
    // The size check comes before either path allocates rows or a raster.
    CheckPictureSize(layout.width, layout.height);
    char reason[1024] = {};
    // Only kinds that cannot stream need TIFFRGBAImageOK, which fills reason when it refuses.
    if (!layout.Streams() && !TIFFRGBAImageOK(reader.Tiff(), reason))
        throw EAppError(FormatMessage("TIFF pictures of this kind are not supported (%s)", reason));
    TPictureTraits traits;
    traits.IccProfile = IccProfileOf(reader.Tiff());
    traits.Orientation = OrientationOf(reader.Tiff());
    // TRowSink lets a decoder skip Traits, so it is called only when the profile or the
    // orientation is not the default.
    if (!traits.IccProfile.empty() || traits.Orientation != ORIENTATION_TOPLEFT)
        sink.Traits(traits);
    sink.Start(static_cast<int>(layout.width), static_cast<int>(layout.height));
    if (layout.Streams())
        StreamRows(reader, layout, sink);
    else
        ReadWholeThenRows(reader, layout, traits.Orientation, sink);
}
