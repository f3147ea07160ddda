/*
 * Routes a picture file to its format's row decoder, with the format taken from PictureFormatOf.
 * The whole choice runs inside NamingFile, so errors from detection and from decoding both get the
 * file name.
 */
#include "PictureDecoding.h"

#include "AppError.h"
#include "BmpCodec.h"
#include "HeifCodec.h"
#include "JpegCodec.h"
#include "PictureFormat.h"
#include "PngCodec.h"
#include "TiffCodec.h"
#include "WebpCodec.h"

namespace {

void DecodeByFormat(const std::string& fileName, TRowSink& sink)
{
    // Each enumerator has a case, and each decoder streams straight into the caller's sink.
    switch (PictureFormatOf(fileName)) {
    case TPictureFormat::Jpeg:
        return DecodeJpegRows(fileName, sink);
    case TPictureFormat::Bmp:
        return DecodeBmpRows(fileName, sink);
    case TPictureFormat::Png:
        return DecodePngRows(fileName, sink);
    case TPictureFormat::Webp:
        return DecodeWebpRows(fileName, sink);
    case TPictureFormat::Tiff:
        return DecodeTiffRows(fileName, sink);
    case TPictureFormat::Heif:
        return DecodeHeifRows(fileName, sink);
    }
}

} // namespace

void DecodePictureRows(const std::string& fileName, TRowSink& sink)
{
    NamingFile(fileName, [&] { DecodeByFormat(fileName, sink); });
}
