/*
 * Computes an RGB image one row at a time and streams it through libjpeg's compressor into a file.
 * FillRow derives each pixel from its position plus a pseudo-random seed carried from row to row.
 * WriteSyntheticPhoto sets up the compressor, writes the optional markers, then feeds rows one at
 * a time, so it holds only one buffer of width × 3 bytes. The seed always starts at 12345, so
 * equal sizes give equal pixels.
 */
#include "SyntheticPhoto.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include <jpeglib.h>

namespace {

uint8_t Clamp(double value)
{
    // Saturates to 0..255 and then truncates: 263.4 gives 255, -3 gives 0, 127.8 gives 127.
    return static_cast<uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
}

// One row: a sky-like gradient over a textured "landscape" with hard edges,
// plus noise of a few levels, as a camera at moderate ISO gives.
void FillRow(std::vector<uint8_t>& row, int y, int width, int height, uint32_t& seed)
{
    const double v = static_cast<double>(y) / height;
    for (int x = 0; x < width; ++x) {
        const double u = static_cast<double>(x) / width;
        // The horizon stays between 0.34 and 0.56 of the height, and rows above it are sky; at y
        // 1800 of 4000, v is 0.45.
        const double horizon = 0.45 + 0.08 * std::sin(u * 9.0) + 0.03 * std::sin(u * 41.0);
        const double texture = 22 * std::sin(x * 0.21 + 3 * std::sin(y * 0.013)) * std::cos(y * 0.17 + x * 0.002)
            + 12 * std::sin(x * 0.93 + y * 0.71) + 8 * std::sin(x * 1.7 - y * 2.3);
        // A linear congruential step in wrapping 32-bit arithmetic; its top byte 0..255 is mapped
        // to noise of -8..7.94, so a top byte of 200 gives 4.5.
        seed = seed * 1664525u + 1013904223u;
        const double noise = static_cast<double>(seed >> 24) / 16.0 - 8.0;
        double r, g, b;
        if (v < horizon) {
            r = 90 + 80 * v + 10 * std::sin(u * 6);
            g = 140 + 60 * v;
            b = 220 - 40 * v;
        } else {
            // Splits the ground into two tones with sharp boundaries, which gives the encoder hard
            // edges.
            const double field = std::sin(u * 23 + v * 7) > 0.3 ? 1.0 : 0.0;
            r = 70 + 60 * field + texture;
            g = 100 + 40 * field + texture * 1.2;
            b = 40 + 20 * field + texture * 0.6;
        }
        row[static_cast<std::size_t>(x) * 3] = Clamp(r + noise);
        row[static_cast<std::size_t>(x) * 3 + 1] = Clamp(g + noise);
        row[static_cast<std::size_t>(x) * 3 + 2] = Clamp(b + noise);
    }
}

} // namespace

void WriteSyntheticPhoto(const std::string& fileName, int width, int height, bool progressive, const TPhotoMarkers& markers)
{
    FILE* file = std::fopen(fileName.c_str(), "wb");
    if (!file)
        throw std::runtime_error("cannot create " + fileName);
    jpeg_compress_struct info;
    jpeg_error_mgr err;
    // With libjpeg's standard error manager, a fatal error ends the process instead of returning
    // here.
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    // TRUE limits the quantization tables to values that baseline JPEG allows.
    jpeg_set_quality(&info, 92, TRUE);
    if (progressive)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    // libjpeg accepts markers only between jpeg_start_compress and the first scanline, after the
    // default JFIF header.
    if (!markers.exif.empty())
        jpeg_write_marker(&info, JPEG_APP0 + 1, markers.exif.data(), static_cast<unsigned>(markers.exif.size()));
    if (!markers.iccProfile.empty())
        jpeg_write_icc_profile(&info, markers.iccProfile.data(), static_cast<unsigned>(markers.iccProfile.size()));
    std::vector<uint8_t> row(static_cast<std::size_t>(width) * 3);
    uint32_t seed = 12345;
    for (int y = 0; y < height; ++y) {
        FillRow(row, y, width, height, seed);
        JSAMPROW rows[1] = { row.data() };
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(file);
}
