#pragma once

#include "RowSink.h"

#include <string>

// Decodes a PNG file through libpng: 1 to 16 bits per sample, palette, grey,
// grey with alpha, RGB and RGBA. Palette and grey pictures are widened to RGB,
// 16-bit samples reduced to 8 with rounding, and transparency (an alpha channel
// or a tRNS chunk) composited over white. An embedded ICC profile (iCCP) is
// handed to sink.Traits before sink.Start.
//
// A non-interlaced file streams row by row. An interlaced one holds the whole
// picture, since its last pass completes every row: it is allowed within the
// picture size limits of Bitmap.h like any other.
//
// Throws EAppError "Cannot open file "%s". %s" with the system's reason, the
// size limits of Bitmap.h (checked on the header, before allocating), "Not
// enough memory to decode the picture (W x H pixels)" (and "Not enough memory
// to read the PNG file" when libpng cannot even start), and "PNG data is
// damaged (%s)" with libpng's message for everything libpng refuses (not a
// PNG, bad checksums of the header or picture data, data that ends early).
// An error from the sink passes through.
void DecodePngRows(const std::string& fileName, TRowSink& sink);
