#include "PictureLoader.h"

#include "AppError.h"
#include "ColourSink.h"
#include "JpegCodec.h"
#include "Orientation.h"
#include "PictureDecoding.h"
#include "PictureFormat.h"
#include "PictureReducer.h"

#include <QImageReader>
#include <QString>

#include <algorithm>

namespace {

// Copies the decoded pixels into a picture that owns them, in the format that paints fastest.
QImage ImageFromBitmap(const TBitmap& bitmap)
{
    if (bitmap.Empty())
        return {};
    const QImage view(bitmap.Row(0), bitmap.Width(), bitmap.Height(), static_cast<qsizetype>(bitmap.Stride()),
                      QImage::Format_RGB888);
    QImage picture = view.convertToFormat(QImage::Format_RGB32);
    if (picture.isNull())
        ThrowNotEnoughMemory(static_cast<uint64_t>(bitmap.Width()), static_cast<uint64_t>(bitmap.Height()));
    return picture;
}

// libjpeg gives ceil(side / denominator) pixels at a reduced scale.
int ScaledSide(int side, int denominator)
{
    return (side + denominator - 1) / denominator;
}

// The stored picture reduced to fitInto turned back into storage orientation,
// decoded at the smallest scale that covers that.
QImage DecodeStoredJpegToFit(const std::string& fileName, const TJpegHeader& header, QSize storedFit)
{
    const int scale = storedFit.isEmpty() ? 1 : JpegScaleFor(QSize(header.width, header.height), storedFit);
    TBitmap decoded;
    TBitmapSink bitmapSink(decoded);
    TSrgbConvertingSink converting(bitmapSink);
    DecodeJpegRows(fileName, converting, scale);
    return ReducePicture(ImageFromBitmap(decoded), storedFit);
}

// Reduces the stored rows and turns only the reduced picture upright, so that
// turning costs a copy of the result, not of the decoded photo.
QImage DecodeJpegToFit(const std::string& fileName, QSize fitInto)
{
    const TJpegHeader header = ReadJpegHeader(fileName);
    const int orientation = header.traits.Orientation;
    return TurnUpright(DecodeStoredJpegToFit(fileName, header, SwapsSides(orientation) ? fitInto.transposed() : fitInto),
                       orientation);
}

// Averages blocks of pixels as the rows come out of the decoder, so that only
// the reduced picture is ever held, whatever size the file claims.
QImage DecodeRowsToFit(const std::string& fileName, QSize fitInto)
{
    TPictureReducer reducer(fitInto);
    TSrgbConvertingSink converting(reducer);
    DecodePictureRows(fileName, converting);
    return reducer.TakeResult();
}

QSize UprightJpegSize(const TJpegHeader& header)
{
    const QSize stored(header.width, header.height);
    return SwapsSides(header.traits.Orientation) ? stored.transposed() : stored;
}

// Thrown by THeaderSizeSink to stop the decoder once it knows the size.
struct TSizeKnown {
    QSize size;
};

// Takes the upright size a decoder reads from the header and stops it before
// any pixel is decoded.
class THeaderSizeSink : public TRowSink {
public:
    void Traits(const TPictureTraits& traits) override { FOrientation = traits.Orientation; }
    void Start(int width, int height) override
    {
        const QSize stored(width, height);
        throw TSizeKnown{SwapsSides(FOrientation) ? stored.transposed() : stored};
    }
    void Row(const uint8_t*) override {}

private:
    int FOrientation = 1;
};

QSize DecodedHeaderSize(const std::string& fileName)
{
    try {
        THeaderSizeSink sink;
        DecodePictureRows(fileName, sink);
    } catch (const TSizeKnown& known) {
        return known.size;
    }
    return {};
}

// qtFormat: the name of Qt's image handler for the format.
QSize QtHeaderSize(const std::string& fileName, const char* qtFormat)
{
    QImageReader reader(QString::fromStdString(fileName), qtFormat);
    reader.setAutoDetectImageFormat(false);
    return reader.size();
}

} // namespace

int JpegScaleFor(QSize pictureSize, QSize fitInto)
{
    if (pictureSize.isEmpty() || fitInto.isEmpty())
        return 1;
    const int neededWidth = std::min(pictureSize.width(), fitInto.width());
    const int neededHeight = std::min(pictureSize.height(), fitInto.height());
    for (int denominator : {8, 4, 2}) {
        if (ScaledSide(pictureSize.width(), denominator) >= neededWidth
            && ScaledSide(pictureSize.height(), denominator) >= neededHeight)
            return denominator;
    }
    return 1;
}

QImage ReducePicture(const QImage& picture, QSize fitInto)
{
    if (picture.isNull() || fitInto.isEmpty())
        return picture;
    const QSize reduced(std::min(picture.width(), fitInto.width()), std::min(picture.height(), fitInto.height()));
    if (reduced == picture.size())
        return picture;
    // Qt's smooth scaling averages every source pixel of a cell when it reduces.
    QImage scaled = picture.scaled(reduced, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull())
        ThrowNotEnoughMemory(static_cast<uint64_t>(picture.width()), static_cast<uint64_t>(picture.height()));
    return scaled;
}

QImage LoadPicture(const std::string& fileName, QSize fitInto)
{
    return NamingFile(fileName, [&] {
        if (PictureFormatOf(fileName) == TPictureFormat::Jpeg)
            return DecodeJpegToFit(fileName, fitInto);
        return ReducePicture(DecodeRowsToFit(fileName, fitInto), fitInto);
    });
}

// A JPEG's size is read by the decoder that reads its orientation; Qt's
// reader is held to the BMP format, so that a size is given for just the
// files the loader reads; the other formats' own decoders read their headers.
QSize PictureSize(const std::string& fileName)
{
    try {
        switch (PictureFormatOf(fileName)) {
        case TPictureFormat::Jpeg:
            return UprightJpegSize(ReadJpegHeader(fileName));
        case TPictureFormat::Bmp:
            return QtHeaderSize(fileName, "bmp");
        default:
            return DecodedHeaderSize(fileName);
        }
    } catch (const EAppError&) {
        return {};
    }
}
