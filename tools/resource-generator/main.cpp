// Draws the pictures and small data files of the application folder into the
// folder given as the only argument (the repository's resources/ folder).

#include "Artwork.h"
#include "ThemeTable.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int JpegQuality = 85;

bool SaveJpeg(const QImage& image, const QString& fileName)
{
    if (image.save(fileName, "JPEG", JpegQuality))
        return true;
    std::fprintf(stderr, "Cannot write %s\n", qPrintable(fileName));
    return false;
}

bool SaveBytes(const QByteArray& bytes, const QString& fileName)
{
    QFile file(fileName);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        return true;
    std::fprintf(stderr, "Cannot write %s\n", qPrintable(fileName));
    return false;
}

bool WriteThemes(const QDir& root)
{
    bool ok = true;
    for (const ThemeDefinition& theme : ThemeDefinitions()) {
        const QString name = QString::fromUtf8(theme.name);
        const QImage background = DrawThemeBackground(theme);
        ok &= SaveJpeg(background, root.filePath("themes/" + name + "_bg.jpg"));
        ok &= SaveJpeg(DrawThemePreview(theme, background), root.filePath("thumbs/" + name + ".jpg"));
        ok &= SaveBytes(ThemeColourFile(theme), root.filePath("themes/" + name + ".xml"));
    }
    return ok;
}

bool WriteProgramPictures(const QDir& root)
{
    bool ok = SaveJpeg(DrawAlbumSymbol(true), root.filePath("rc/new_album.jpg"));
    ok &= SaveJpeg(DrawAlbumSymbol(false), root.filePath("rc/new_album2.jpg"));
    ok &= SaveBytes(MinimalPlayerFile(), root.filePath("rc/standard_swf_template.swf"));
    return ok;
}

bool WriteSamplePhotos(const QDir& root)
{
    bool ok = true;
    for (const SamplePhoto& photo : SamplePhotos())
        ok &= SaveJpeg(DrawSamplePhoto(photo), root.filePath("samples/photos/" + photo.fileName));
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: pictavo_resource_generator RESOURCES_FOLDER\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    for (const char* folder : {"themes", "thumbs", "rc", "samples/photos"})
        root.mkpath(folder);
    const bool ok = WriteThemes(root) && WriteProgramPictures(root) && WriteSamplePhotos(root);
    return ok ? 0 : 1;
}
