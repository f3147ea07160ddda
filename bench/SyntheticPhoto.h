#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What a synthetic photo carries besides its pixels: an APP1 segment (EXIF
// data, unless empty) and an ICC profile in APP2 segments (unless empty).
struct TPhotoMarkers {
    std::vector<uint8_t> exif;
    std::vector<uint8_t> iccProfile;
};

// Writes a width x height JPEG (quality 92, 4:2:0, baseline or progressive)
// whose content compresses like a photo: smooth colour fields, edges, texture
// and sensor-like noise. Deterministic for a given size.
void WriteSyntheticPhoto(const std::string& fileName, int width, int height, bool progressive,
                         const TPhotoMarkers& markers = {});
