#pragma once

#include "Bitmap.h"
#include "RowSink.h"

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
// end of the file, and RLE data that stops before its end-of-bitmap mark;
// "Not enough memory to decode the picture (W x H pixels)" when a buffer
// cannot be allocated.

// Decodes a bitmap file and hands it to sink row by row from the top, holding
// one row (a block of rows for uncompressed files, the file's data for RLE
// ones) but never the whole picture, whatever size the header claims. Every
// error of the file is found before sink.Start (RLE data is walked to its end
// first); an error from the sink passes through.
void DecodeBmpRows(const std::string& fileName, TRowSink& sink);

// Decodes a bitmap file into a whole picture; errors as above.
TBitmap DecodeBmpFile(const std::string& fileName);
