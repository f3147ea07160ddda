// Closing the window or loading another project after changes that were not
// saved: the person is asked, and nothing is lost without their word.
#include "AppFolder.h"
#include "CommonFunc.h"
#include "ProjectFile.h"
#include "WindowTestSupport.h"

#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace {

// A shown window with a folder for its photos and projects.
struct TTestWindow : TShownMainForm {
    std::string Path(const char* name) const { return folder.filePath(name).toStdString(); }

    void AddPhoto()
    {
        QTest::mouseClick(form.pnl2_btnEditAlbums, Qt::LeftButton);
        const std::string photo = Path("photo.jpg");
        WriteSolidJpeg(photo, 20, 20, 10, 20, 30);
        desktop->picturesAnswer = {photo};
        QTest::mouseClick(form.AlbumsPage->pnl2_btnAddPhotos, Qt::LeftButton);
    }

    // Clicks the close button; whether the window is still open.
    bool StaysOpenOnClose()
    {
        QTest::mouseClick(form.MouseEffectImage6, Qt::LeftButton);
        return form.isVisible();
    }

    QTemporaryDir folder;
};

class UnsavedChanges : public ::testing::Test, protected TTestWindow {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
};

// Each change a person makes, and the untouched window.
TEST_F(UnsavedChanges, OnlyAChangedProjectAsksBeforeClosing)
{
    struct TCase {
        const char* what;
        std::function<void(TTestWindow&)> change;
        bool asks;
    };
    const std::vector<TCase> cases = {
        {"nothing", [](TTestWindow&) {}, false},
        {"opening the albums page, which makes the first album",
         [](TTestWindow& t) { QTest::mouseClick(t.form.pnl2_btnEditAlbums, Qt::LeftButton); }, false},
        {"choosing another theme",
         [](TTestWindow& t) { t.form.ThemesPage->pnl1_treeThemes->setCurrentItem(
                                     t.form.ThemesPage->pnl1_treeThemes->topLevelItem(1)->child(0)); },
         false},
        {"a photo added", [](TTestWindow& t) { t.AddPhoto(); }, true},
        {"an album added",
         [](TTestWindow& t) {
             QTest::mouseClick(t.form.pnl2_btnEditAlbums, Qt::LeftButton);
             QTest::mouseClick(t.form.AlbumsPage->pnl2_btnAddAlbum, Qt::LeftButton);
         },
         true},
        {"an album title typed",
         [](TTestWindow& t) {
             QTest::mouseClick(t.form.pnl2_btnEditAlbums, Qt::LeftButton);
             QTest::keyClicks(t.form.AlbumsPage->pnl2_album_title, "Lakes");
         },
         true},
        {"the gallery title typed",
         [](TTestWindow& t) { QTest::keyClicks(t.form.BuildPage->pnl3_edtAlbumTitle, " 2026"); }, true},
        {"the preview choice changed", [](TTestWindow& t) { t.form.BuildPage->pnl3_chkPreview->setChecked(true); },
         true},
    };
    for (const TCase& c : cases) {
        TTestWindow fresh;
        fresh.desktop->saveChangesAnswer = TSaveChangesAnswer::Cancel;
        c.change(fresh);
        EXPECT_EQ(fresh.StaysOpenOnClose(), c.asks) << c.what;
        EXPECT_EQ(fresh.desktop->saveQuestions, c.asks ? 1 : 0) << c.what;
    }
}

TEST_F(UnsavedChanges, TheAnswerDecidesWhetherTheWindowClosesAndWhatIsWritten)
{
    AddPhoto();
    desktop->saveChangesAnswer = TSaveChangesAnswer::Cancel;
    EXPECT_TRUE(StaysOpenOnClose());
    EXPECT_EQ(albums.GetPhotoFiles().size(), 1u);

    // Save, then cancel the save dialog: nothing is written and the window stays.
    desktop->saveChangesAnswer = TSaveChangesAnswer::Save;
    desktop->projectAnswer.clear();
    EXPECT_TRUE(StaysOpenOnClose());

    // Save into a file: it holds the photo, and the window closes.
    desktop->projectAnswer = Path("kept.pvj");
    EXPECT_FALSE(StaysOpenOnClose());
    TAlbumManager saved;
    TBuildSettings settings;
    LoadProjectFile(Path("kept.pvj"), saved, settings);
    EXPECT_EQ(saved.GetPhotoFiles(), std::vector<std::string>{Path("photo.jpg")});
    EXPECT_EQ(desktop->saveQuestions, 3);
}

TEST_F(UnsavedChanges, DiscardClosesWithoutWriting)
{
    AddPhoto();
    desktop->saveChangesAnswer = TSaveChangesAnswer::Discard;
    desktop->projectAnswer = Path("never.pvj");
    EXPECT_FALSE(StaysOpenOnClose());
    EXPECT_FALSE(std::filesystem::exists(Path("never.pvj")));
}

// A save that fails keeps the window open with the work in it.
TEST_F(UnsavedChanges, AFailedSaveKeepsTheWindowOpen)
{
    AddPhoto();
    desktop->saveChangesAnswer = TSaveChangesAnswer::Save;
    std::filesystem::create_directory(Path("a folder.pvj"));
    desktop->projectAnswer = Path("a folder.pvj");
    bool errorShown = false;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            errorShown = box->text().contains("a folder.pvj");
            box->accept();
        }
    });
    EXPECT_TRUE(StaysOpenOnClose());
    EXPECT_TRUE(errorShown);
    EXPECT_EQ(albums.GetPhotoFiles().size(), 1u);
}

TEST_F(UnsavedChanges, SavingOrLoadingMakesTheProjectUnchangedAndLoadingAsksFirst)
{
    AddPhoto();
    desktop->projectAnswer = Path("first.pvj");
    QTest::mouseClick(form.MouseEffectImage7, Qt::LeftButton);
    EXPECT_FALSE(form.IsProjectModified());

    // Loading over a changed project asks first; Cancel loads nothing.
    QTest::mouseClick(form.AlbumsPage->pnl2_btnAddAlbum, Qt::LeftButton);
    desktop->saveChangesAnswer = TSaveChangesAnswer::Cancel;
    QTest::mouseClick(form.MouseEffectImage8, Qt::LeftButton);
    EXPECT_EQ(desktop->saveQuestions, 1);
    EXPECT_EQ(albums.GetAlbumIds().size(), 2u);

    desktop->saveChangesAnswer = TSaveChangesAnswer::Discard;
    QTest::mouseClick(form.MouseEffectImage8, Qt::LeftButton);
    EXPECT_EQ(desktop->saveQuestions, 2);
    EXPECT_EQ(albums.GetAlbumIds().size(), 1u);
    EXPECT_FALSE(form.IsProjectModified());
    EXPECT_FALSE(StaysOpenOnClose());
    EXPECT_EQ(desktop->saveQuestions, 2);
}

// An installed program's folder is not the person's to write: the project
// dialogs then open in their documents folder.
TEST(ProjectDialogFolder, OpensInTheProjectsFolderOnlyWhenItCanBeWritten)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string projects = folder.path().toStdString() + "/projects/";
    const std::string documents = "/home/someone/Documents";
    std::filesystem::create_directory(projects);
    EXPECT_EQ(ProjectDialogFolder(projects, documents), projects);
    EXPECT_EQ(ProjectDialogFolder(folder.path().toStdString() + "/none/", documents), documents);

    chmod(projects.c_str(), 0555);
    if (geteuid() != 0) { // the superuser may write anywhere
        EXPECT_EQ(ProjectDialogFolder(projects, documents), documents);
    }
    chmod(projects.c_str(), 0755);
}

} // namespace
