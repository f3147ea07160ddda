#pragma once

#include "SkinPictures.h"

#include <QImage>
#include <QString>

#include <vector>

// Compositions of the skin as the window shows it, one per page, with stand-ins for the
// controls the window draws itself; for judging the pictures together.
class TMockup {
public:
    explicit TMockup(const std::vector<TSkinPicture>& pictures);

    // The window on the page (0 themes, 1 albums, 2 build); photoInfo shows the photo
    // group of the albums page.
    QImage Page(int page, bool photoInfo = false) const;
    // The About box.
    QImage About() const;

private:
    QImage Picture(const QString& fileName) const;
    // Draws the place's picture, the one showing the state of that ending, where the
    // window shows it.
    void DrawSkin(QPainter& painter, const WindowDesign::TSkinPlace& place, const QString& ending = {}) const;
    void PaintThemes(QPainter& painter) const;
    void PaintAlbums(QPainter& painter, bool photoInfo) const;
    void PaintBuild(QPainter& painter) const;

    const std::vector<TSkinPicture>& fPictures;
};
