/*
 * Decodes the primary picture of a HEIF file with libheif and feeds it to a row sink. The file is
 * first opened once so that a failure reports the system's reason. libheif then reads it, and the
 * header size and ICC profile are checked and handed on. The whole picture is then decoded as
 * interleaved 8-bit RGB or RGBA, and each row goes to the sink; with alpha, each row is first
 * composited over white into one reused buffer. Every libheif object is held in a unique_ptr with
 * its release function, so an exception from a check or from the sink frees them all.
 */
#include "HeifCodec.h"

#include "AlphaOverWhite.h"
#include "AppError.h"
#include "Bitmap.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <libheif/heif.h>

namespace {

// Every libheif call that returns a heif_error is passed through here, so any failure becomes
// EAppError carrying libheif's own message.
void Check(const heif_error& error)
{
    if (error.code != heif_error_Ok)
        throw EAppError(FormatMessage("HEIF data is damaged (%s)", error.message));
}

// libheif reports a missing file in its own words; the program's text names the system's reason.
void CheckReadable(const std::string& fileName)
{
    // The file is opened only as a test and is closed by fclose when this scope ends.
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(fileName.c_str(), "rb"), std::fclose);
    if (!file)
        throw EAppError(FormatMessage("Cannot open file \"%s\". %s", fileName.c_str(), std::strerror(errno)));
}

using TContext = std::unique_ptr<heif_context, void (*)(heif_context*)>;
using THandle = std::unique_ptr<heif_image_handle, void (*)(const heif_image_handle*)>;
using TImage = std::unique_ptr<heif_image, void (*)(const heif_image*)>;
using TOptions = std::unique_ptr<heif_decoding_options, void (*)(heif_decoding_options*)>;

THandle PrimaryPicture(heif_context* context)
{
    heif_image_handle* handle = nullptr;
    Check(heif_context_get_primary_image_handle(context, &handle));
    return THandle(handle, heif_image_handle_release);
}

std::vector<uint8_t> IccProfileOf(const heif_image_handle* handle)
{
    const heif_color_profile_type type = heif_image_handle_get_color_profile_type(handle);
    // Only raw ICC kinds give a profile; any other colour description gives an empty vector, which
    // the caller takes as no profile.
    if (type != heif_color_profile_type_prof && type != heif_color_profile_type_rICC)
        return {};
    std::vector<uint8_t> profile(heif_image_handle_get_raw_color_profile_size(handle));
    Check(heif_image_handle_get_raw_color_profile(handle, profile.data()));
    return profile;
}

// The whole picture as interleaved 8-bit RGB, or RGBA when it has alpha,
// decoded strictly: what the HEVC decoder reports as damaged is an error.
TImage DecodeWhole(const heif_image_handle* handle, bool alpha)
{
    TOptions options(heif_decoding_options_alloc(), heif_decoding_options_free);
    // With strict decoding, what the decoder reports as damaged becomes an error instead of a
    // partly decoded picture.
    options->strict_decoding = 1;
    heif_image* image = nullptr;
    Check(heif_decode_image(handle, &image, heif_colorspace_RGB,
                            alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, options.get()));
    return TImage(image, heif_image_release);
}

} // namespace

void DecodeHeifRows(const std::string& fileName, TRowSink& sink)
{
    CheckReadable(fileName);
    TContext context(heif_context_alloc(), heif_context_free);
    Check(heif_context_read_from_file(context.get(), fileName.c_str(), nullptr));
    const THandle handle = PrimaryPicture(context.get());
    const int width = heif_image_handle_get_width(handle.get());
    const int height = heif_image_handle_get_height(handle.get());
    // A negative width or height is clamped to 0 before widening, so it never turns into a huge
    // unsigned value.
    CheckPictureSize(static_cast<uint64_t>(std::max(width, 0)), static_cast<uint64_t>(std::max(height, 0)));
    TPictureTraits traits;
    traits.IccProfile = IccProfileOf(handle.get());
    // Without a profile, sink.Traits is not called at all.
    if (!traits.IccProfile.empty())
        sink.Traits(traits);
    sink.Start(width, height);

    const bool alpha = heif_image_handle_has_alpha_channel(handle.get()) != 0;
    const TImage image = DecodeWhole(handle.get(), alpha);
    int stride = 0;
    const uint8_t* plane = heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    // The rows below are indexed by the header's width and height, so a plane of another size
    // would be read out of bounds.
    if (!plane || heif_image_get_width(image.get(), heif_channel_interleaved) != width
        || heif_image_get_height(image.get(), heif_channel_interleaved) != height)
        throw EAppError("HEIF data is damaged (the decoded picture is not the size the file gives)");
    // This buffer is needed only with alpha, sized for one RGB row (width 4000 gives 12000 bytes)
    // and reused for every row.
    std::vector<uint8_t> rgb(alpha ? static_cast<std::size_t>(width) * 3 : 0);
    for (int y = 0; y < height; ++y) {
        // Rows are addressed by libheif's stride, which may exceed the row's bytes; ptrdiff_t
        // keeps y * stride from overflowing int.
        const uint8_t* row = plane + static_cast<std::ptrdiff_t>(y) * stride;
        if (alpha) {
            CompositeOverWhite(row, width, rgb.data());
            sink.Row(rgb.data());
        } else {
            // Without alpha, each row goes straight from libheif's plane, uncopied.
            sink.Row(row);
        }
    }
}
