// The skin's pictures reach the program through the resource linked in with
// pictavo::skin, each at the size the window lays out for it.

#include <QDir>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>

namespace {

// Built once, on the first call, by the lambda below; its keys are both the pictures each test
// loads and the only names the resource folder may hold.
const std::map<QString, QSize>& ExpectedSizes()
{
    static const std::map<QString, QSize> sizes = [] {
        std::map<QString, QSize> table = {
            {"background.png", {800, 498}},
            {"tab_templates_up.png", {157, 33}},
            {"tab_templates_down.png", {157, 33}},
            {"tab_albums_up.png", {158, 33}},
            {"tab_albums_down.png", {158, 33}},
            {"tab_build_up.png", {130, 33}},
            {"tab_build_down.png", {130, 33}},
            {"hint_add_image.png", {392, 32}},
            {"album_info.png", {276, 119}},
            {"photo_info.png", {276, 62}},
            {"icon_album.png", {27, 24}},
            {"icon_photo.png", {27, 24}},
            {"extra_info.png", {291, 380}},
            {"about_background.png", {280, 182}},
            {"tree_category.png", {32, 32}},
            {"tree_theme.png", {32, 32}},
            {"preview_empty.png", {400, 300}},
            {"pictavo.png", {256, 256}},
        };
        // Every button has three pictures, one per state, all of the button's size; the loop below
        // turns these 11 buttons into 33 entries, so the finished table holds 51 names.
        const std::map<QString, QSize> buttons = {
            {"btn_about", {26, 17}},        {"btn_help", {17, 17}},         {"btn_minimize", {14, 17}},
            {"btn_close", {12, 17}},        {"btn_load", {64, 27}},         {"btn_save", {65, 27}},
            {"btn_add_album", {101, 27}},   {"btn_delete_album", {126, 27}}, {"btn_add_photos", {101, 27}},
            {"btn_delete_photo", {126, 27}}, {"btn_generate", {102, 29}},
        };
        for (const auto& [name, size] : buttons)
            for (const char* state : {"_normal.png", "_over.png", "_down.png"})
                table[name + state] = size;
        return table;
    }();
    return sizes;
}

TEST(SkinPictures, EveryPictureLoadsFromTheResourceAtItsSize)
{
    for (const auto& [name, size] : ExpectedSizes()) {
        const QImage picture(":/skin/" + name);
        // A picture that cannot be loaded is null; ASSERT ends the whole test there, so pictures
        // later in the table's name order go unchecked.
        ASSERT_FALSE(picture.isNull()) << name.toStdString();
        EXPECT_EQ(picture.size(), size) << name.toStdString();
    }
}

TEST(SkinPictures, ResourceHoldsNoPictureBesidesThoseOfTheTable)
{
    QStringList unexpected;
    // entryList gives bare file names without the folder, so they compare directly with the
    // table's keys; subfolders are not listed.
    for (const QString& name : QDir(":/skin").entryList(QDir::Files))
        if (ExpectedSizes().count(name) == 0)
            unexpected << name;
    EXPECT_TRUE(unexpected.isEmpty()) << unexpected.join(", ").toStdString();
}

// The pictures that lie on the background carry its pixels at their edges, so a
// button's resting picture sits on the window without a seam.
TEST(SkinPictures, ButtonCornersMatchTheBackgroundBeneath)
{
    const QImage background(":/skin/background.png");
    // place is where the picture's top-left corner lies on the background.
    const struct {
        const char* name;
        QPoint place;
    } placed[] = {
        {"btn_load_normal.png", {664, 466}},     {"btn_save_normal.png", {727, 466}},
        {"btn_add_album_normal.png", {22, 79}},  {"btn_delete_photo_normal.png", {355, 79}},
        {"btn_generate_normal.png", {358, 397}}, {"btn_about_normal.png", {637, 7}},
        {"btn_close_normal.png", {763, 7}},      {"album_info.png", {508, 110}},
    };
    for (const auto& [name, place] : placed) {
        // Conversion to RGB32 makes each pixel an opaque 0xffRRGGBB value, so any alpha the file
        // stores plays no part in the comparison.
        const QImage picture = QImage(QString(":/skin/") + name).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(picture.isNull()) << name;
        // Only the bottom-right pixel is compared: btn_load_normal.png is 64 x 27, so its corner
        // (63, 26) must equal the background at (727, 492).
        const QPoint corner(picture.width() - 1, picture.height() - 1);
        EXPECT_EQ(picture.pixel(corner), background.pixel(place + corner)) << name;
    }
}

} // namespace
