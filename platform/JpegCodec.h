#pragma once

#include "Bitmap.h"
#include "RowSink.h"

#include <string>

// JPEG decoding and encoding through libjpeg(-turbo).
//
// Decoding uses the accurate integer DCT and gives 24-bit RGB; grayscale
// pictures are widened to RGB and CMYK/YCCK pictures converted to RGB.
// Failures throw EAppError:
//  - "Cannot open file "%s". %s" with the system's reason;
//  - "JPEG error #%d" with libjpeg's message code when the library gives up
//    (not a JPEG file, 12-bit samples, arithmetic coding where unsupported...);
//  - "JPEG data is damaged (JPEG error #%d)" when the library only warns that
//    picture data is missing or undecodable (premature end of the file or of a
//    data segment, bad entropy codes, lost restart markers): the library would
//    fill the rest grey, and a half-grey photo must not be published silently.
//    Harmless warnings (extraneous bytes before a marker, unknown markers) pass;
//  - the picture size limits of Bitmap.h, checked right after the header;
//  - "JPEG file has too many scans (more than 100)": a progressive file can hold
//    thousands of scans and keep the decoder busy for minutes; cameras and
//    encoders write about 10, the most thorough scan optimisers a few dozen.

inline constexpr int MaxJpegScans = 100;

// Decodes a JPEG file at full size (scaleDenom 1), or at 1/2, 1/4 or 1/8 of
// its size for display uses, as stored (not turned upright); any other
// scaleDenom throws EAppError.
TBitmap DecodeJpegFile(const std::string& fileName, int scaleDenom = 1);

// Decodes a JPEG file at full size (or at 1/scaleDenom as above) and hands it
// to sink row by row, holding no more of the picture than libjpeg needs (a
// progressive file keeps its coefficients). Before the rows, sink.Traits
// receives the EXIF orientation of the first APP1 segment holding EXIF data
// (1 without one, or when it is damaged: ExifOrientation) and the ICC profile
// of the APP2 segments (empty without one, or when its chunks do not fit
// together). The rows are as stored: neither turned nor converted. Errors as
// above; an error from the sink passes through.
void DecodeJpegRows(const std::string& fileName, TRowSink& sink, int scaleDenom = 1);

// The stored size and the traits of a JPEG file, from its header alone.
struct TJpegHeader {
    int width = 0;
    int height = 0;
    TPictureTraits traits;
};
TJpegHeader ReadJpegHeader(const std::string& fileName);

// Writes bitmap as a baseline JPEG of quality 90 with libjpeg's other defaults.
// Throws "Cannot create file "%s". %s" when the file cannot be created or
// written, "JPEG error #%d" for an empty bitmap; a partly written file is removed.
void EncodeJpegFile(const TBitmap& bitmap, const std::string& fileName);
