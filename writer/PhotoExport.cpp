#include "PhotoExport.h"

#include "AppError.h"
#include "AreaScaler.h"
#include "BmpCodec.h"
#include "Convert.h"
#include "JpegCodec.h"
#include "RowSink.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

namespace {

enum class TPictureKind { Jpeg, Bmp };

std::string LowerCaseExtension(const std::string& fileName)
{
    const std::size_t dot = fileName.find_last_of("./");
    if (dot == std::string::npos || fileName[dot] != '.')
        return "";
    std::string extension = fileName.substr(dot);
    std::transform(extension.begin(), extension.end(), extension.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

// A file of another extension is taken for what its first bytes say it is.
TPictureKind KindFromContent(const std::string& fileName)
{
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(fileName.c_str(), "rb"), std::fclose);
    if (!file)
        throw EAppError(FormatMessage("Cannot open file \"%s\". %s", fileName.c_str(), std::strerror(errno)));
    std::array<unsigned char, 3> start {};
    const std::size_t got = std::fread(start.data(), 1, start.size(), file.get());
    if (got == 3 && start[0] == 0xFF && start[1] == 0xD8 && start[2] == 0xFF)
        return TPictureKind::Jpeg;
    if (got >= 2 && start[0] == 'B' && start[1] == 'M')
        return TPictureKind::Bmp;
    throw EAppError(FormatMessage("\"%s\" is neither a JPEG nor a BMP picture", fileName.c_str()));
}

TPictureKind KindOf(const std::string& fileName)
{
    const std::string extension = LowerCaseExtension(fileName);
    if (extension == ".jpg" || extension == ".jpeg")
        return TPictureKind::Jpeg;
    if (extension == ".bmp")
        return TPictureKind::Bmp;
    return KindFromContent(fileName);
}

// Scales the decoded rows into the display picture and the thumbnail at once.
class TExportSink : public TRowSink {
public:
    void Start(int width, int height) override
    {
        const bool wide = width > height;
        FDisplay.emplace(width, height, wide ? 480 : 360, wide ? 360 : 480, true);
        FThumbnail.emplace(width, height, 70, 70, false);
    }
    void Row(const uint8_t* pixels) override
    {
        FDisplay->AddRow(pixels);
        FThumbnail->AddRow(pixels);
    }
    TBitmap TakeDisplay() { return FDisplay->TakeResult(); }
    TBitmap TakeThumbnail() { return FThumbnail->TakeResult(); }

private:
    std::optional<TAreaScaler> FDisplay;
    std::optional<TAreaScaler> FThumbnail;
};

void DecodeInto(const std::string& fileName, TRowSink& sink)
{
    if (KindOf(fileName) == TPictureKind::Jpeg)
        DecodeJpegRows(fileName, sink);
    else
        DecodeBmpRows(fileName, sink);
}

// Decodes the photo; an error that does not say which file failed gets its name.
void DecodePhoto(const std::string& fileName, TRowSink& sink)
{
    NamingFile(fileName, [&] { DecodeInto(fileName, sink); });
}

} // namespace

void ExportPhoto(const std::string& fileName, int position, const std::string& imagesFolder)
{
    TExportSink sink;
    DecodePhoto(fileName, sink);
    const std::string base = imagesFolder + IntToStr(position);
    EncodeJpegFile(sink.TakeDisplay(), base + ".jpg");
    EncodeJpegFile(sink.TakeThumbnail(), base + "_s.jpg");
}

void ExportPhotos(const std::vector<std::string>& fileNames, const std::string& imagesFolder,
    const std::function<void(int position, int count)>& progress)
{
    const int count = static_cast<int>(fileNames.size());
    for (int k = 0; k < count; ++k) {
        if (progress)
            progress(k + 1, count);
        ExportPhoto(fileNames[static_cast<std::size_t>(k)], k, imagesFolder);
    }
}
