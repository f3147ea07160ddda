#pragma once

#include "ByteFile.h"

#include <exiv2/exiv2.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Metadata written into test photos with Exiv2, as cameras and photo managers
// write it, and metadata blocks damaged by hand.

// Opens the picture file, lets edit change its metadata and writes it back.
inline void EditPhotoMetadata(const std::string& fileName, const std::function<void(Exiv2::Image&)>& edit)
{
    const auto image = Exiv2::ImageFactory::open(fileName);
    image->readMetadata();
    edit(*image);
    image->writeMetadata();
}

inline void WriteXmpTitle(const std::string& fileName, const std::string& title)
{
    EditPhotoMetadata(fileName, [&](Exiv2::Image& image) { image.xmpData()["Xmp.dc.title"] = "lang=x-default " + title; });
}

// An APP1 segment of the given payload (at most 65533 bytes).
inline std::vector<unsigned char> App1Segment(const std::vector<unsigned char>& payload)
{
    const size_t length = payload.size() + 2;
    std::vector<unsigned char> segment{0xFF, 0xE1, static_cast<unsigned char>(length >> 8), static_cast<unsigned char>(length & 0xFF)};
    segment.insert(segment.end(), payload.begin(), payload.end());
    return segment;
}

// Exif APP1 payloads that are well framed as JPEG segments, so the picture
// still decodes, but whose TIFF structure points outside itself.
inline std::vector<unsigned char> ExifFirstDirectoryPastTheEnd()
{
    return {'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0, 0xF0, 0xFF, 0xFF, 0xFF};
}

inline std::vector<unsigned char> ExifDescriptionPastTheEnd()
{
    return {'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0, 8, 0, 0, 0,
            1, 0,                                  // one entry
            0x0E, 0x01, 2, 0,                      // ImageDescription, ASCII
            0xFF, 0xFF, 0xFF, 0x7F,                // of 2^31 - 1 characters
            0xF0, 0xFF, 0xFF, 0x7F,                // far beyond the block
            0, 0, 0, 0};
}

// Puts the APP1 payload into the JPEG file right after its start marker.
inline void InsertApp1(const std::string& jpegFile, const std::vector<unsigned char>& payload)
{
    std::vector<unsigned char> bytes = ReadFileBytes(jpegFile);
    const std::vector<unsigned char> segment = App1Segment(payload);
    bytes.insert(bytes.begin() + 2, segment.begin(), segment.end());
    WriteFileBytes(jpegFile, bytes);
}
