#pragma once

#include "Bitmap.h"

#include <QImage>
#include <QTransform>

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include <jpeglib.h>

// EXIF data as a JPEG's APP1 segment carries it: "Exif\0\0", a TIFF header of
// the given byte order and IFD0 with one entry, tag 0x0112 (SHORT, count 1) = orientation.
inline std::vector<uint8_t> ExifBlock(int orientation, bool bigEndian = false)
{
    const auto u16 = [bigEndian](std::vector<uint8_t>& out, unsigned value) {
        const uint8_t high = static_cast<uint8_t>(value >> 8), low = static_cast<uint8_t>(value);
        out.insert(out.end(), bigEndian ? std::initializer_list<uint8_t> { high, low } : std::initializer_list<uint8_t> { low, high });
    };
    const auto u32 = [&u16, bigEndian](std::vector<uint8_t>& out, unsigned value) {
        u16(out, bigEndian ? value >> 16 : value & 0xFFFF);
        u16(out, bigEndian ? value & 0xFFFF : value >> 16);
    };
    std::vector<uint8_t> block { 'E', 'x', 'i', 'f', 0, 0 };
    block.push_back(bigEndian ? 'M' : 'I');
    block.push_back(bigEndian ? 'M' : 'I');
    u16(block, 42);
    u32(block, 8);                          // IFD0 right after the header
    u16(block, 1);                          // one entry
    u16(block, 0x0112);
    u16(block, 3);                          // SHORT
    u32(block, 1);
    u16(block, static_cast<unsigned>(orientation));
    u16(block, 0);
    u32(block, 0);                          // no next IFD
    return block;
}

// Writes bitmap as a JPEG of quality 100 without chroma subsampling, so that
// pictures of flat 8 x 8 blocks come back exactly whichever way they are
// turned, with an APP1 segment holding exif (unless empty) and the ICC
// profile iccProfile (unless empty) in APP2 segments.
inline void WriteMarkedJpeg(const TBitmap& bitmap, const std::string& fileName, const std::vector<uint8_t>& exif,
                            const std::vector<uint8_t>& iccProfile = {})
{
    FILE* file = std::fopen(fileName.c_str(), "wb");
    if (!file)
        throw std::runtime_error("cannot create " + fileName);
    jpeg_compress_struct info {};
    jpeg_error_mgr error {};
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(bitmap.Width());
    info.image_height = static_cast<JDIMENSION>(bitmap.Height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    for (int c = 0; c < 3; ++c)
        info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
    jpeg_start_compress(&info, TRUE);
    if (!exif.empty())
        jpeg_write_marker(&info, JPEG_APP0 + 1, exif.data(), static_cast<unsigned>(exif.size()));
    if (!iccProfile.empty())
        jpeg_write_icc_profile(&info, iccProfile.data(), static_cast<unsigned>(iccProfile.size()));
    for (int y = 0; y < bitmap.Height(); ++y) {
        JSAMPROW row = const_cast<uint8_t*>(bitmap.Row(y));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(file);
}

// An asymmetric picture of flat 16 x 16 tiles, each of its own colour.
inline TBitmap TiledPicture(int width, int height)
{
    TBitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = bitmap.Row(y) + x * 3;
            const int tileX = x / 16, tileY = y / 16;
            p[0] = static_cast<uint8_t>(tileX * 37 + tileY * 11);
            p[1] = static_cast<uint8_t>(tileY * 53 + tileX * tileX);
            p[2] = static_cast<uint8_t>((tileX + 2 * tileY) % 5 * 60);
        }
    return bitmap;
}

// upright stored so that EXIF orientation `orientation` turns it back upright,
// made with Qt's transformations.
inline TBitmap StoredForOrientation(const TBitmap& upright, int orientation)
{
    const QImage picture = QImage(upright.Row(0), upright.Width(), upright.Height(), static_cast<qsizetype>(upright.Stride()),
                                  QImage::Format_RGB888).copy();
    const QImage clockwise = picture.transformed(QTransform().rotate(90));
    const QImage anticlockwise = picture.transformed(QTransform().rotate(-90));
    QImage stored;
    switch (orientation) {
    case 2: stored = picture.mirrored(true, false); break;
    case 3: stored = picture.mirrored(true, true); break;
    case 4: stored = picture.mirrored(false, true); break;
    case 5: stored = clockwise.mirrored(true, false); break;
    case 6: stored = anticlockwise; break;
    case 7: stored = anticlockwise.mirrored(true, false); break;
    case 8: stored = clockwise; break;
    default: stored = picture; break;
    }
    stored = stored.convertToFormat(QImage::Format_RGB888);
    TBitmap bitmap(stored.width(), stored.height());
    for (int y = 0; y < stored.height(); ++y)
        std::copy_n(stored.constScanLine(y), stored.width() * 3, bitmap.Row(y));
    return bitmap;
}
