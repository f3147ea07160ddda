#pragma once

#include <string>

// Writes a width x height JPEG (quality 92, 4:2:0, baseline or progressive)
// whose content compresses like a photo: smooth colour fields, edges, texture
// and sensor-like noise. Deterministic for a given size.
void WriteSyntheticPhoto(const std::string& fileName, int width, int height, bool progressive);
