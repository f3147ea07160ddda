/*
 * Writes test pictures in PNG, WebP, TIFF and HEIC through libpng, libwebp, libtiff and libheif,
 * from a plain description struct or from a TBitmap whose rows begin with packed 8-bit RGB. Each
 * writer sets the library's fields from the description, then hands it rows, tiles or an encoded
 * buffer, and throws std::runtime_error naming the file when creating, encoding or writing fails.
 * LosslessWriters gathers the PNG, lossless WebP and TIFF writers so a test can run one bitmap
 * through each format.
 */
#pragma once

#include "Bitmap.h"
#include "IccProfiles.h"

#include <csetjmp>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <lcms2.h>
#include <libheif/heif.h>
#include <png.h>
#include <tiffio.h>
#include <webp/encode.h>
#include <webp/mux.h>

// Pictures written by the formats' own libraries, so that tests of our
// decoders read files made as other programs make them.

// A PNG as libpng writes it: samples packed as the file stores them (16-bit
// ones big-endian), with an optional palette, tRNS chunk and ICC profile.
struct TPngPicture {
    // WritePng divides the sample count by height to find the row length, so height must be at
    // least 1.
    int width = 0;
    int height = 0;
    // Passed with bitDepth straight to png_set_IHDR; a combination libpng refuses makes it jump
    // out, and WritePng throws.
    int colourType = PNG_COLOR_TYPE_RGB;
    int bitDepth = 8;
    // Adam7 when set; samples stay whole rows from the top, and png_write_png makes the passes
    // itself.
    bool interlaced = false;
    // For example 3 pixels of 8-bit RGB take (3 * 3 * 8 + 7) / 8 = 9 bytes a row, and 10 pixels of
    // 1-bit grey take 2.
    std::vector<uint8_t> samples; // rows from the top, each (width * channels * bitDepth + 7) / 8 bytes
    // Palette and transparency go out as PLTE and tRNS chunks only when not empty; the tRNS values
    // are passed with no single transparent colour.
    std::vector<png_color> palette;
    std::vector<uint8_t> transparency;
    std::vector<uint8_t> iccProfile;
};

namespace encoded_pictures_detail {

// libpng jumps out of png_write_* on failure; this frame owns no C++ objects.
inline bool WritePngGuarded(png_structp png, png_infop info, FILE* file, const TPngPicture& picture,
                            std::vector<png_bytep>& rows)
{
    // setjmp returns 0 here first and writing goes on; when libpng fails it jumps back with a
    // nonzero value and the function returns false, leaving the structs and the file to WritePng.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height),
                 picture.bitDepth, picture.colourType, picture.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!picture.palette.empty())
        png_set_PLTE(png, info, picture.palette.data(), static_cast<int>(picture.palette.size()));
    if (!picture.transparency.empty())
        png_set_tRNS(png, info, picture.transparency.data(), static_cast<int>(picture.transparency.size()), nullptr);
    if (!picture.iccProfile.empty())
        png_set_iCCP(png, info, "test", PNG_COMPRESSION_TYPE_BASE, picture.iccProfile.data(),
                     static_cast<png_uint_32>(picture.iccProfile.size()));
    png_set_rows(png, info, rows.data());
    // PNG_TRANSFORM_IDENTITY writes the rows unchanged, so samples must already be in the file's
    // layout, 16-bit samples big-endian.
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    return true;
}

} // namespace encoded_pictures_detail

inline void WritePng(const std::string& fileName, const TPngPicture& picture)
{
    FILE* file = std::fopen(fileName.c_str(), "wb");
    if (!file)
        throw std::runtime_error("cannot create the test file \"" + fileName + "\"");
    // No error functions are given, so libpng reports failure by jumping to the buffer set in
    // WritePngGuarded.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // For a 4 x 2 RGB picture of 24 sample bytes, rowBytes is 12 and the row pointers start at
    // offsets 0 and 12.
    const std::size_t rowBytes = picture.samples.size() / static_cast<std::size_t>(picture.height);
    std::vector<png_bytep> rows;
    for (int y = 0; y < picture.height; ++y)
        rows.push_back(const_cast<png_bytep>(picture.samples.data()) + static_cast<std::size_t>(y) * rowBytes);
    const bool written = encoded_pictures_detail::WritePngGuarded(png, info, file, picture, rows);
    // The structs are destroyed and the file closed on both paths before any throw, so a failed
    // write leaves nothing open.
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    if (!written)
        throw std::runtime_error("libpng could not write the test file \"" + fileName + "\"");
}

// The samples of bitmap as 8-bit RGB rows without padding.
inline std::vector<uint8_t> PackedRgb(const TBitmap& bitmap)
{
    std::vector<uint8_t> samples;
    // Only Width() * 3 bytes of each row are copied, so any padding after a row is dropped: a
    // 5-pixel row gives 15 bytes.
    for (int y = 0; y < bitmap.Height(); ++y)
        samples.insert(samples.end(), bitmap.Row(y), bitmap.Row(y) + bitmap.Width() * 3);
    return samples;
}

inline std::string WriteRgbPng(const std::string& fileName, const TBitmap& bitmap)
{
    // Fields in declaration order: 8-bit RGB, not interlaced, no palette, tRNS or ICC profile; the
    // name is returned so the call can stand for the path.
    WritePng(fileName, {bitmap.Width(), bitmap.Height(), PNG_COLOR_TYPE_RGB, 8, false, PackedRgb(bitmap), {}, {}, {}});
    return fileName;
}

inline void WriteEncoded(const std::string& fileName, const uint8_t* data, std::size_t size)
{
    FILE* file = std::fopen(fileName.c_str(), "wb");
    if (!file || std::fwrite(data, 1, size, file) != size)
        throw std::runtime_error("cannot write the test file \"" + fileName + "\"");
    std::fclose(file);
}

// The bytes of a WebP file with an ICCP chunk holding profile added.
inline std::vector<uint8_t> WithIccProfile(const uint8_t* webp, std::size_t size, const std::vector<uint8_t>& profile)
{
    const WebPData bitstream{webp, size};
    // The last argument 1 makes the mux copy the bitstream and, below, the chunk, so neither
    // buffer has to outlive it.
    WebPMux* mux = WebPMuxCreate(&bitstream, 1);
    const WebPData chunk{profile.data(), profile.size()};
    WebPMuxSetChunk(mux, "ICCP", &chunk, 1);
    WebPData assembled{};
    WebPMuxAssemble(mux, &assembled);
    // The assembled bytes belong to libwebp, so they are copied out before WebPDataClear frees
    // them.
    std::vector<uint8_t> bytes(assembled.bytes, assembled.bytes + assembled.size);
    WebPDataClear(&assembled);
    WebPMuxDelete(mux);
    return bytes;
}

// A WebP file of width x height pixels of red, green, blue and alpha (rows without padding).
inline std::string WriteRgbaWebp(const std::string& fileName, const std::vector<uint8_t>& rgba, int width, int height,
                                 bool lossless, const std::vector<uint8_t>& iccProfile = {})
{
    uint8_t* encoded = nullptr;
    // The stride is width * 4 as the rows have no padding; lossy encoding uses quality 90, and a
    // size of 0 means the encoder failed.
    const std::size_t size = lossless ? WebPEncodeLosslessRGBA(rgba.data(), width, height, width * 4, &encoded)
                                      : WebPEncodeRGBA(rgba.data(), width, height, width * 4, 90, &encoded);
    if (size == 0)
        throw std::runtime_error("libwebp could not encode the test file \"" + fileName + "\"");
    if (iccProfile.empty()) {
        WriteEncoded(fileName, encoded, size);
    } else {
        const std::vector<uint8_t> bytes = WithIccProfile(encoded, size, iccProfile);
        WriteEncoded(fileName, bytes.data(), bytes.size());
    }
    // The encoder's buffer is freed only after its bytes, or the rewrapped copy, are on disk.
    WebPFree(encoded);
    return fileName;
}

// bitmap as an opaque WebP file.
inline std::string WriteWebp(const std::string& fileName, const TBitmap& bitmap, bool lossless)
{
    std::vector<uint8_t> rgba;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) {
            // Each 3-byte RGB pixel gains an alpha of 255, so a 2-pixel row of 6 bytes becomes 8.
            rgba.insert(rgba.end(), bitmap.Row(y) + x * 3, bitmap.Row(y) + x * 3 + 3);
            rgba.push_back(255);
        }
    return WriteRgbaWebp(fileName, rgba, bitmap.Width(), bitmap.Height(), lossless);
}

inline std::string WriteLosslessWebp(const std::string& fileName, const TBitmap& bitmap)
{
    return WriteWebp(fileName, bitmap, true);
}

// A TIFF as libtiff writes it: samples in the machine's byte order, rows without padding.
struct TTiffPicture {
    int width = 0;
    int height = 0;
    uint16_t samplesPerPixel = 3;
    uint16_t bitsPerSample = 8;
    uint16_t photometric = PHOTOMETRIC_RGB;
    // Rows from the top; WriteTiff finds the row and pixel lengths by dividing, so a 4 x 2 RGB
    // picture of 24 bytes has 12-byte rows and 3-byte pixels.
    std::vector<uint8_t> samples;
    std::vector<uint16_t> extraSamples;  // types of the samples beyond the colours
    uint16_t compression = COMPRESSION_NONE;
    int tileSide = 0;                    // 0: one strip of rows
    std::vector<uint16_t> colourMap;     // red, then green, then blue entries
    std::vector<uint8_t> iccProfile;
    // Stored only as the orientation tag; the samples are written as given.
    uint16_t orientation = ORIENTATION_TOPLEFT;
};

inline void WriteTiff(const std::string& fileName, const TTiffPicture& picture)
{
    TIFF* tiff = TIFFOpen(fileName.c_str(), "w");
    if (!tiff)
        throw std::runtime_error("cannot create the test file \"" + fileName + "\"");
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(picture.width));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(picture.height));
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, picture.samplesPerPixel);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, picture.bitsPerSample);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, picture.photometric);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, picture.compression);
    if (!picture.extraSamples.empty())
        TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, static_cast<uint16_t>(picture.extraSamples.size()), picture.extraSamples.data());
    if (!picture.colourMap.empty()) {
        // The map is split into three equal parts; for a 4-bit palette of 48 values the red, green
        // and blue arrays start at 0, 16 and 32.
        const std::size_t entries = picture.colourMap.size() / 3;
        TIFFSetField(tiff, TIFFTAG_COLORMAP, picture.colourMap.data(), picture.colourMap.data() + entries,
                     picture.colourMap.data() + 2 * entries);
    }
    if (!picture.iccProfile.empty())
        TIFFSetField(tiff, TIFFTAG_ICCPROFILE, static_cast<uint32_t>(picture.iccProfile.size()), picture.iccProfile.data());
    TIFFSetField(tiff, TIFFTAG_ORIENTATION, picture.orientation);
    const std::size_t rowBytes = picture.samples.size() / static_cast<std::size_t>(picture.height);
    const std::size_t pixelBytes = rowBytes / static_cast<std::size_t>(picture.width);
    bool written = true;
    if (picture.tileSide > 0) {
        const auto side = static_cast<uint32_t>(picture.tileSide);
        TIFFSetField(tiff, TIFFTAG_TILEWIDTH, side);
        TIFFSetField(tiff, TIFFTAG_TILELENGTH, side);
        // Each tile is copied out of samples row by row, a full side x side block every time, so
        // width and height must be multiples of tileSide to stay inside samples.
        std::vector<uint8_t> tile(side * side * pixelBytes);
        for (uint32_t top = 0; top < static_cast<uint32_t>(picture.height); top += side)
            for (uint32_t left = 0; left < static_cast<uint32_t>(picture.width); left += side) {
                for (uint32_t y = 0; y < side; ++y)
                    std::copy_n(picture.samples.data() + (top + y) * rowBytes + left * pixelBytes, side * pixelBytes,
                                tile.data() + y * side * pixelBytes);
                // Once a write fails, && skips the remaining calls, and the failure is reported
                // only after TIFFClose.
                written = written && TIFFWriteTile(tiff, tile.data(), left, top, 0, 0) >= 0;
            }
    } else {
        // Strips of seven rows, so for example 20 rows make three strips.
        TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, static_cast<uint32_t>(7));
        for (int y = 0; y < picture.height; ++y)
            written = written && TIFFWriteScanline(tiff, const_cast<uint8_t*>(picture.samples.data()) + static_cast<std::size_t>(y) * rowBytes,
                                                   static_cast<uint32_t>(y), 0) >= 0;
    }
    TIFFClose(tiff);
    if (!written)
        throw std::runtime_error("libtiff could not write the test file \"" + fileName + "\"");
}

inline std::string WriteRgbTiff(const std::string& fileName, const TBitmap& bitmap)
{
    // Same field order as TTiffPicture: 8-bit RGB with LZW compression, not tiled, no extra
    // samples, colour map or ICC profile.
    WriteTiff(fileName, {bitmap.Width(), bitmap.Height(), 3, 8, PHOTOMETRIC_RGB, PackedRgb(bitmap), {}, COMPRESSION_LZW, 0, {}, {}});
    return fileName;
}

// A HEIC file (HEVC through x265, quality 90) of width x height pixels given as
// rows without padding of red, green, blue and, when alpha, alpha; orientation
// other than normal is stored as the file's rotation and mirroring.
inline std::string WriteHeic(const std::string& fileName, const std::vector<uint8_t>& pixels, int width, int height, bool alpha,
                             const std::vector<uint8_t>& iccProfile = {}, heif_orientation orientation = heif_orientation_normal)
{
    heif_context* context = heif_context_alloc();
    heif_encoder* encoder = nullptr;
    heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder);
    heif_encoder_set_lossy_quality(encoder, 90);
    heif_image* image = nullptr;
    // One interleaved plane of 8-bit samples, RGBA when alpha is set and RGB otherwise.
    heif_image_create(width, height, heif_colorspace_RGB, alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, &image);
    heif_image_add_plane(image, heif_channel_interleaved, width, height, 8);
    int stride = 0;
    uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * (alpha ? 4 : 3);
    // The plane's stride may be larger than rowBytes, so rows are copied one by one to y * stride.
    for (int y = 0; y < height; ++y)
        std::copy_n(pixels.data() + static_cast<std::size_t>(y) * rowBytes, rowBytes, plane + static_cast<std::ptrdiff_t>(y) * stride);
    if (!iccProfile.empty())
        heif_image_set_raw_color_profile(image, "prof", iccProfile.data(), iccProfile.size());
    heif_encoding_options* options = heif_encoding_options_alloc();
    // The orientation goes into the encoding options; the pixels are passed unchanged.
    options->image_orientation = orientation;
    const heif_error encoded = heif_context_encode_image(context, image, encoder, options, nullptr);
    heif_encoding_options_free(options);
    // The file is written only when encoding succeeded; otherwise the encoding error is the one
    // reported.
    const heif_error written = encoded.code == heif_error_Ok ? heif_context_write_to_file(context, fileName.c_str()) : encoded;
    // Image, encoder and context are all released before any throw.
    heif_image_release(image);
    heif_encoder_release(encoder);
    heif_context_free(context);
    if (written.code != heif_error_Ok)
        throw std::runtime_error("libheif could not write the test file \"" + fileName + "\": " + written.message);
    return fileName;
}

// Writes bitmap without loss in one format the program reads besides JPEG and BMP.
struct TLosslessWriter {
    const char* extension;
    // Writes the file and returns its name, as WriteRgbPng, WriteLosslessWebp and WriteRgbTiff do.
    std::function<std::string(const std::string& fileName, const TBitmap& bitmap)> write;
};

inline const std::vector<TLosslessWriter>& LosslessWriters()
{
    // Built once on the first call, one entry per format: PNG, lossless WebP and LZW TIFF.
    static const std::vector<TLosslessWriter> writers = {
        {"png", WriteRgbPng},
        {"webp", WriteLosslessWebp},
        {"tif", WriteRgbTiff},
    };
    return writers;
}
