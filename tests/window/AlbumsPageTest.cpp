// The albums page and the project commands driven as a person would: the
// buttons and thumbnails clicked, the dialogs answered by the test.
#include "AppError.h"
#include "AppFolder.h"
#include "ByteFile.h"
#include "CommonFunc.h"
#include "ErrorOf.h"
#include "ControlTestSupport.h"
#include "MarkedJpeg.h"
#include "OpenPictureDialog.h"
#include "PhotoMetadata.h"
#include "PictureLoader.h"
#include "ProjectFile.h"
#include "WindowTestSupport.h"

#include <QDir>
#include <QLocale>
#include <QScrollBar>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

namespace {

// Snapshots of the page go into this folder under the build directory; the last test creates it
// and saves PNG files there.
const QString PagesFolder = QString(PICTAVO_BUILD_DIR) + "/window-pages/";
// A real camera JPEG from the test data; the tests expect its size to read 227 x 149.
const std::string RealPhoto = std::string(PICTAVO_TESTDATA_DIR) + "/libjpeg-turbo/testorig.jpg";

// Each test gets a shown main form from TShownMainForm, with its albums model and desktop object,
// plus a temporary folder for the photos it writes.
class AlbumsPage : public ::testing::Test, protected TShownMainForm {
protected:
    // The pointer is moved away first so that no widget starts under it, and the folder must exist
    // before any photo is written into it.
    void SetUp() override
    {
        MovePointerAway();
        ASSERT_TRUE(folder.isValid());
    }

    // A photo of one colour in the test's folder.
    std::string Photo(const std::string& name, int width = 40, int height = 30, uint8_t shade = 90)
    {
        // Photos are written into the test's folder so they are removed with it; the name is taken
        // relative to that folder.
        const std::string file = folder.filePath(QString::fromStdString(name)).toStdString();
        WriteSolidJpeg(file, width, height, shade, 120, 160);
        return file;
    }

    // Adds photos through the button, the dialog answering with files.
    void AddPhotos(const std::vector<std::string>& files)
    {
        // The answer is set before the click because the button opens the picture dialog at once
        // and takes this list as the chosen files; an empty list acts as a cancelled dialog.
        desktop->picturesAnswer = files;
        QTest::mouseClick(form.AlbumsPage->pnl2_btnAddPhotos, Qt::LeftButton);
    }

    void AddAlbum() { QTest::mouseClick(form.AlbumsPage->pnl2_btnAddAlbum, Qt::LeftButton); }

    // Clicks a thumbnail, which selects it.
    static void Click(TPhotoThumbPanel* grid, int index)
    {
        // Clicks the picture widget of the cell at index, as a person would, rather than setting
        // the selection directly.
        QTest::mouseClick(grid->ThumbItems().Items(index).Image(), Qt::LeftButton);
    }

    // Enters the albums page (which creates album 1) and gives its albums
    // photosPerAlbum photos each, ending with the first album selected.
    void AlbumsWithPhotos(const std::vector<int>& photosPerAlbum)
    {
        // Entering the tab makes album 1 only when there is none, so album 0 exists already and
        // only later albums are added.
        QTest::mouseClick(form.pnl2_btnEditAlbums, Qt::LeftButton);
        for (size_t album = 0; album < photosPerAlbum.size(); ++album) {
            if (album > 0)
                AddAlbum();
            // Each album is selected before its photos are added, since adding puts them into the
            // selected album; names such as a1p0.jpg for album 1's first photo keep every file
            // distinct.
            Click(form.AlbumsPage->thumbAlbum, static_cast<int>(album));
            std::vector<std::string> files;
            for (int i = 0; i < photosPerAlbum[album]; ++i)
                files.push_back(Photo("a" + std::to_string(album) + "p" + std::to_string(i) + ".jpg"));
            // An album of zero photos skips the dialog, so pictureDialogs does not count it.
            if (!files.empty())
                AddPhotos(files);
        }
        // Ending on the first album means the test starts with its fields shown and its photos in
        // the grid.
        Click(form.AlbumsPage->thumbAlbum, 0);
    }

    // Ids of the grid's cells in display order, for comparing with the model's lists.
    std::vector<int32_t> RecordIds(TPhotoThumbPanel* grid) const
    {
        std::vector<int32_t> ids;
        for (int i = 0; i < grid->ThumbItems().Count(); ++i)
            ids.push_back(grid->ThumbItems().Items(i).RecordId);
        return ids;
    }

    // The model gives ids as decimal strings; std::stoi throws on one that is no number, which
    // fails the test.
    std::vector<int32_t> ModelIds(const TStringList& texts) const
    {
        std::vector<int32_t> ids;
        for (const std::string& text : texts)
            ids.push_back(std::stoi(text));
        return ids;
    }

    int32_t SelectedAlbumId() const
    {
        // Reads the selected cell's id; with no album SelectedIndex is -1, so this is called only
        // while an album is selected.
        return form.AlbumsPage->thumbAlbum->ThumbItems().Items(form.AlbumsPage->thumbAlbum->SelectedIndex()).RecordId;
    }

    // The photo grid holds exactly the selected album's photos, in model order.
    void ExpectPhotoGridShowsSelectedAlbum() const
    {
        // Both sides are vectors, so order is checked as well as membership.
        EXPECT_EQ(RecordIds(form.AlbumsPage->thumbImages), ModelIds(albums.GetAlbumPhotoIds(SelectedAlbumId())));
    }

    // Every thumbnail of both grids stands for a record.
    void ExpectEveryThumbnailHasARecord() const
    {
        // A thumbnail left behind by a deleted album or photo has no record, and the lookup gives
        // nullptr.
        for (int32_t id : RecordIds(form.AlbumsPage->thumbAlbum))
            EXPECT_NE(albums.FindAlbumById(id), nullptr) << "album " << id;
        for (int32_t id : RecordIds(form.AlbumsPage->thumbImages))
            EXPECT_NE(albums.FindPhotoById(id), nullptr) << "photo " << id;
    }

    QTemporaryDir folder;
};

// Entering makes "Album 1", titled Untitled with 0 photos; leaving for the build tab and coming
// back must not add a second album, in the grid or in the model.
TEST_F(AlbumsPage, EnteringTheTabCreatesAndSelectsOneAlbumOnlyWhenThereIsNone)
{
    QTest::mouseClick(form.pnl2_btnEditAlbums, Qt::LeftButton);
    ASSERT_EQ(form.AlbumsPage->thumbAlbum->ThumbItems().Count(), 1);
    EXPECT_EQ(form.AlbumsPage->thumbAlbum->SelectedIndex(), 0);
    EXPECT_EQ(form.AlbumsPage->thumbAlbum->ThumbItems().Items(0).Comment(), "Album 1");
    EXPECT_EQ(form.AlbumsPage->thumbAlbum->ThumbItems().Items(0).FileName(), ApplicationFolder() + "rc/new_album.jpg");
    EXPECT_EQ(form.AlbumsPage->pnl2_album_title->text(), "Untitled");
    EXPECT_EQ(form.AlbumsPage->pnl2_album_amount->text(), "0");

    QTest::mouseClick(form.pnl3_btnBuild, Qt::LeftButton);
    QTest::mouseClick(form.pnl2_btnEditAlbums, Qt::LeftButton);
    EXPECT_EQ(form.AlbumsPage->thumbAlbum->ThumbItems().Count(), 1);
    EXPECT_EQ(albums.GetAlbumIds().size(), 1u);
}

// The title typed into album 1 stays in the field and out of album 2, which gets id 2, the default
// title and the picture new_album2.jpg.
TEST_F(AlbumsPage, AddAlbumAppendsWithoutChangingTheSelectionOrTheFields)
{
    QTest::mouseClick(form.pnl2_btnEditAlbums, Qt::LeftButton);
    form.AlbumsPage->pnl2_album_title->setText("Typed");
    AddAlbum();
    ASSERT_EQ(form.AlbumsPage->thumbAlbum->ThumbItems().Count(), 2);
    const TThumbItem& added = form.AlbumsPage->thumbAlbum->ThumbItems().Items(1);
    EXPECT_EQ(added.Comment(), "Album 2");
    EXPECT_EQ(added.RecordId, 2);
    EXPECT_EQ(added.FileName(), ApplicationFolder() + "rc/new_album2.jpg");
    EXPECT_FALSE(added.Image()->picture().isNull());
    EXPECT_EQ(form.AlbumsPage->thumbAlbum->SelectedIndex(), 0);
    EXPECT_EQ(form.AlbumsPage->pnl2_album_title->text(), "Typed");
    EXPECT_EQ(albums.FindAlbumById(2)->Title, "Untitled");
}

TEST_F(AlbumsPage, AddingPhotosWithNoAlbumCreatesOneAndShowsTheLastPhotoAdded)
{
    // Two written photos and the real one; the last added, RealPhoto at index 2, ends selected, so
    // its 227 x 149 size and its file size in whole kilobytes are shown.
    const std::vector<std::string> files{Photo("one.jpg", 400, 300), Photo("two.jpg", 640, 480), RealPhoto};
    AddPhotos(files);

    EXPECT_EQ(desktop->pictureDialogs, 1);
    ASSERT_EQ(form.AlbumsPage->thumbAlbum->ThumbItems().Count(), 1);
    EXPECT_EQ(form.AlbumsPage->thumbAlbum->SelectedIndex(), 0);
    EXPECT_EQ(albums.GetAlbumPhotoFiles(SelectedAlbumId()), files);
    ExpectPhotoGridShowsSelectedAlbum();
    EXPECT_EQ(form.AlbumsPage->thumbImages->SelectedIndex(), 2);
    EXPECT_TRUE(form.AlbumsPage->ShowPhotoInfo);
    EXPECT_FALSE(form.pnl2_ProgAddPhotos->isVisible());
    // After the add the progress bar is hidden again but keeps the file count, 3, as its maximum.
    EXPECT_EQ(form.pnl2_ProgAddPhotos->maximum(), 3);
    EXPECT_EQ(form.lblStatusBar->text(), "3 photo(s) total.");
    EXPECT_EQ(form.AlbumsPage->pnl2_photo_imagesize->text(), "227 x 149");
    EXPECT_EQ(form.AlbumsPage->pnl2_photo_filesize->text(),
              QString::number(std::filesystem::file_size(RealPhoto) / 1024) + " KB");
    EXPECT_TRUE(form.AlbumsPage->thumbImages->isVisibleTo(form.AlbumsPage->pnl2_ScrollBoxPhotos));
    EXPECT_FALSE(form.AlbumsPage->pnl2_hint_addImage->isVisibleTo(form.AlbumsPage->pnl2_ScrollBoxPhotos));

    // The grid and the preview keep pictures of the size they show.
    const QSize cell = form.AlbumsPage->thumbImages->ThumbItems().PictureSize();
    // Each cell keeps a picture no larger than the cell in either dimension, even for the 640 x
    // 480 source.
    for (int i = 0; i < 3; ++i) {
        const QSize kept = form.AlbumsPage->thumbImages->ThumbItems().Items(i).Image()->picture().size();
        EXPECT_TRUE(kept.width() <= cell.width() && kept.height() <= cell.height()) << i;
    }
    Click(form.AlbumsPage->thumbImages, 1);
    EXPECT_EQ(form.AlbumsPage->pnl2_photo_imagesize->text(), "640 x 480");
    const QSize preview = form.AlbumsPage->pnl2_img_preview->picture().size();
    // The preview of the 640 x 480 photo must be scaled to fit within 276 x 223.
    EXPECT_TRUE(preview.width() <= 276 && preview.height() <= 223) << preview.width() << "x" << preview.height();
}

TEST_F(AlbumsPage, CancellingThePictureDialogStillCreatesAndSelectsTheAlbum)
{
    // An empty answer is a cancelled dialog; the album is still made and selected, while the photo
    // grid stays empty and the progress bar hidden.
    AddPhotos({});
    ASSERT_EQ(form.AlbumsPage->thumbAlbum->ThumbItems().Count(), 1);
    EXPECT_EQ(form.AlbumsPage->thumbAlbum->SelectedIndex(), 0);
    EXPECT_EQ(form.AlbumsPage->thumbImages->ThumbItems().Count(), 0);
    EXPECT_FALSE(form.pnl2_ProgAddPhotos->isVisible());
}

// A damaged second picture of three once ended the adding without a word
// about the third, which was left out.
TEST_F(AlbumsPage, PicturesThatFailAreLeftOutAndNamedWhileTheOthersAreAdded)
{
    // Four files: a good one, one that is no JPEG, a good one after it and one never written. Both
    // bad ones must be named in one message while both good ones are added.
    QTest::mouseClick(form.pnl2_btnEditAlbums, Qt::LeftButton);
    const std::string broken = folder.filePath("broken.jpg").toStdString();
    WriteFileBytes(broken, {'n', 'o', 't', ' ', 'a', ' ', 'j', 'p', 'e', 'g'});
    const std::string missing = folder.filePath("gone.jpg").toStdString();
    const std::string first = Photo("first.jpg");
    const std::string after = Photo("after.jpg");
    desktop->picturesAnswer = {first, broken, after, missing};

    // actAddPhotosExecute is called directly, not through a click, so that the EAppError it throws
    // reaches ErrorOf.
    const std::string message = ErrorOf([&] { form.AlbumsPage->actAddPhotosExecute(); });
    EXPECT_THAT(message, ::testing::StartsWith("These files were not added:\n"));
    EXPECT_THAT(message, ::testing::HasSubstr("\"" + broken + "\""));
    EXPECT_THAT(message, ::testing::HasSubstr("\"" + missing + "\""));
    // The good file after the broken one must be missing from the message, since failures are
    // counted per file.
    EXPECT_THAT(message, ::testing::Not(::testing::HasSubstr(after)));
    EXPECT_FALSE(form.pnl2_ProgAddPhotos->isVisible());
    EXPECT_EQ(albums.GetPhotoFiles(), (std::vector<std::string>{first, after}));
    ExpectPhotoGridShowsSelectedAlbum();
    // Index 1 is after.jpg, the last file that was added.
    EXPECT_EQ(form.AlbumsPage->thumbImages->SelectedIndex(), 1);
    EXPECT_EQ(form.lblStatusBar->text(), "2 photo(s) total.");
}

// A photo's own caption becomes its title; damaged metadata costs only that.
TEST_F(AlbumsPage, AnAddedPhotoIsTitledWithTheCaptionItCarries)
{
    // WriteXmpTitle puts the caption into XMP dc.title; InsertApp1 gives the other photo an EXIF
    // ImageDescription whose length and offset point far past its block.
    const std::string titled = Photo("titled.jpg");
    WriteXmpTitle(titled, "Lighthouse at dusk");
    const std::string damaged = Photo("damaged.jpg");
    InsertApp1(damaged, ExifDescriptionPastTheEnd());
    // The damaged photo comes first, so if its metadata stopped the add, the titled one would be
    // lost as well.
    AddPhotos({damaged, titled});

    ASSERT_EQ(albums.GetPhotoFiles(), (std::vector<std::string>{damaged, titled}));
    const std::vector<int32_t> ids = ModelIds(albums.GetPhotoIds());
    EXPECT_EQ(albums.FindPhotoById(ids[0])->Title, "");
    EXPECT_EQ(albums.FindPhotoById(ids[1])->Title, "Lighthouse at dusk");
    EXPECT_EQ(form.AlbumsPage->thumbImages->SelectedIndex(), 1);
    EXPECT_EQ(form.AlbumsPage->pnl2_photo_title->text(), "Lighthouse at dusk");
    // Showing the damaged photo's empty title and moving away must not write that empty title over
    // the other photo's caption.
    Click(form.AlbumsPage->thumbImages, 0);
    EXPECT_EQ(form.AlbumsPage->pnl2_photo_title->text(), "");
    EXPECT_EQ(albums.FindPhotoById(ids[1])->Title, "Lighthouse at dusk");
}

TEST_F(AlbumsPage, TheAmountFollowsTheModelOnlyWhenTheAlbumIsSelected)
{
    // Album 1 gets three photos, album 2 none, and album 1 ends selected.
    AlbumsWithPhotos({3, 0});
    EXPECT_EQ(form.AlbumsPage->pnl2_album_amount->text(), "3");
    // Adding two more photos to the selected album leaves both the field and the stored PhotoCount
    // at 3; only selecting album 1 again reads 3 + 2 = 5.
    AddPhotos({Photo("x.jpg"), Photo("y.jpg")});
    EXPECT_EQ(form.AlbumsPage->pnl2_album_amount->text(), "3");
    EXPECT_EQ(albums.FindAlbumById(1)->PhotoCount, 3) << "the shown value is what is stored";

    Click(form.AlbumsPage->thumbAlbum, 1);
    Click(form.AlbumsPage->thumbAlbum, 0);
    EXPECT_EQ(form.AlbumsPage->pnl2_album_amount->text(), "5");
}

TEST_F(AlbumsPage, DeletingAnAlbumShowsTheOneBeforeItWithItsPhotos)
{
    // Deleting index 2 of three selects index 1, and deleting index 1 selects index 0: the album
    // before the deleted one.
    struct TCase {
        int deleted;
        int selectedAfter;
    };
    for (const TCase& c : {TCase{2, 1}, TCase{1, 0}}) {
        // Each case needs its own form with three albums, because the earlier case deleted one.
        TShownMainForm fresh;
        TMainForm& window = fresh.form;
        QTest::mouseClick(window.pnl2_btnEditAlbums, Qt::LeftButton);
        for (int album = 0; album < 3; ++album) {
            if (album > 0)
                QTest::mouseClick(window.AlbumsPage->pnl2_btnAddAlbum, Qt::LeftButton);
            Click(window.AlbumsPage->thumbAlbum, album);
            // Each title is typed while its album is selected and stored when the selection moves
            // on, so "Album title N" ties each title to its place.
            window.AlbumsPage->pnl2_album_title->setText(QString("Album title %1").arg(album));
            fresh.desktop->picturesAnswer = {Photo("d" + std::to_string(album) + ".jpg"),
                                             Photo("e" + std::to_string(album) + ".jpg")};
            QTest::mouseClick(window.AlbumsPage->pnl2_btnAddPhotos, Qt::LeftButton);
        }
        Click(window.AlbumsPage->thumbAlbum, c.deleted);
        // The id is read before the delete, since the cell goes with the album.
        const int32_t deletedId = window.AlbumsPage->thumbAlbum->ThumbItems().Items(c.deleted).RecordId;
        QTest::mouseClick(window.AlbumsPage->pnl2_btnDeleteAlbum, Qt::LeftButton);

        EXPECT_EQ(window.AlbumsPage->thumbAlbum->ThumbItems().Count(), 2) << c.deleted;
        EXPECT_EQ(window.AlbumsPage->thumbAlbum->SelectedIndex(), c.selectedAfter);
        EXPECT_EQ(fresh.albums.FindAlbumById(deletedId), nullptr);
        // The deleted album's photo links are gone from the model as well.
        EXPECT_TRUE(fresh.albums.GetAlbumPhotoIds(deletedId).empty());
        const int32_t shownId = window.AlbumsPage->thumbAlbum->ThumbItems().Items(c.selectedAfter).RecordId;
        EXPECT_EQ(window.AlbumsPage->pnl2_album_title->text(), QString("Album title %1").arg(c.selectedAfter));
        EXPECT_EQ(fresh.albums.FindAlbumById(shownId)->Title, QString("Album title %1").arg(c.selectedAfter).toStdString());
        std::vector<int32_t> shown;
        for (int i = 0; i < window.AlbumsPage->thumbImages->ThumbItems().Count(); ++i)
            shown.push_back(window.AlbumsPage->thumbImages->ThumbItems().Items(i).RecordId);
        EXPECT_EQ(shown, ModelIds(fresh.albums.GetAlbumPhotoIds(shownId)));
        EXPECT_EQ(window.AlbumsPage->thumbImages->SelectedIndex(), 0);
    }
}

// Album 1 is deleted with edited fields; album 2 moves to index 0 and must show its own stored
// values, not "Going" and "Gone soon".
TEST_F(AlbumsPage, DeletingTheFirstAlbumShowsTheNextWithoutWritingTheDeletedFieldsIntoIt)
{
    AlbumsWithPhotos({1, 2, 0});
    form.AlbumsPage->pnl2_album_title->setText("Going");
    form.AlbumsPage->pnl2_album_desc->setPlainText("Gone soon");
    QTest::mouseClick(form.AlbumsPage->pnl2_btnDeleteAlbum, Qt::LeftButton);

    ASSERT_EQ(form.AlbumsPage->thumbAlbum->ThumbItems().Count(), 2);
    EXPECT_EQ(form.AlbumsPage->thumbAlbum->SelectedIndex(), 0);
    EXPECT_EQ(SelectedAlbumId(), 2);
    EXPECT_EQ(albums.FindAlbumById(2)->Title, "Untitled");
    EXPECT_EQ(albums.FindAlbumById(2)->Description, "");
    EXPECT_EQ(form.AlbumsPage->pnl2_album_title->text(), "Untitled");
    EXPECT_EQ(form.AlbumsPage->pnl2_album_amount->text(), "2");
    ExpectPhotoGridShowsSelectedAlbum();
    // The cell now first takes the picture name new_album.jpg, so the name follows the place, not
    // the album; album 2 was given new_album2.jpg when it was added.
    EXPECT_EQ(form.AlbumsPage->thumbAlbum->ThumbItems().Items(0).FileName(), ApplicationFolder() + "rc/new_album.jpg");

    // A later selection change stores what the page shows, the album now first.
    Click(form.AlbumsPage->thumbAlbum, 1);
    EXPECT_EQ(albums.FindAlbumById(2)->Title, "Untitled");
}

TEST_F(AlbumsPage, DeletingTheOnlyAlbumLeavesNoPhotoThumbnailBehind)
{
    // Deleting the only album while its second photo is selected must empty both grids and the
    // photo records and turn the page back to the album fields.
    AlbumsWithPhotos({2});
    Click(form.AlbumsPage->thumbImages, 1);
    QTest::mouseClick(form.AlbumsPage->pnl2_btnDeleteAlbum, Qt::LeftButton);

    EXPECT_EQ(form.AlbumsPage->thumbAlbum->ThumbItems().Count(), 0);
    EXPECT_EQ(form.AlbumsPage->thumbImages->ThumbItems().Count(), 0);
    EXPECT_TRUE(albums.GetPhotoIds().empty());
    EXPECT_FALSE(form.AlbumsPage->ShowPhotoInfo);
    EXPECT_TRUE(form.AlbumsPage->pnl2_album_title->isVisible());
    EXPECT_EQ(form.AlbumsPage->pnl2_album_title->text(), "");

    // Adding photos afterwards starts a new album with none of the old fields.
    AddPhotos({Photo("new.jpg")});
    // The new album's title comes from the default, not from the empty field left behind.
    EXPECT_EQ(albums.FindAlbumById(SelectedAlbumId())->Title, "Untitled");
    ExpectEveryThumbnailHasARecord();
}

// After a photo was selected, an album without photos showed the old
// selection mark in an empty grid and no hint, and the status line kept the
// count of the album shown before.
TEST_F(AlbumsPage, AnAlbumWithoutPhotosShowsTheHintAndItsOwnCount)
{
    // Counts the pixels in a 100 x 100 square at the top left of the photo box that differ from
    // the grid's background, and checks on the way whether the add-photos hint is drawn. Zero
    // means no cell and no selection mark show there.
    const auto photoBoxShows = [&](bool hint) {
        const QImage page = form.grab().toImage();
        EXPECT_EQ(ShowsSkinPicture(page, form.AlbumsPage->pnl2_hint_addImage, "hint_add_image"), hint);
        // The top left of the box, where the first cell and its mark lie, shows the box's colour.
        const QImage box = page.copy(QRect(WindowDesign::PhotoBox.topLeft(), QSize(100, 100)));
        const QRgb background = QColor(WindowDesign::PhotoGrid.BackColor).rgb();
        int other = 0;
        for (int y = 0; y < box.height(); ++y)
            for (int x = 0; x < box.width(); ++x)
                other += box.pixel(x, y) != background;
        return other;
    };
    AlbumsWithPhotos({3, 0});
    // The third photo is selected, so a selection mark left over would still show after switching
    // albums.
    Click(form.AlbumsPage->thumbImages, 2);
    EXPECT_GT(photoBoxShows(false), 0);
    EXPECT_EQ(form.lblStatusBar->text(), "3 photo(s) total.");

    Click(form.AlbumsPage->thumbAlbum, 1);
    EXPECT_EQ(photoBoxShows(true), 0);
    EXPECT_EQ(form.lblStatusBar->text(), "0 photo(s) total.");

    Click(form.AlbumsPage->thumbAlbum, 0);
    EXPECT_GT(photoBoxShows(false), 0);
    EXPECT_EQ(form.lblStatusBar->text(), "3 photo(s) total.");

    // Deleting both albums leaves the hint too.
    QTest::mouseClick(form.AlbumsPage->pnl2_btnDeleteAlbum, Qt::LeftButton);
    QTest::mouseClick(form.AlbumsPage->pnl2_btnDeleteAlbum, Qt::LeftButton);
    ASSERT_EQ(form.AlbumsPage->thumbAlbum->ThumbItems().Count(), 0);
    EXPECT_EQ(photoBoxShows(true), 0);
    EXPECT_EQ(form.lblStatusBar->text(), "0 photo(s) total.");
}

TEST_F(AlbumsPage, DeletingPhotosShowsTheRightPhotoAndNeverKeepsADeletedOne)
{
    // The four photos get the titles "Photo title 0" to "Photo title 3", each typed while its
    // photo is selected and stored as the selection moves on.
    AlbumsWithPhotos({4});
    const std::vector<int32_t> ids = RecordIds(form.AlbumsPage->thumbImages);
    for (int i = 0; i < 4; ++i) {
        Click(form.AlbumsPage->thumbImages, i);
        form.AlbumsPage->pnl2_photo_title->setText(QString("Photo title %1").arg(i));
    }
    Click(form.AlbumsPage->thumbImages, 2);

    // The selected third photo: the second is selected and shown.
    QTest::mouseClick(form.AlbumsPage->pnl2_btnDeletePhotos, Qt::LeftButton);
    // After index 2 is deleted, the selection moves back to index 1 and that photo's stored title
    // is shown.
    EXPECT_EQ(albums.FindPhotoById(ids[2]), nullptr);
    EXPECT_EQ(form.AlbumsPage->thumbImages->SelectedIndex(), 1);
    EXPECT_EQ(form.AlbumsPage->pnl2_photo_title->text(), "Photo title 1");
    EXPECT_EQ(RecordIds(form.AlbumsPage->thumbImages), (std::vector<int32_t>{ids[0], ids[1], ids[3]}));

    // The selected first photo: the one that moves up is shown, its title untouched.
    Click(form.AlbumsPage->thumbImages, 0);
    form.AlbumsPage->pnl2_photo_title->setText("Typed into the first");
    // The first photo is deleted with a typed title. The photo that moves up to index 0 shows its
    // own title, and clicking away later must not store "Typed into the first" in it.
    QTest::mouseClick(form.AlbumsPage->pnl2_btnDeletePhotos, Qt::LeftButton);
    EXPECT_EQ(form.AlbumsPage->thumbImages->SelectedIndex(), 0);
    EXPECT_EQ(form.AlbumsPage->pnl2_photo_title->text(), "Photo title 1");
    Click(form.AlbumsPage->thumbImages, 1);
    EXPECT_EQ(albums.FindPhotoById(ids[1])->Title, "Photo title 1");

    // The last two: the album's fields come back.
    QTest::mouseClick(form.AlbumsPage->pnl2_btnDeletePhotos, Qt::LeftButton);
    QTest::mouseClick(form.AlbumsPage->pnl2_btnDeletePhotos, Qt::LeftButton);
    EXPECT_EQ(form.AlbumsPage->thumbImages->ThumbItems().Count(), 0);
    EXPECT_TRUE(albums.GetPhotoIds().empty());
    EXPECT_FALSE(form.AlbumsPage->ShowPhotoInfo);
    // A delete with no photo left must change nothing.
    QTest::mouseClick(form.AlbumsPage->pnl2_btnDeletePhotos, Qt::LeftButton);
    EXPECT_EQ(form.AlbumsPage->thumbImages->ThumbItems().Count(), 0);
}

TEST_F(AlbumsPage, SwitchingAlbumsKeepsEachPhotoTitleWithItsOwnPhoto)
{
    // Two albums of two photos each; their ids are read from the model before any title is typed.
    AlbumsWithPhotos({2, 2});
    const std::vector<int32_t> first = ModelIds(albums.GetAlbumPhotoIds(1));
    const std::vector<int32_t> second = ModelIds(albums.GetAlbumPhotoIds(2));
    Click(form.AlbumsPage->thumbImages, 1);
    form.AlbumsPage->pnl2_photo_title->setText("Second photo of album 1");

    // Switching albums stores the typed title in album 1's second photo, not in album 2's newly
    // selected photo, and the field then shows that photo's empty title.
    Click(form.AlbumsPage->thumbAlbum, 1);
    EXPECT_EQ(albums.FindPhotoById(first[1])->Title, "Second photo of album 1");
    for (int32_t id : second)
        EXPECT_EQ(albums.FindPhotoById(id)->Title, "") << id;
    EXPECT_EQ(form.AlbumsPage->pnl2_photo_title->text(), "");
    Click(form.AlbumsPage->thumbImages, 1);
    // Going back with album 2's second photo selected must carry the title neither there nor into
    // album 1's first photo.
    Click(form.AlbumsPage->thumbAlbum, 0);
    for (int32_t id : second)
        EXPECT_EQ(albums.FindPhotoById(id)->Title, "") << id;
    EXPECT_EQ(albums.FindPhotoById(first[0])->Title, "");
}

TEST_F(AlbumsPage, TheFileSizeIsShownInWholeKilobytes)
{
    AlbumsWithPhotos({0});
    const std::string small = Photo("small.jpg", 8, 8);
    const size_t jpegLength = ReadFileBytes(small).size();
    // Padding to 1000, 2048 and 2047 bytes gives 0, 2 and 1 KB, because the size is divided by
    // 1024 and rounded down.
    for (size_t length : {size_t{1000}, size_t{2048}, size_t{2047}}) {
        // Each padded length must exceed the JPEG, so resize only appends zeros.
        ASSERT_LT(jpegLength, length);
        std::vector<unsigned char> bytes = ReadFileBytes(small);
        bytes.resize(length, 0);
        const std::string file = folder.filePath(QString("padded%1.jpg").arg(length)).toStdString();
        WriteFileBytes(file, bytes);
        AddPhotos({file});
        EXPECT_EQ(form.AlbumsPage->pnl2_photo_filesize->text(), QString::number(length / 1024) + " KB") << length;
    }
}

// The size is read without opening the photo at all, so a photo the user may
// not write (a camera card, a CD, a shared folder) is shown like any other.
// As root a read-only file still opens for writing, so the file system's own
// account of how the file was opened tells whether it was asked for writing.
TEST_F(AlbumsPage, AReadOnlyPhotoIsShownAndNeverOpenedForWriting)
{
    const std::string photo = Photo("readonly.jpg", 300, 200);
    // 0444 lets everyone read the file and no one write it.
    ASSERT_EQ(::chmod(photo.c_str(), 0444), 0);
    AlbumsWithPhotos({1});
    AddPhotos({photo});

    // inotify reports opens and writes on the photo; IN_NONBLOCK lets the read loop end once the
    // queue is empty instead of waiting.
    const int watcher = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(watcher, 0);
    ASSERT_GE(inotify_add_watch(watcher, photo.c_str(), IN_OPEN | IN_CLOSE_WRITE | IN_MODIFY), 0);
    // Clicking the first photo and then the read-only second one makes the page show it again
    // while it is watched.
    Click(form.AlbumsPage->thumbImages, 0);
    Click(form.AlbumsPage->thumbImages, 1);
    // FileSizeOf must agree with the file system's size for the read-only file.
    EXPECT_EQ(FileSizeOf(photo), std::filesystem::file_size(photo));

    alignas(inotify_event) char buffer[4096];
    int opened = 0;
    int written = 0;
    ssize_t length;
    // Events vary in length: each inotify_event header is followed by len bytes of name, so the
    // cursor steps over both.
    while ((length = ::read(watcher, buffer, sizeof buffer)) > 0)
        for (char* at = buffer; at < buffer + length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            // Opens are counted as well as writes, so that an empty result shows the watch saw the
            // reading and no writing.
            opened += (event->mask & IN_OPEN) != 0;
            written += (event->mask & (IN_CLOSE_WRITE | IN_MODIFY)) != 0;
            at += sizeof(inotify_event) + event->len;
        }
    ::close(watcher);
    EXPECT_GT(opened, 0) << "the preview reads the photo";
    EXPECT_EQ(written, 0);
    EXPECT_EQ(form.AlbumsPage->pnl2_photo_imagesize->text(), "300 x 200");
    EXPECT_TRUE(form.AlbumsPage->ShowPhotoInfo);
}

TEST_F(AlbumsPage, AMissingPhotoReportsFileNotFoundNamingItAndLeavesTheGroupAsItWas)
{
    AlbumsWithPhotos({2});
    Click(form.AlbumsPage->thumbImages, 1);
    form.AlbumsPage->pnl2_photo_title->setText("kept");
    // Clicking the album stores the photo title and brings back the album fields, with the first
    // photo selected.
    Click(form.AlbumsPage->thumbAlbum, 0); // back to the album fields, the first photo selected
    const QString sizeShown = form.AlbumsPage->pnl2_photo_filesize->text();
    // The second photo's file is removed, so selecting it fails.
    std::filesystem::remove(form.AlbumsPage->thumbImages->ThumbItems().Items(1).FileName());

    try {
        // SetSelectedIndex is called directly so its EAppError reaches this try block.
        form.AlbumsPage->thumbImages->SetSelectedIndex(1);
        ADD_FAILURE() << "no error";
    } catch (const EAppError& error) {
        EXPECT_EQ(error.what(), "File not found (file \"" + form.AlbumsPage->thumbImages->ThumbItems().Items(1).FileName() + "\")");
    }
    // After the failure the fields still show the earlier group: the kept title, the album
    // "Untitled" and the old file size, and the page stays on the album information.
    EXPECT_EQ(form.AlbumsPage->pnl2_photo_title->text(), "kept");
    EXPECT_EQ(form.AlbumsPage->pnl2_photo_album->text(), "Untitled");
    EXPECT_EQ(form.AlbumsPage->pnl2_photo_filesize->text(), sizeShown);
    EXPECT_FALSE(form.AlbumsPage->ShowPhotoInfo);
}

// A photo whose file went missing once emptied the whole grid of its album
// behind an error; now it keeps a cell with a placeholder.
TEST_F(AlbumsPage, APhotoThatCannotBeReadKeepsAPlaceholderCellThatCanBeDeleted)
{
    // Album 1 has four photos and album 2 one; the file of album 1's third photo is removed.
    AlbumsWithPhotos({4, 1});
    const std::string gone = form.AlbumsPage->thumbImages->ThumbItems().Items(2).FileName();
    std::filesystem::remove(gone);

    // Switching to album 2 and back rebuilds album 1's grid from its files, one of which is now
    // missing.
    Click(form.AlbumsPage->thumbAlbum, 1);
    EXPECT_EQ(ErrorOf([&] { Click(form.AlbumsPage->thumbAlbum, 0); }), "(no error)");
    TThumbItems& items = form.AlbumsPage->thumbImages->ThumbItems();
    ASSERT_EQ(items.Count(), 4);
    for (int i = 0; i < items.Count(); ++i)
        EXPECT_EQ(items.Items(i).PictureMissing(), i == 2) << i;
    EXPECT_EQ(items.Items(2).FileName(), gone);
    // The status line counts the unreadable cell apart from the total.
    EXPECT_EQ(form.lblStatusBar->text(), "4 photo(s) total. 1 cannot be read.");

    // Selected, it shows the placeholder and says why, naming the file.
    EXPECT_EQ(ErrorOf([&] { Click(form.AlbumsPage->thumbImages, 2); }), "(no error)");
    EXPECT_TRUE(form.AlbumsPage->ShowPhotoInfo);
    EXPECT_EQ(form.AlbumsPage->pnl2_photo_filesize->text(), "");
    EXPECT_FALSE(form.AlbumsPage->pnl2_img_preview->picture().isNull());
    EXPECT_EQ(form.lblStatusBar->text().toStdString(), "File not found (file \"" + gone + "\")");

    // Deleting the placeholder removes its record, and the status line goes back to a plain count
    // of 3.
    QTest::mouseClick(form.AlbumsPage->pnl2_btnDeletePhotos, Qt::LeftButton);
    EXPECT_EQ(items.Count(), 3);
    EXPECT_EQ(form.lblStatusBar->text(), "3 photo(s) total.");
    const TStringList files = albums.GetPhotoFiles();
    EXPECT_EQ(std::count(files.begin(), files.end(), gone), 0);
    ExpectPhotoGridShowsSelectedAlbum();
}

// After scrolling a large album down, a small album looked empty until
// scrolled back up.
TEST_F(AlbumsPage, AChangeOfAlbumShowsTheSelectedPhotoInItsBox)
{
    // Album 1 has 30 photos, enough to scroll, and album 2 has 3.
    AlbumsWithPhotos({30, 3});
    QScrollArea* box = form.AlbumsPage->pnl2_ScrollBoxPhotos;
    // True when the selected cell lies wholly inside the box's viewport, mapped from the cell's
    // own top-left corner.
    const auto selectedCellInView = [&] {
        TPhotoThumbPanel* grid = form.AlbumsPage->thumbImages;
        const QWidget* cell = grid->ThumbItems().Items(grid->SelectedIndex()).Image();
        const QRect shown(cell->mapTo(box->viewport(), QPoint(0, 0)), cell->size());
        return box->viewport()->rect().contains(shown);
    };
    Click(form.AlbumsPage->thumbImages, 29);
    box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
    // A box that cannot scroll would prove nothing, so the test stops here.
    ASSERT_GT(box->verticalScrollBar()->value(), 0);

    Click(form.AlbumsPage->thumbAlbum, 1);
    EXPECT_TRUE(selectedCellInView());
    box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
    // Coming back to album 1 selects its first photo, so the box must scroll up again to show it.
    Click(form.AlbumsPage->thumbAlbum, 0);
    EXPECT_EQ(form.AlbumsPage->thumbImages->SelectedIndex(), 0);
    EXPECT_TRUE(selectedCellInView());
}

TEST_F(AlbumsPage, TheCalendarFillsTheDateFieldAndEveryPageChangeHidesIt)
{
    QTest::mouseClick(form.pnl2_btnEditAlbums, Qt::LeftButton);
    QTest::mouseClick(form.AlbumsPage->pnl2_album_calender, Qt::LeftButton);
    EXPECT_TRUE(form.AlbumsPage->MonthCalendar1()->isVisible());
    // The field is compared with the system locale's short date format, so the test holds in any
    // locale.
    const QDate date(2007, 3, 14);
    // Emitting clicked has the same effect as a click on that day.
    emit form.AlbumsPage->MonthCalendar1()->clicked(date);
    EXPECT_FALSE(form.AlbumsPage->MonthCalendar1()->isVisible());
    EXPECT_EQ(form.AlbumsPage->pnl2_album_date->text(), QLocale::system().toString(date, QLocale::ShortFormat));

    QTest::mouseClick(form.AlbumsPage->pnl2_album_calender, Qt::LeftButton);
    // The calendar is left open and the albums tab is clicked again, which must hide it.
    QTest::mouseClick(form.pnl2_btnEditAlbums, Qt::LeftButton);
    EXPECT_FALSE(form.AlbumsPage->MonthCalendar1()->isVisible());
}

TEST_F(AlbumsPage, DoubleClicksOpenThePictureDialogOnce)
{
    AlbumsWithPhotos({1, 0});
    // An empty answer makes each opened dialog a cancelled one, so only the dialog count changes.
    desktop->picturesAnswer.clear();
    const int before = desktop->pictureDialogs;

    // A click and then a double click on the second album open the dialog once and keep that album
    // selected.
    QTest::mouseClick(form.AlbumsPage->thumbAlbum->ThumbItems().Items(1).Image(), Qt::LeftButton);
    QTest::mouseDClick(form.AlbumsPage->thumbAlbum->ThumbItems().Items(1).Image(), Qt::LeftButton);
    EXPECT_EQ(desktop->pictureDialogs, before + 1);
    EXPECT_EQ(form.AlbumsPage->thumbAlbum->SelectedIndex(), 1);

    Click(form.AlbumsPage->thumbAlbum, 0);
    QTest::mouseDClick(form.AlbumsPage->thumbImages->ThumbItems().Items(0).Image(), Qt::LeftButton);
    EXPECT_EQ(desktop->pictureDialogs, before + 2);
    // A double click on the box's viewport itself, not on a cell, opens the dialog too.
    QTest::mouseDClick(form.AlbumsPage->pnl2_ScrollBoxPhotos->viewport(), Qt::LeftButton, {}, QPoint(440, 225));
    EXPECT_EQ(desktop->pictureDialogs, before + 3);
}

TEST_F(AlbumsPage, SavingRightAfterTypingStoresTheAlbumTitleButNotThePhotoTitle)
{
    AlbumsWithPhotos({1});
    Click(form.AlbumsPage->thumbImages, 0);
    // The photo title is typed and then stored by clicking the album, which also brings back the
    // album fields.
    form.AlbumsPage->pnl2_photo_title->setText("stored by the album change");
    Click(form.AlbumsPage->thumbAlbum, 0);
    form.AlbumsPage->pnl2_album_title->setText("Holidays");
    desktop->projectAnswer = folder.filePath("typed.pvj").toStdString();
    // MouseEffectImage7 saves to desktop->projectAnswer; the folder offered to the save dialog is
    // recorded in projectFolders.
    QTest::mouseClick(form.MouseEffectImage7, Qt::LeftButton);

    EXPECT_EQ(desktop->projectFolders, std::vector<std::string>{ApplicationFolder() + "projects/"});
    TAlbumManager loaded;
    TBuildSettings settings;
    // Loading into a new TAlbumManager reads the file back; the album title typed just before
    // saving is in it, so saving takes the shown album fields.
    LoadProjectFile(desktop->projectAnswer, loaded, settings);
    EXPECT_EQ(loaded.FindAlbumById(1)->Title, "Holidays");
    EXPECT_EQ(loaded.FindPhotoById(1)->Title, "stored by the album change");

    // The photo is selected without moving the album selection, so the title typed next is not
    // stored by the save.
    form.AlbumsPage->thumbImages->SetSelectedIndex(0);
    form.AlbumsPage->pnl2_photo_title->setText("not stored");
    QTest::mouseClick(form.MouseEffectImage7, Qt::LeftButton);
    TAlbumManager again;
    LoadProjectFile(desktop->projectAnswer, again, settings);
    EXPECT_EQ(again.FindPhotoById(1)->Title, "stored by the album change");

    desktop->projectAnswer.clear();
    // An empty answer is a cancelled save dialog.
    QTest::mouseClick(form.MouseEffectImage7, Qt::LeftButton); // cancelled: nothing happens
}

TEST_F(AlbumsPage, ASavedProjectLoadsBackIntoBothGridsWithTheFirstAlbumSelected)
{
    // Three albums of 2, 3 and 1 photos; the second album's title and two-line description are
    // stored when album 1 is clicked.
    AlbumsWithPhotos({2, 3, 1});
    Click(form.AlbumsPage->thumbAlbum, 1);
    form.AlbumsPage->pnl2_album_title->setText("Second");
    form.AlbumsPage->pnl2_album_desc->setPlainText("two\nlines");
    Click(form.AlbumsPage->thumbAlbum, 0);
    // Album 1's title "First" reaches the model only through the save itself.
    form.AlbumsPage->pnl2_album_title->setText("First");
    form.BuildPage->pnl3_edtAlbumTitle->setText("Gallery");
    form.BuildPage->pnl3_chkPreview->setChecked(true);
    const std::string project = folder.filePath("round.pvj").toStdString();
    desktop->projectAnswer = project;
    QTest::mouseClick(form.MouseEffectImage7, Qt::LeftButton);
    const TStringList savedFiles = albums.GetPhotoFiles();

    // A different project is open, its third album selected, its fields typed into.
    TShownMainForm other;
    TMainForm& window = other.form;
    // A second form with nine albums, the third selected and its fields edited, must lose all of
    // this on load.
    QTest::mouseClick(window.pnl2_btnEditAlbums, Qt::LeftButton);
    for (int i = 0; i < 8; ++i)
        QTest::mouseClick(window.AlbumsPage->pnl2_btnAddAlbum, Qt::LeftButton);
    Click(window.AlbumsPage->thumbAlbum, 2);
    window.AlbumsPage->pnl2_album_title->setText("Old project");
    window.AlbumsPage->pnl2_album_amount->setText("77");
    other.desktop->projectAnswer = project;
    // MouseEffectImage8 loads the project that the other form's desktop gives as the answer.
    QTest::mouseClick(window.MouseEffectImage8, Qt::LeftButton);

    ASSERT_EQ(window.AlbumsPage->thumbAlbum->ThumbItems().Count(), 3);
    EXPECT_EQ(window.AlbumsPage->thumbAlbum->SelectedIndex(), 0);
    EXPECT_EQ(window.AlbumsPage->thumbAlbum->ThumbItems().Items(0).Comment(), "First");
    EXPECT_EQ(window.AlbumsPage->thumbAlbum->ThumbItems().Items(1).Comment(), "Second");
    EXPECT_EQ(window.AlbumsPage->pnl2_album_title->text(), "First");
    // "2" is album 1's stored photo count, which replaces the typed "77".
    EXPECT_EQ(window.AlbumsPage->pnl2_album_amount->text(), "2");
    EXPECT_EQ(other.albums.FindAlbumById(2)->Description, "two\nlines");
    EXPECT_EQ(other.albums.GetPhotoFiles(), savedFiles);
    for (const std::string& id : other.albums.GetAlbumIds())
        EXPECT_NE(other.albums.FindAlbumById(std::stoi(id))->Title, "Old project");
    std::vector<int32_t> shown;
    for (int i = 0; i < window.AlbumsPage->thumbImages->ThumbItems().Count(); ++i)
        shown.push_back(window.AlbumsPage->thumbImages->ThumbItems().Items(i).RecordId);
    EXPECT_EQ(shown, ModelIds(other.albums.GetAlbumPhotoIds(window.AlbumsPage->thumbAlbum->ThumbItems().Items(0).RecordId)));
    EXPECT_EQ(window.AlbumsPage->thumbImages->SelectedIndex(), 0);
    EXPECT_FALSE(window.AlbumsPage->ShowPhotoInfo);
    EXPECT_EQ(window.BuildPage->pnl3_edtAlbumTitle->text(), "Gallery");
    EXPECT_TRUE(window.BuildPage->pnl3_chkPreview->isChecked());
    EXPECT_EQ(window.ThemesPage->CurrentThemeName, "Standard");

    // Ids handed out after the load do not collide with loaded ones.
    QTest::mouseClick(window.AlbumsPage->pnl2_btnAddAlbum, Qt::LeftButton);
    const int32_t added = window.AlbumsPage->thumbAlbum->ThumbItems().Items(3).RecordId;
    // The loaded albums have ids 1 to 3, so a newly added album must get a larger id.
    EXPECT_GT(added, 3);
}

TEST_F(AlbumsPage, AProjectWithoutAlbumsLoadsWithBothGridsEmpty)
{
    TAlbumManager empty;
    const std::string project = folder.filePath("empty.pvj").toStdString();
    // An empty model saved directly gives a project file with no albums.
    SaveProjectFile(project, empty, {"Empty", "", false});
    AlbumsWithPhotos({2});
    desktop->projectAnswer = project;
    QTest::mouseClick(form.MouseEffectImage8, Qt::LeftButton);
    EXPECT_EQ(form.AlbumsPage->thumbAlbum->ThumbItems().Count(), 0);
    EXPECT_EQ(form.AlbumsPage->thumbImages->ThumbItems().Count(), 0);
    // With no album, SelectedIndex is -1.
    EXPECT_EQ(form.AlbumsPage->thumbAlbum->SelectedIndex(), -1);
    EXPECT_TRUE(albums.GetAlbumIds().empty());
}

TEST_F(AlbumsPage, AFailedLoadLeavesTheOpenProjectAsItWas)
{
    // Two albums are saved, and the file is then damaged so that it fails to load.
    AlbumsWithPhotos({2, 1});
    form.BuildPage->pnl3_edtAlbumTitle->setText("Open project");
    const std::string project = folder.filePath("broken.pvj").toStdString();
    desktop->projectAnswer = project;
    QTest::mouseClick(form.MouseEffectImage7, Qt::LeftButton);
    // The second album's amount is no number: the file fails half-way through.
    std::string text;
    for (unsigned char byte : ReadFileBytes(project))
        text.push_back(static_cast<char>(byte));
    // The second "amount=\"" is found by searching again from one past the first; replacing 9
    // characters swaps its 8 characters and the first digit for amount="x.
    const size_t second = text.find("amount=\"", text.find("amount=\"") + 1);
    ASSERT_NE(second, std::string::npos);
    text.replace(second, 9, "amount=\"x");
    WriteFileBytes(project, std::vector<unsigned char>(text.begin(), text.end()));

    const std::vector<int32_t> albumThumbs = RecordIds(form.AlbumsPage->thumbAlbum);
    const std::vector<int32_t> photoThumbs = RecordIds(form.AlbumsPage->thumbImages);
    const TStringList photos = albums.GetPhotoFiles();
    form.BuildPage->pnl3_edtAlbumTitle->setText("Typed since");
    // MouseEffectImage8Click is called directly so its EAppError reaches EXPECT_THROW.
    EXPECT_THROW(form.MouseEffectImage8Click(), EAppError);
    EXPECT_EQ(RecordIds(form.AlbumsPage->thumbAlbum), albumThumbs);
    EXPECT_EQ(RecordIds(form.AlbumsPage->thumbImages), photoThumbs);
    EXPECT_EQ(albums.GetPhotoFiles(), photos);
    // The build settings stand before the albums in the file and are taken as read.
    EXPECT_EQ(form.BuildPage->pnl3_edtAlbumTitle->text(), "Open project");
    ExpectEveryThumbnailHasARecord();
}

TEST_F(AlbumsPage, LoadingAFileWithoutAProjectEmptiesTheTitleAndPathAndKeepsTheAlbums)
{
    AlbumsWithPhotos({1});
    // A theme file is XML but holds no project, and it is given as the project to load.
    const std::string other = folder.filePath("Winter.xml").toStdString();
    WriteFileString(other, "<?xml version=\"1.0\"?>\n<theme menuForeColor=\"0x000000\"/>\n");
    const std::vector<int32_t> albumThumbs = RecordIds(form.AlbumsPage->thumbAlbum);
    form.BuildPage->pnl3_chkPreview->setChecked(true);
    desktop->projectAnswer = other;
    try {
        form.MouseEffectImage8Click();
        ADD_FAILURE() << "a file without a project loaded";
    } catch (const EAppError& error) {
        // The load fails on a Boolean conversion; by then the title and output path are emptied,
        // while the preview check box and the albums stay as they were.
        EXPECT_STREQ(error.what(), "Could not convert variant of type (String) into type (Boolean)");
    }
    EXPECT_EQ(form.BuildPage->pnl3_edtAlbumTitle->text(), "");
    EXPECT_EQ(form.BuildPage->pnl3_edtOutputPath->text(), "");
    EXPECT_TRUE(form.BuildPage->pnl3_chkPreview->isChecked());
    EXPECT_EQ(RecordIds(form.AlbumsPage->thumbAlbum), albumThumbs);
}

TEST_F(AlbumsPage, ThePictureDialogOffersThePictureFiltersAndAPreview)
{
    TOpenPictureDialog dialog;
    // The dialog must be the non-native one; it takes several existing files and offers one filter
    // per format plus one for all of them.
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFiles);
    EXPECT_EQ(dialog.nameFilters(),
              (QStringList{"Picture Files (JPEG) (*.jpeg *.jpg)", "Picture Files (BMP) (*.bmp)", "Picture Files (PNG) (*.png)",
                           "Picture Files (WebP) (*.webp)", "Picture Files (TIFF) (*.tif *.tiff)", "Picture Files (HEIC) (*.heic *.heif)",
                           "All Picture Files (*.jpeg *.jpg *.bmp *.png *.webp *.tif *.tiff *.heic *.heif)"}));
    // Emitting currentChanged has the same effect as moving through files: a picture fills the
    // preview and its size, and a folder empties the preview.
    emit dialog.currentChanged(QString::fromStdString(RealPhoto));
    EXPECT_FALSE(dialog.Preview()->picture().isNull());
    EXPECT_EQ(dialog.PreviewSize()->text(), "227 x 149");
    emit dialog.currentChanged(folder.path());
    EXPECT_TRUE(dialog.Preview()->picture().isNull());
}

// Mean difference of the red channels of two pictures of one size.
double MeanRedDifference(const QImage& a, const QImage& b)
{
    // Sums the absolute red difference over every pixel of a and divides by the pixel count; b
    // must be at least as large as a.
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qRed(a.pixel(x, y)) - qRed(b.pixel(x, y)));
    return sum / (a.width() * a.height());
}

// A portrait photo stored sideways shows upright everywhere the window shows
// it, as the same photo stored upright does.
TEST_F(AlbumsPage, APhotoStoredSidewaysShowsUprightWithItsUprightSize)
{
    // The 240 x 400 portrait is stored as 400 x 240 for orientation 6, and the EXIF block says to
    // turn it back.
    const TBitmap upright = TiledPicture(240, 400);
    const std::string uprightFile = folder.filePath("upright.jpg").toStdString();
    const std::string sideways = folder.filePath("sideways.jpg").toStdString();
    WriteMarkedJpeg(upright, uprightFile, {});
    WriteMarkedJpeg(StoredForOrientation(upright, 6), sideways, ExifBlock(6));
    AddPhotos({uprightFile, sideways});
    EXPECT_EQ(form.AlbumsPage->pnl2_photo_imagesize->text(), "240 x 400");
    const QImage preview = form.AlbumsPage->pnl2_img_preview->picture().toImage();
    // The preview is compared with the upright file loaded at the preview's size; a mean red
    // difference under 2 allows for JPEG loss and scaling, but a turned picture would exceed it.
    EXPECT_LT(MeanRedDifference(preview, LoadPicture(uprightFile, preview.size())), 2.0);
    const QImage cell = form.AlbumsPage->thumbImages->ThumbItems().Items(1).Image()->picture().toImage();
    // The sideways photo's cell must match the upright photo's cell.
    EXPECT_LT(MeanRedDifference(cell, form.AlbumsPage->thumbImages->ThumbItems().Items(0).Image()->picture().toImage()), 2.0);

    TOpenPictureDialog dialog;
    emit dialog.currentChanged(QString::fromStdString(sideways));
    EXPECT_EQ(dialog.PreviewSize()->text(), "240 x 400");
    const QSize shown = dialog.Preview()->picture().size();
    // The dialog's preview must be taller than it is wide, as the upright photo is.
    EXPECT_LT(shown.width(), shown.height()) << shown.width() << "x" << shown.height();
}

TEST_F(AlbumsPage, ThePageIsRenderedInBothInformationStatesForALook)
{
    // mkpath creates PagesFolder with its parents and also succeeds when it exists already.
    ASSERT_TRUE(QDir().mkpath(PagesFolder));
    QTest::mouseClick(form.pnl2_btnEditAlbums, Qt::LeftButton);
    AddAlbum();
    AddAlbum();
    form.AlbumsPage->pnl2_album_title->setText("Summer 2006");
    form.AlbumsPage->pnl2_album_desc->setPlainText("A week by the sea.");
    const std::string testdata = std::string(PICTAVO_TESTDATA_DIR) + "/libjpeg-turbo/";
    // Six photos, three of them RealPhoto, mix real and solid pictures of both orientations for
    // the snapshots.
    AddPhotos({RealPhoto, testdata + "testimgint.jpg", Photo("sky.jpg", 400, 300, 40), RealPhoto,
               Photo("dusk.jpg", 300, 400, 200), RealPhoto});
    Click(form.AlbumsPage->thumbImages, 0);
    form.AlbumsPage->pnl2_photo_title->setText("Harbour");
    // processEvents lets pending layout and paint events run before the snapshot.
    QApplication::processEvents();
    const QImage photoInformation = Snapshot(form);
    EXPECT_TRUE(photoInformation.save(PagesFolder + "2-albums-photo-information-filled.png"));
    Click(form.AlbumsPage->thumbAlbum, 0);
    QApplication::processEvents();
    const QImage albumInformation = Snapshot(form);
    EXPECT_TRUE(albumInformation.save(PagesFolder + "2-albums-album-information-filled.png"));

    EXPECT_TRUE(ShowsSkinPicture(photoInformation, form.AlbumsPage->pnl2_icon_photo, "icon_photo"));
    EXPECT_TRUE(ShowsSkinPicture(albumInformation, form.AlbumsPage->pnl2_icon_album, "icon_album"));
    // The photo's preview fills its place on the photo page only.
    const QRect preview = form.AlbumsPage->pnl2_img_preview->geometry();
    // The preview area differs between the two snapshots, so the photo preview is drawn only on
    // the photo page.
    EXPECT_NE(photoInformation.copy(preview), albumInformation.copy(preview));
    // The first photo's cell shows the photo, not a flat face.
    const QWidget* cellPicture = form.AlbumsPage->thumbImages->ThumbItems().Items(0).Image();
    const QImage cell = photoInformation.copy(QRect(cellPicture->mapTo(&form, QPoint(0, 0)), cellPicture->size()));
    // A cell showing the photo has at least one pixel unlike its top-left one.
    bool detail = false;
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x)
            detail = detail || cell.pixel(x, y) != cell.pixel(0, 0);
    EXPECT_TRUE(detail);
}

} // namespace
