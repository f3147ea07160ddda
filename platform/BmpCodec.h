#pragma once

#include "Bitmap.h"

#include <string>

// Decodes a Windows bitmap file: 1, 2, 4, 8, 16, 24 and 32 bits per pixel,
// RLE4 and RLE8, bottom-up and top-down rows, bit-field masks (channels of
// any width are scaled to 8 bits exactly), OS/2 1.x and 2.x and Windows
// V3/V4/V5 headers. An alpha channel is ignored; pixels that RLE data leaves
// out, and palette indices past the palette, are black.
// Throws EAppError "Cannot open file "%s". %s" with the system's reason, the
// size limits of Bitmap.h (checked before allocating), and "Bitmap image is not
// valid" for everything else: unknown headers or compressions (embedded JPEG
// or PNG, Huffman, RLE24, 64 bits), pixel data that starts or ends past the
// end of the file, and RLE data that stops before its end-of-bitmap mark.
TBitmap DecodeBmpFile(const std::string& fileName);
