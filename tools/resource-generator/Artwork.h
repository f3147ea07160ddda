#pragma once

#include "ThemeTable.h"

#include <QByteArray>
#include <QImage>
#include <QString>

inline constexpr int StageWidth = 800;
inline constexpr int StageHeight = 600;

// The theme's background picture, 800 x 600 (the player's stage).
QImage DrawThemeBackground(const ThemeDefinition& theme);
// A 400 x 300 preview of a gallery in the theme: its background, menu bar,
// title, a photo and a strip of thumbnails framed in the theme's colours.
QImage DrawThemePreview(const ThemeDefinition& theme, const QImage& background);
// The theme's colour file: an XML root element with the five colours.
QByteArray ThemeColourFile(const ThemeDefinition& theme);
// The album symbol of the album grid; highlighted for the selected album.
QImage DrawAlbumSymbol(bool highlighted);

// The sample photos of the sample project, drawn scenes of our own. size is
// the upright size. A caption is stored in the file's metadata as a camera or
// photo manager would; storedSideways keeps the picture turned a quarter to
// the left with an EXIF orientation that turns it back, as phones do.
struct SamplePhoto {
    QString fileName;
    QSize size;
    void (*draw)(QPainter& p, const QSizeF& size);
    QString caption = {};
    bool storedSideways = false;
};
const std::vector<SamplePhoto>& SamplePhotos();
QImage DrawSamplePhoto(const SamplePhoto& photo);

// The smallest valid player file: an 800 x 600 stage of one empty frame.
QByteArray MinimalPlayerFile();
