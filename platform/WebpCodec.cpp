/*
 * Decodes a still WebP file for a row sink by reading the whole file, then checking the header for
 * size and animation before allocating anything. An ICC profile found by the demuxer goes to
 * sink.Traits, and only when the file holds one. Then sink.Start is called, and libwebp decodes
 * the whole picture as RGBA into a buffer owned here. Each row is then composited over white into
 * one RGB row and passed to sink.Row, top to bottom.
 */
#include "WebpCodec.h"

#include "AlphaOverWhite.h"
#include "AppError.h"
#include "Bitmap.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include <webp/decode.h>
#include <webp/demux.h>

namespace {

using TFile = std::unique_ptr<FILE, int (*)(FILE*)>;

std::vector<uint8_t> ReadWholeFile(const std::string& fileName)
{
    TFile file(std::fopen(fileName.c_str(), "rb"), std::fclose);
    if (!file)
        throw EAppError(FormatMessage("Cannot open file \"%s\". %s", fileName.c_str(), std::strerror(errno)));
    std::vector<uint8_t> data;
    uint8_t buffer[65536];
    std::size_t got = 0;
    // Reads in 64 KiB chunks until fread returns 0; ferror then tells a read error from the end of
    // the file, and both failures share the open message.
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        data.insert(data.end(), buffer, buffer + got);
    if (std::ferror(file.get()))
        throw EAppError(FormatMessage("Cannot open file \"%s\". %s", fileName.c_str(), std::strerror(errno)));
    return data;
}

// Unlisted codes read as "decoding failed".
const char* ReasonOf(VP8StatusCode status)
{
    switch (status) {
    case VP8_STATUS_OUT_OF_MEMORY:
        return "out of memory";
    case VP8_STATUS_INVALID_PARAM:
        return "invalid parameter";
    case VP8_STATUS_BITSTREAM_ERROR:
        return "bitstream error";
    case VP8_STATUS_UNSUPPORTED_FEATURE:
        return "unsupported feature";
    case VP8_STATUS_NOT_ENOUGH_DATA:
        return "not enough data";
    default:
        return "decoding failed";
    }
}

void CheckStatus(VP8StatusCode status)
{
    if (status != VP8_STATUS_OK)
        throw EAppError(FormatMessage("WebP data is damaged (%s)", ReasonOf(status)));
}

// The embedded ICC profile; empty when the file has none.
std::vector<uint8_t> IccProfileOf(const std::vector<uint8_t>& data)
{
    const WebPData webp = {data.data(), data.size()};
    std::unique_ptr<WebPDemuxer, void (*)(WebPDemuxer*)> demuxer(WebPDemux(&webp), WebPDemuxDelete);
    // A file the demuxer cannot parse gives no profile instead of an error, so the decode reports
    // any damage.
    if (!demuxer)
        return {};
    WebPChunkIterator chunk;
    std::vector<uint8_t> profile;
    // Chunk number 1 is the first ICCP chunk; its bytes are copied before the iterator is
    // released.
    if (WebPDemuxGetChunk(demuxer.get(), "ICCP", 1, &chunk)) {
        profile.assign(chunk.chunk.bytes, chunk.chunk.bytes + chunk.chunk.size);
        WebPDemuxReleaseChunkIterator(&chunk);
    }
    return profile;
}

std::vector<uint8_t> AllocatePicture(int width, int height)
{
    try {
        // The size is computed in size_t, so 20000 x 20000 gives 1,600,000,000 bytes without int
        // overflow.
        return std::vector<uint8_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    } catch (const std::bad_alloc&) {
        ThrowNotEnoughMemory(static_cast<uint64_t>(width), static_cast<uint64_t>(height));
    }
}

// Decodes the whole picture as red, green, blue and alpha into rgba.
void DecodeRgba(const std::vector<uint8_t>& data, int width, int height, std::vector<uint8_t>& rgba)
{
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config))
        CheckStatus(VP8_STATUS_INVALID_PARAM);
    config.output.colorspace = MODE_RGBA;
    // libwebp writes straight into rgba; stride and size must match AllocatePicture's width *
    // height * 4 layout.
    config.output.is_external_memory = 1;
    config.output.width = width;
    config.output.height = height;
    config.output.u.RGBA.rgba = rgba.data();
    config.output.u.RGBA.stride = width * 4;
    config.output.u.RGBA.size = rgba.size();
    const VP8StatusCode status = WebPDecode(data.data(), data.size(), &config);
    // Released before the status check, so this also runs when decoding failed.
    WebPFreeDecBuffer(&config.output);
    CheckStatus(status);
}

} // namespace

void DecodeWebpRows(const std::string& fileName, TRowSink& sink)
{
    const std::vector<uint8_t> data = ReadWholeFile(fileName);
    WebPBitstreamFeatures features;
    // Only the header is read here, so the size check comes before any allocation.
    CheckStatus(WebPGetFeatures(data.data(), data.size(), &features));
    if (features.has_animation)
        throw EAppError("WebP animations are not supported");
    CheckPictureSize(static_cast<uint64_t>(features.width), static_cast<uint64_t>(features.height));
    TPictureTraits traits;
    traits.IccProfile = IccProfileOf(data);
    if (!traits.IccProfile.empty())
        sink.Traits(traits);
    sink.Start(features.width, features.height);

    std::vector<uint8_t> rgba = AllocatePicture(features.width, features.height);
    DecodeRgba(data, features.width, features.height, rgba);
    // The sink gets this same buffer on every call, overwritten by the next row.
    std::vector<uint8_t> rgb(static_cast<std::size_t>(features.width) * 3);
    for (int y = 0; y < features.height; ++y) {
        // Row y starts y * width * 4 bytes in: width 100, row 2 at byte 800.
        CompositeOverWhite(rgba.data() + static_cast<std::size_t>(y) * features.width * 4, features.width, rgb.data());
        sink.Row(rgb.data());
    }
}
