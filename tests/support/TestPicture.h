#pragma once

#include "Bitmap.h"
#include "JpegCodec.h"

#include <cstdint>
#include <filesystem>
#include <string>

// A picture with detail everywhere, so that a wrong block or row shows.
inline TBitmap DetailedPicture(int width, int height)
{
    TBitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = bitmap.Row(y) + x * 3;
            p[0] = static_cast<uint8_t>(x * 255 / width);
            p[1] = static_cast<uint8_t>(y * 255 / height);
            p[2] = static_cast<uint8_t>((x / 7 + y / 5) % 2 * 200);
        }
    return bitmap;
}

// Writes DetailedPicture(width, height) as the JPEG file `fileName`, creating
// its missing folders, and gives the name back; throws EAppError as the encoder does.
inline std::string WriteDetailedJpeg(const std::string& fileName, int width, int height)
{
    std::filesystem::create_directories(std::filesystem::path(fileName).parent_path());
    EncodeJpegFile(DetailedPicture(width, height), fileName);
    return fileName;
}
