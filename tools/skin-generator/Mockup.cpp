#include "Mockup.h"

#include "PaintUtils.h"
#include "SkinGlyphs.h"

#include <QPainter>

namespace {

const QColor White(Qt::white);

void Label(QPainter& painter, QPoint at, const QString& text, const QFont& font, const QColor& colour)
{
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QRect(at, QSize(400, 20)), Qt::AlignLeft | Qt::AlignTop, text);
}

// A flat edit as the window draws it: border, face, text.
void Field(QPainter& painter, const QRect& rect, const QColor& face, const QColor& border, const QColor& text,
           const QString& value)
{
    painter.fillRect(rect, border);
    painter.fillRect(rect.adjusted(1, 1, -1, -1), face);
    Label(painter, rect.topLeft() + QPoint(4, 2), value, SkinFont(11), text);
}

} // namespace

TMockup::TMockup(const std::vector<TSkinPicture>& pictures) : fPictures(pictures) {}

QImage TMockup::Picture(const QString& fileName) const
{
    for (const TSkinPicture& picture : fPictures)
        if (picture.fileName == fileName)
            return picture.image;
    return {};
}

QImage TMockup::Page(int page, bool photoInfo) const
{
    QImage window = Picture(QStringLiteral("background.png"));
    QPainter painter(&window);
    painter.drawImage(346, 44, Picture(page == 0 ? "tab_templates_down.png" : "tab_templates_up.png"));
    painter.drawImage(502, 44, Picture(page == 1 ? "tab_albums_down.png" : "tab_albums_up.png"));
    painter.drawImage(659, 44, Picture(page == 2 ? "tab_build_down.png" : "tab_build_up.png"));
    painter.drawImage(637, 7, Picture("btn_about_normal.png"));
    painter.drawImage(719, 7, Picture("btn_help_over.png"));
    painter.drawImage(748, 7, Picture("btn_minimize_normal.png"));
    painter.drawImage(763, 7, Picture("btn_close_normal.png"));
    painter.drawImage(664, 466, Picture("btn_load_normal.png"));
    painter.drawImage(727, 466, Picture("btn_save_over.png"));
    Label(painter, {22, 475}, QStringLiteral("Save project"), SkinFont(11), White);
    if (page == 0)
        PaintThemes(painter);
    else if (page == 1)
        PaintAlbums(painter, photoInfo);
    else
        PaintBuild(painter);
    return window;
}

void TMockup::PaintThemes(QPainter& painter) const
{
    painter.drawImage(54, 122, Picture("preview_empty.png"));
    painter.fillRect(QRect(507, 108, 276, 348), QColor(0x16, 0x20, 0x29));
    const QString entries[] = {"Standard", "Holiday", "Seasons", "Family", "Nature"};
    int y = 112;
    for (const QString& entry : entries) {
        painter.drawImage(510, y, Picture("tree_category.png"));
        Label(painter, {546, y + 9}, entry, SkinFont(11), White);
        y += 34;
    }
    painter.drawImage(545, y, Picture("tree_theme.png"));
    Label(painter, {581, y + 9}, QStringLiteral("Thanks giving"), SkinFont(11), White);
    Label(painter, {548, 89}, QStringLiteral("THEMES "), SkinFont(13), White);
}

void TMockup::PaintAlbums(QPainter& painter, bool photoInfo) const
{
    painter.drawImage(22, 79, Picture("btn_add_album_normal.png"));
    painter.drawImage(125, 79, Picture("btn_delete_album_over.png"));
    painter.drawImage(252, 79, Picture("btn_add_photos_down.png"));
    painter.drawImage(355, 79, Picture("btn_delete_photo_normal.png"));
    painter.fillRect(QRect(22, 116, 449, 109), QColor(0x11, 0x17, 0x1C));
    painter.fillRect(QRect(21, 228, 448, 234), QColor(0x60, 0x80, 0x9F));
    painter.drawImage(42, 415, Picture("hint_add_image.png"));
    for (int i = 0; i < 3; ++i) {
        painter.fillRect(QRect(32 + i * 77, 122, 70, 60), QColor(0x3A, 0x4F, 0x64));
        Label(painter, {40 + i * 77, 186}, QStringLiteral("Album %1").arg(i + 1), SkinFont(11), White);
    }
    const QColor border(0x57, 0x75, 0x93), text(0xB8, 0xB9, 0xBB), face(0x5C, 0x7B, 0x9A), off(0x43, 0x59, 0x70);
    if (photoInfo) {
        Label(painter, {548, 89}, QStringLiteral("PHOTO INFORMATION"), SkinFont(13), White);
        painter.drawImage(512, 82, Picture("icon_photo.png"));
        painter.drawImage(508, 110, Picture("photo_info.png"));
        Field(painter, {601, 111, 182, 19}, face, border, text, "Untitled");
        Field(painter, {601, 131, 182, 19}, off, border, text, "Album 1");
        Field(painter, {601, 153, 85, 19}, off, border, text, "312 KB");
        Field(painter, {689, 152, 94, 19}, off, border, text, " 800 x 600");
        DrawLandscape(painter, QRectF(508, 230, 276, 223), QColor(0x7F, 0xB8, 0xE8), QColor(0x3C, 0x7A, 0x4A),
                      QColor(0xFF, 0xE0, 0x80));
    } else {
        Label(painter, {548, 89}, QStringLiteral("ALBUM INFORMATION"), SkinFont(13), White);
        painter.drawImage(512, 82, Picture("icon_album.png"));
        painter.drawImage(508, 110, Picture("album_info.png"));
        Field(painter, {592, 110, 191, 19}, face, border, text, "Untitled");
        Field(painter, {592, 131, 170, 19}, face, border, text, "2006-09-21");
        Field(painter, {763, 131, 20, 19}, off, border, White, "...");
        Field(painter, {592, 153, 191, 19}, off, border, text, "5");
        Field(painter, {592, 174, 191, 54}, face, border, text, "");
    }
}

void TMockup::PaintBuild(QPainter& painter) const
{
    Label(painter, {40, 154}, QStringLiteral("Gallery Title:"), SkinFont(11), QColor(0x99, 0x99, 0x99));
    Label(painter, {38, 179}, QStringLiteral("Output Path:"), SkinFont(11), QColor(0x99, 0x99, 0x99));
    const QColor face(0x1E, 0x28, 0x33), border(0x33, 0x45, 0x57);
    Field(painter, {111, 151, 333, 19}, face, border, White, "Pictavo");
    Field(painter, {111, 176, 333, 19}, face, border, White, "/home/user/My Pictavo Galleries/");
    Field(painter, {447, 176, 25, 19}, face, border, White, "...");
    painter.fillRect(QRect(111, 203, 13, 13), border);
    painter.fillRect(QRect(112, 204, 11, 11), face);
    Label(painter, {130, 203}, QStringLiteral("Preview this gallery after building"), SkinFont(11),
          QColor(0x80, 0x80, 0x80));
    painter.drawImage(358, 397, Picture("btn_generate_normal.png"));
    painter.drawImage(498, 82, Picture("extra_info.png"));
}

QImage TMockup::About() const
{
    QImage about = Picture("about_background.png");
    QPainter painter(&about);
    Label(painter, {38, 25}, QStringLiteral("Pictavo Vovevar"), SkinFont(21, true), White);
    Label(painter, {98, 57}, QStringLiteral("(Version 1.20)"), SkinFont(11), White);
    Label(painter, {36, 125}, QStringLiteral("https://www.example.com/"), SkinFont(11), QColor(0xAA, 0xAA, 0xAA));
    Label(painter, {35, 150}, QStringLiteral("support@example.com"), SkinFont(11), QColor(0xAA, 0xAA, 0xAA));
    Field(painter, {184, 147, 71, 19}, QColor(0x1E, 0x28, 0x33), QColor(0x33, 0x45, 0x57), White, "Continue");
    return about;
}
