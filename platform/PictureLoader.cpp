#include "PictureLoader.h"

#include "AppError.h"
#include "BmpCodec.h"
#include "JpegCodec.h"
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

// The name of Qt's image handler that reads the header of a format.
const char* QtFormatName(TPictureFormat format)
{
    switch (format) {
    case TPictureFormat::Jpeg:
        return "jpeg";
    case TPictureFormat::Bmp:
        return "bmp";
    }
    return "";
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
QImage DecodeBmpToFit(const std::string& fileName, QSize fitInto)
{
    TPictureReducer reducer(fitInto);
    DecodeBmpRows(fileName, reducer);
    return reducer.TakeResult();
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
    switch (PictureFormatOf(fileName)) {
    case TPictureFormat::Jpeg:
        return ReducePicture(ImageFromBitmap(DecodeJpegToFit(fileName, fitInto)), fitInto);
    case TPictureFormat::Bmp:
        return ReducePicture(DecodeBmpToFit(fileName, fitInto), fitInto);
    }
    return {};
}

// Qt's reader is held to the format the loader would decode with, so that a
// size is given for just the files the loader reads.
QSize PictureSize(const std::string& fileName)
{
    try {
        QImageReader reader(QString::fromStdString(fileName), QtFormatName(PictureFormatOf(fileName)));
        reader.setAutoDetectImageFormat(false);
        return reader.size();
    } catch (const EAppError&) {
        return {};
    }
}
