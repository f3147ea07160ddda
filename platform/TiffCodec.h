#pragma once

#include "RowSink.h"

#include <string>

// Decodes the first page of a TIFF file through libtiff. Strips of 8- or
// 16-bit RGB or grey samples (with or without an alpha channel) stream row by
// row, 16-bit samples reduced to 8 with rounding. Every other kind libtiff
// can turn into RGBA (tiles, palettes, 1 to 4 bits per sample, YCbCr, CMYK,
// separate planes) is read whole within the picture size limits of Bitmap.h.
// Alpha is composited over white. An embedded ICC profile (the ICC profile
// tag) is handed to sink.Traits before sink.Start.
//
// Throws EAppError "Cannot open file "%s". %s" with the system's reason, the
// size limits of Bitmap.h (checked on the header, before allocating), "Not
// enough memory to decode the picture (W x H pixels)", "TIFF pictures of this
// kind are not supported (%s)" with libtiff's reason, and "TIFF data is
// damaged (%s)" with libtiff's message when the file's structure or its
// picture data cannot be read. An error from the sink passes through.
void DecodeTiffRows(const std::string& fileName, TRowSink& sink);
