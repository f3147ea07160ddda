#pragma once

#include "RowSink.h"

#include <string>

// Decodes a still WebP file through libwebp, lossy or lossless; an alpha
// channel is composited over white. An embedded ICC profile (ICCP chunk) is
// handed to sink.Traits before sink.Start.
//
// libwebp decodes into a buffer of the whole picture, so the file and the
// decoded picture are held whole, within the picture size limits of Bitmap.h,
// before the rows go to the sink.
//
// Throws EAppError "Cannot open file "%s". %s" with the system's reason, the
// size limits of Bitmap.h (checked on the header, before allocating), "Not
// enough memory to decode the picture (W x H pixels)", "WebP animations are
// not supported", and "WebP data is damaged (%s)" with libwebp's reason (not
// enough data, bitstream error, ...) for everything else libwebp refuses. An
// error from the sink passes through.
void DecodeWebpRows(const std::string& fileName, TRowSink& sink);
