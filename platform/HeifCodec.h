#pragma once

#include "RowSink.h"

#include <string>

// Decodes the primary picture of a HEIF file (HEIC: HEVC-coded) through
// libheif, with the rotation, mirroring and cropping the file asks for applied
// by libheif; an alpha channel is composited over white. A colour profile
// (an ICC profile, "prof" or "rICC") is handed to sink.Traits before sink.Start.
//
// libheif decodes whole pictures, so the decoded picture is held whole, within
// the picture size limits of Bitmap.h, before the rows go to the sink.
//
// Throws EAppError "Cannot open file "%s". %s" with the system's reason, the
// size limits of Bitmap.h (checked on the header, before decoding), and "HEIF
// data is damaged (%s)" with libheif's message for everything libheif refuses
// (broken boxes, missing or truncated picture data, HEVC data the decoder
// cannot read). An error from the sink passes through.
void DecodeHeifRows(const std::string& fileName, TRowSink& sink);
