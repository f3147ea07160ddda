#include "PictureLoader.h"

#include "AppError.h"
#include "JpegCodec.h"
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

TBitmap DecodeJpegToFit(const std::string& fileName, QSize fitInto)
{
    if (fitInto.isEmpty())
        return DecodeJpegFile(fileName);
    // An unreadable header leaves the full-size decode to report the decoder's own error.
    return DecodeJpegFile(fileName, JpegScaleFor(PictureSize(fileName), fitInto));
}

// Averages blocks of pixels as the rows come out of the decoder, so that only
// the reduced picture is ever held, whatever size the file claims.
QImage DecodeRowsToFit(const std::string& fileName, QSize fitInto)
{
    TPictureReducer reducer(fitInto);
    DecodePictureRows(fileName, reducer);
    return reducer.TakeResult();
}

// Thrown by THeaderSizeSink to stop the decoder once it knows the size.
struct TSizeKnown {
    QSize size;
};

// Takes the size a decoder reads from the header and stops it before any pixel is decoded.
class THeaderSizeSink : public TRowSink {
public:
    void Start(int width, int height) override { throw TSizeKnown{QSize(width, height)}; }
    void Row(const uint8_t*) override {}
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
            return ReducePicture(ImageFromBitmap(DecodeJpegToFit(fileName, fitInto)), fitInto);
        return ReducePicture(DecodeRowsToFit(fileName, fitInto), fitInto);
    });
}

// Qt's reader is held to the format the loader would decode with, so that a
// size is given for just the files the loader reads; the other formats' own
// decoders read their headers.
QSize PictureSize(const std::string& fileName)
{
    try {
        switch (PictureFormatOf(fileName)) {
        case TPictureFormat::Jpeg:
            return QtHeaderSize(fileName, "jpeg");
        case TPictureFormat::Bmp:
            return QtHeaderSize(fileName, "bmp");
        default:
            return DecodedHeaderSize(fileName);
        }
    } catch (const EAppError&) {
        return {};
    }
}
