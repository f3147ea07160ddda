#pragma once

#include "RowSink.h"

#include <string>

// Decodes the picture in fileName with the decoder PictureFormatOf chooses and
// hands its rows to sink, top first. Every error names the file: those of
// PictureFormatOf and of the decoder (DecodeJpegRows, DecodeBmpRows,
// DecodePngRows, DecodeWebpRows, DecodeTiffRows, DecodeHeifRows), with
// ` (file "<fileName>")` appended where the text does not name it already.
// Anything else the sink throws passes through unchanged.
void DecodePictureRows(const std::string& fileName, TRowSink& sink);
