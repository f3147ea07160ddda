// Draws the pictures and small data files of the application folder into the
// folder given as the only argument (the repository's resources/ folder).

#include "Artwork.h"
#include "ThemeTable.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTransform>

#include <exiv2/exiv2.hpp>

#include <cstdio>
#include <cstdlib>

namespace {

// One quality on Qt's 0 to 100 scale is used for every JPEG written.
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
    // A short write counts as failure; the file closes when it goes out of scope.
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
        // The background is drawn once, then both saved as is and passed to the preview.
        const QImage background = DrawThemeBackground(theme);
        // Using &= rather than && means every theme is still attempted after a failure. Names use
        // the theme as stem, for example themes/New Year_bg.jpg, thumbs/New Year.jpg and
        // themes/New Year.xml.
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

// JPEG photos keep their caption and orientation in EXIF, as cameras write
// them; PNG photos their caption in XMP, as photo managers write it.
bool WriteSampleMetadata(const SamplePhoto& photo, const QString& fileName)
{
    // With nothing to record, the saved file is left unopened.
    if (photo.caption.isEmpty() && !photo.storedSideways)
        return true;
    try {
        const auto image = Exiv2::ImageFactory::open(fileName.toStdString());
        image->readMetadata();
        if (fileName.endsWith(".png")) {
            // The lang=x-default prefix is Exiv2's text form for a language-alternative value,
            // marking the caption as the default-language title.
            image->xmpData()["Xmp.dc.title"] = "lang=x-default " + photo.caption.toStdString();
        } else {
            if (!photo.caption.isEmpty())
                image->exifData()["Exif.Image.ImageDescription"] = photo.caption.toStdString();
            if (photo.storedSideways)
                image->exifData()["Exif.Image.Orientation"] = uint16_t(6); // turn right to view
        }
        image->writeMetadata();
        return true;
    } catch (const Exiv2::AnyError& error) {
        std::fprintf(stderr, "Cannot write the metadata of %s: %s\n", qPrintable(fileName), error.what());
        return false;
    }
}

bool WriteSamplePhoto(const SamplePhoto& photo, const QString& fileName)
{
    QImage picture = DrawSamplePhoto(photo);
    // Rotating by -90 turns the picture counterclockwise, so viewers that honour the orientation
    // tag show it upright again.
    if (photo.storedSideways)
        picture = picture.transformed(QTransform().rotate(-90));
    const bool saved = fileName.endsWith(".png") ? picture.save(fileName, "PNG") : SaveJpeg(picture, fileName);
    if (!saved)
        std::fprintf(stderr, "Cannot write %s\n", qPrintable(fileName));
    // Metadata is added to the saved file, so this step is skipped when saving failed.
    return saved && WriteSampleMetadata(photo, fileName);
}

bool WriteSamplePhotos(const QDir& root)
{
    bool ok = true;
    for (const SamplePhoto& photo : SamplePhotos())
        ok &= WriteSamplePhoto(photo, root.filePath("samples/photos/" + photo.fileName));
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The offscreen platform set just above lets this run without a display; setenv's last
    // argument 0 keeps any value already set.
    QGuiApplication application(argc, argv);
    // QGuiApplication strips the Qt options it recognises from argc and argv, so the count is
    // checked after construction.
    if (argc != 2) {
        std::fprintf(stderr, "usage: pictavo_resource_generator RESOURCES_FOLDER\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    // mkpath also creates missing parents, so samples/photos works on an empty root.
    for (const char* folder : {"themes", "thumbs", "rc", "samples/photos"})
        root.mkpath(folder);
    // Because && stops at the first group that fails, later groups are not written.
    const bool ok = WriteThemes(root) && WriteProgramPictures(root) && WriteSamplePhotos(root);
    return ok ? 0 : 1;
}
