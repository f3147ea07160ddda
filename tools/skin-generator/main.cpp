// Draws the pictures of the main window's skin into a folder, and on request page
// mock-ups that show them together as the window lays them out.
//
//   pictavo-skin-generator <output folder> [--mockup <folder>]

#include "Mockup.h"
#include "SkinPictures.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QStringList>

#include <cstdio>

namespace {

bool Save(const QImage& image, const QString& path)
{
    // Compression level 9: the pictures are committed, so smaller is better.
    if (image.save(path, "PNG", 0))
        return true;
    std::fprintf(stderr, "Cannot write \"%s\"\n", qPrintable(path));
    return false;
}

bool SaveMockups(const std::vector<TSkinPicture>& pictures, const QString& folder)
{
    const TMockup mockup(pictures);
    return Save(mockup.Page(0), folder + "/mockup_themes.png") && Save(mockup.Page(1), folder + "/mockup_albums.png") &&
           Save(mockup.Page(1, true), folder + "/mockup_photos.png") &&
           Save(mockup.Page(2), folder + "/mockup_build.png") && Save(mockup.About(), folder + "/mockup_about.png");
}

// The drawings are tuned to the metrics of these fonts; a substitute would clip text.
bool FontsPresent()
{
    const QStringList families = QFontDatabase::families();
    for (const char* family : {"DejaVu Sans", "DejaVu Sans Condensed"}) {
        if (!families.contains(QLatin1String(family))) {
            std::fprintf(stderr, "The font \"%s\" is not installed (Debian: fonts-dejavu-core, fonts-dejavu-extra)\n",
                         family);
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 2 && !(arguments.size() == 4 && arguments[2] == "--mockup")) {
        std::fprintf(stderr, "usage: pictavo-skin-generator <output folder> [--mockup <folder>]\n");
        return 2;
    }
    if (!FontsPresent())
        return 1;
    const QString output = arguments[1];
    if (!QDir().mkpath(output)) {
        std::fprintf(stderr, "Cannot create \"%s\"\n", qPrintable(output));
        return 1;
    }
    const std::vector<TSkinPicture> pictures = TSkinPictures().All();
    for (const TSkinPicture& picture : pictures)
        if (!Save(picture.image, output + "/" + picture.fileName))
            return 1;
    if (arguments.size() == 4) {
        if (!QDir().mkpath(arguments[3]) || !SaveMockups(pictures, arguments[3]))
            return 1;
    }
    std::printf("%zu pictures written to %s\n", pictures.size(), qPrintable(output));
    return 0;
}
