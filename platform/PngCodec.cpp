#include "PngCodec.h"

#include "AlphaOverWhite.h"
#include "AppError.h"
#include "Bitmap.h"

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include <png.h>

namespace {

// libpng reports a failure through OnPngError, which keeps the message and
// jumps back to the setjmp in RunGuarded, whose frame and the libpng frames
// above it own no C++ objects; the exception is thrown only after that.
struct TPngError {
    std::jmp_buf jump;
    char message[256] = {};
};

[[noreturn]] void OnPngError(png_structp png, png_const_charp message)
{
    auto* error = static_cast<TPngError*>(png_get_error_ptr(png));
    std::snprintf(error->message, sizeof error->message, "%s", message);
    std::longjmp(error->jump, 1);
}

// Warnings (unknown or damaged ancillary chunks, which libpng skips) leave the picture whole.
void OnPngWarning(png_structp, png_const_charp) {}

template <typename TStep>
bool RunGuarded(TPngError& error, const TStep& step)
{
    if (setjmp(error.jump))
        return false;
    step();
    return true;
}

// An open PNG file with its libpng reader; both are released on every path.
class TPngReader {
public:
    explicit TPngReader(const std::string& fileName)
    {
        FFile = std::fopen(fileName.c_str(), "rb");
        if (!FFile)
            throw EAppError(FormatMessage("Cannot open file \"%s\". %s", fileName.c_str(), std::strerror(errno)));
        FPng = png_create_read_struct(PNG_LIBPNG_VER_STRING, &FError, OnPngError, OnPngWarning);
        if (FPng)
            FInfo = png_create_info_struct(FPng);
        if (!FInfo) {
            Release();
            throw EAppError("Not enough memory to read the PNG file");
        }
        png_init_io(FPng, FFile);
    }
    ~TPngReader() { Release(); }
    TPngReader(const TPngReader&) = delete;
    TPngReader& operator=(const TPngReader&) = delete;

    template <typename TStep>
    void Run(const TStep& step)
    {
        if (!RunGuarded(FError, step))
            throw EAppError(FormatMessage("PNG data is damaged (%s)", FError.message));
    }

    png_structp Png() const { return FPng; }
    png_infop Info() const { return FInfo; }

private:
    void Release()
    {
        png_destroy_read_struct(&FPng, &FInfo, nullptr);
        std::fclose(FFile);
    }

    FILE* FFile = nullptr;
    png_structp FPng = nullptr;
    png_infop FInfo = nullptr;
    TPngError FError;
};

// The embedded ICC profile; empty when the file has none.
std::vector<uint8_t> IccProfileOf(TPngReader& reader)
{
    png_charp name = nullptr;
    int compression = 0;
    png_bytep profile = nullptr;
    png_uint_32 length = 0;
    bool found = false;
    reader.Run([&] { found = png_get_iCCP(reader.Png(), reader.Info(), &name, &compression, &profile, &length) != 0; });
    if (!found)
        return {};
    return std::vector<uint8_t>(profile, profile + length);
}

// Every colour type becomes 8-bit red, green, blue and alpha.
void RequestRgba(png_structp png)
{
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
}

std::vector<uint8_t> AllocatePicture(uint32_t width, uint32_t height)
{
    try {
        return std::vector<uint8_t>(static_cast<std::size_t>(width) * height * 4);
    } catch (const std::bad_alloc&) {
        ThrowNotEnoughMemory(width, height);
    }
}

void StreamRows(TPngReader& reader, uint32_t width, uint32_t height, TRowSink& sink)
{
    std::vector<uint8_t> rgba(static_cast<std::size_t>(width) * 4);
    std::vector<uint8_t> rgb(static_cast<std::size_t>(width) * 3);
    for (uint32_t y = 0; y < height; ++y) {
        reader.Run([&] { png_read_row(reader.Png(), rgba.data(), nullptr); });
        CompositeOverWhite(rgba.data(), static_cast<int>(width), rgb.data());
        sink.Row(rgb.data());
    }
}

// Interlaced rows are complete only after the last pass, so the whole picture is read first.
void ReadWholeThenRows(TPngReader& reader, uint32_t width, uint32_t height, TRowSink& sink)
{
    std::vector<uint8_t> picture = AllocatePicture(width, height);
    std::vector<png_bytep> rows(height);
    for (uint32_t y = 0; y < height; ++y)
        rows[y] = picture.data() + static_cast<std::size_t>(y) * width * 4;
    reader.Run([&] { png_read_image(reader.Png(), rows.data()); });
    std::vector<uint8_t> rgb(static_cast<std::size_t>(width) * 3);
    for (png_bytep row : rows) {
        CompositeOverWhite(row, static_cast<int>(width), rgb.data());
        sink.Row(rgb.data());
    }
}

} // namespace

void DecodePngRows(const std::string& fileName, TRowSink& sink)
{
    TPngReader reader(fileName);
    png_structp png = reader.Png();
    png_infop info = reader.Info();
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int passes = 1;
    reader.Run([&] {
        png_read_info(png, info);
        width = png_get_image_width(png, info);
        height = png_get_image_height(png, info);
    });
    CheckPictureSize(width, height);
    TPictureTraits traits;
    traits.IccProfile = IccProfileOf(reader);
    reader.Run([&] {
        RequestRgba(png);
        passes = png_set_interlace_handling(png);
        png_read_update_info(png, info);
    });
    if (!traits.IccProfile.empty())
        sink.Traits(traits);
    sink.Start(static_cast<int>(width), static_cast<int>(height));
    if (passes > 1)
        ReadWholeThenRows(reader, width, height, sink);
    else
        StreamRows(reader, width, height, sink);
}
