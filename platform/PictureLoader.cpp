#include "PictureLoader.h"

#include "AppError.h"
#include "BmpCodec.h"
#include "JpegCodec.h"
#include "PictureReducer.h"

#include <QImageReader>
#include <QString>

#include <algorithm>
#include <cctype>

namespace {

// The text after the last dot of the file's own name; empty when it has none.
std::string ExtensionOf(const std::string& fileName)
{
    const std::size_t nameStart = fileName.find_last_of('/');
    const std::size_t dot = fileName.find_last_of('.');
    if (dot == std::string::npos || (nameStart != std::string::npos && dot < nameStart))
        return {};
    return fileName.substr(dot + 1);
}

std::string LowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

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
    const std::string extension = ExtensionOf(fileName);
    const std::string lower = LowerCase(extension);
    if (lower == "jpg" || lower == "jpeg")
        return ReducePicture(ImageFromBitmap(DecodeJpegToFit(fileName, fitInto)), fitInto);
    if (lower == "bmp")
        return ReducePicture(DecodeBmpToFit(fileName, fitInto), fitInto);
    throw EAppError(FormatMessage("Unknown picture file extension (.%s)", extension.c_str()));
}

QSize PictureSize(const std::string& fileName)
{
    QImageReader reader(QString::fromStdString(fileName));
    return reader.size();
}
