#pragma once

#include "Bitmap.h"

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <lcms2.h>
#include <png.h>
#include <webp/encode.h>
#include <webp/mux.h>

// Pictures written by the formats' own libraries, so that tests of our
// decoders read files made as other programs make them.

// A PNG as libpng writes it: samples packed as the file stores them (16-bit
// ones big-endian), with an optional palette, tRNS chunk and ICC profile.
struct TPngPicture {
    int width = 0;
    int height = 0;
    int colourType = PNG_COLOR_TYPE_RGB;
    int bitDepth = 8;
    bool interlaced = false;
    std::vector<uint8_t> samples; // rows from the top, each (width * channels * bitDepth + 7) / 8 bytes
    std::vector<png_color> palette;
    std::vector<uint8_t> transparency;
    std::vector<uint8_t> iccProfile;
};

namespace encoded_pictures_detail {

// libpng jumps out of png_write_* on failure; this frame owns no C++ objects.
inline bool WritePngGuarded(png_structp png, png_infop info, FILE* file, const TPngPicture& picture,
                            std::vector<png_bytep>& rows)
{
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
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    return true;
}

} // namespace encoded_pictures_detail

inline void WritePng(const std::string& fileName, const TPngPicture& picture)
{
    FILE* file = std::fopen(fileName.c_str(), "wb");
    if (!file)
        throw std::runtime_error("cannot create the test file \"" + fileName + "\"");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    const std::size_t rowBytes = picture.samples.size() / static_cast<std::size_t>(picture.height);
    std::vector<png_bytep> rows;
    for (int y = 0; y < picture.height; ++y)
        rows.push_back(const_cast<png_bytep>(picture.samples.data()) + static_cast<std::size_t>(y) * rowBytes);
    const bool written = encoded_pictures_detail::WritePngGuarded(png, info, file, picture, rows);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    if (!written)
        throw std::runtime_error("libpng could not write the test file \"" + fileName + "\"");
}

// The samples of bitmap as 8-bit RGB rows without padding.
inline std::vector<uint8_t> PackedRgb(const TBitmap& bitmap)
{
    std::vector<uint8_t> samples;
    for (int y = 0; y < bitmap.Height(); ++y)
        samples.insert(samples.end(), bitmap.Row(y), bitmap.Row(y) + bitmap.Width() * 3);
    return samples;
}

inline std::string WriteRgbPng(const std::string& fileName, const TBitmap& bitmap)
{
    WritePng(fileName, {bitmap.Width(), bitmap.Height(), PNG_COLOR_TYPE_RGB, 8, false, PackedRgb(bitmap), {}, {}, {}});
    return fileName;
}

// A real ICC profile, as cameras and editors embed them: Little CMS's sRGB.
inline std::vector<uint8_t> SrgbProfile()
{
    cmsHPROFILE profile = cmsCreate_sRGBProfile();
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(profile, nullptr, &size);
    std::vector<uint8_t> bytes(size);
    cmsSaveProfileToMem(profile, bytes.data(), &size);
    cmsCloseProfile(profile);
    return bytes;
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
    WebPMux* mux = WebPMuxCreate(&bitstream, 1);
    const WebPData chunk{profile.data(), profile.size()};
    WebPMuxSetChunk(mux, "ICCP", &chunk, 1);
    WebPData assembled{};
    WebPMuxAssemble(mux, &assembled);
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
    WebPFree(encoded);
    return fileName;
}

// bitmap as an opaque WebP file.
inline std::string WriteWebp(const std::string& fileName, const TBitmap& bitmap, bool lossless)
{
    std::vector<uint8_t> rgba;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) {
            rgba.insert(rgba.end(), bitmap.Row(y) + x * 3, bitmap.Row(y) + x * 3 + 3);
            rgba.push_back(255);
        }
    return WriteRgbaWebp(fileName, rgba, bitmap.Width(), bitmap.Height(), lossless);
}

inline std::string WriteLosslessWebp(const std::string& fileName, const TBitmap& bitmap)
{
    return WriteWebp(fileName, bitmap, true);
}

// Writes bitmap without loss in one format the program reads besides JPEG and BMP.
struct TLosslessWriter {
    const char* extension;
    std::function<std::string(const std::string& fileName, const TBitmap& bitmap)> write;
};

inline const std::vector<TLosslessWriter>& LosslessWriters()
{
    static const std::vector<TLosslessWriter> writers = {
        {"png", WriteRgbPng},
        {"webp", WriteLosslessWebp},
    };
    return writers;
}
