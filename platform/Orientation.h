#pragma once

#include "Bitmap.h"

#include <QImage>

#include <cstddef>
#include <cstdint>

// The EXIF orientation (1 to 8) in a block of EXIF data: the TIFF structure,
// optionally preceded by the "Exif\0\0" header a JPEG's APP1 segment carries.
// Only IFD0's tag 0x0112 is read, every offset checked against size; a block
// that is truncated, points outside itself or holds any other value gives 1.
int ExifOrientation(const uint8_t* data, std::size_t size);

// Orientations 5 to 8 turn the picture a quarter: the upright picture's width
// is the stored height.
bool SwapsSides(int orientation);

// Whether the stored columns (rows) run against the upright axis they become:
// right to left (bottom to top) as the upright picture is seen.
bool ReversesStoredColumns(int orientation);
bool ReversesStoredRows(int orientation);

// Copies a stored picture of width x height pixels of pixelBytes bytes each
// to target, turned and mirrored as orientation says; target has the upright
// size (sides swapped for 5 to 8). Orientations outside 1 to 8 copy as 1.
void TurnPixels(const uint8_t* source, std::size_t sourceStride, int width, int height, int pixelBytes,
                uint8_t* target, std::size_t targetStride, int orientation);

// The stored picture bitmap turned upright (a copy; orientation 1 copies it
// unchanged). Throws ThrowNotEnoughMemory's error when the copy cannot be allocated.
TBitmap TurnUpright(const TBitmap& bitmap, int orientation);

// The same for a picture of 32-bit pixels (Format_RGB32, as the picture loader gives).
QImage TurnUpright(const QImage& picture, int orientation);
