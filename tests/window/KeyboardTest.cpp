// Every command of the window reached from the keyboard alone.
#include "WindowTestSupport.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class Keyboard : public ::testing::Test, protected TShownMainForm {
protected:
    void SetUp() override
    {
        // QApplication::focusWidget is the focus widget of the active window, so without an active
        // window Press would always send keys to the form.
        ASSERT_TRUE(folder.isValid());
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    // Presses key on the focused control, as the keyboard would.
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // With no control focused, the key goes to the form itself, where the window's shortcuts
        // can still act on it.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    }

    // The controls Tab visits from the first tab until it comes round again.
    std::vector<QWidget*> TabCycle()
    {
        // The cycle starts from a tab-reason focus on the first tab button; the cap of 40 presses
        // ends a cycle that never comes back, and a null focus is recorded as null.
        form.pnl1_btnSelectTemplates->setFocus(Qt::TabFocusReason);
        std::vector<QWidget*> visited;
        for (int i = 0; i < 40; ++i) {
            visited.push_back(QApplication::focusWidget());
            Press(Qt::Key_Tab);
            // Stopping as soon as focus is back on the first control leaves it in the list only
            // once, at the front.
            if (QApplication::focusWidget() == visited.front())
                break;
        }
        return visited;
    }

    // Class names, with "null" for a missing widget, make a failed cycle comparison readable.
    static std::string Names(const std::vector<QWidget*>& widgets)
    {
        std::string names;
        for (QWidget* widget : widgets)
            names += std::string(widget ? widget->metaObject()->className() : "null") + " ";
        return names;
    }

    std::string Photo(const char* name)
    {
        const std::string file = folder.filePath(name).toStdString();
        // Each call writes a small JPEG into the temporary folder and returns its full path, ready
        // to be given as the answer to a picture dialog.
        WriteSolidJpeg(file, 30, 20, 50, 60, 70);
        return file;
    }

    QTemporaryDir folder;
};

TEST_F(Keyboard, TabVisitsThePageThenTheProjectAndCaptionButtons)
{
    // Every cycle ends with these six frame buttons, after the three tabs and the current page's
    // own controls.
    const std::vector<QWidget*> frameEnd = {form.MouseEffectImage8, form.MouseEffectImage7, form.MouseEffectImage1,
                                            form.MouseEffectImage4, form.MouseEffectImage5, form.MouseEffectImage6};
    const auto expectCycle = [&](const std::vector<QWidget*>& page) {
        std::vector<QWidget*> expected = {form.pnl1_btnSelectTemplates, form.pnl2_btnEditAlbums, form.pnl3_btnBuild};
        expected.insert(expected.end(), page.begin(), page.end());
        expected.insert(expected.end(), frameEnd.begin(), frameEnd.end());
        const std::vector<QWidget*> visited = TabCycle();
        EXPECT_TRUE(visited == expected) << Names(visited) << "\n" << Names(expected);
    };
    expectCycle({form.ThemesPage->pnl1_treeThemes});

    // Ctrl with a digit key opens the page at index digit minus one, here the build page, whose
    // expected order comes from its own TabOrder.
    QTest::keyClick(&form, Qt::Key_3, Qt::ControlModifier);
    ASSERT_EQ(form.CurrentPage, 2);
    expectCycle(form.BuildPage->TabOrder());

    QTest::keyClick(&form, Qt::Key_2, Qt::ControlModifier);
    ASSERT_EQ(form.CurrentPage, 1);
    // The new album has no photos: its photo grid is hidden behind the hint.
    TAlbumsPage& page = *form.AlbumsPage;
    expectCycle({page.pnl2_btnAddAlbum, page.pnl2_btnDeleteAlbum, page.thumbAlbum, page.pnl2_btnAddPhotos,
                 page.pnl2_btnDeletePhotos, page.pnl2_album_title, page.pnl2_album_date, page.pnl2_album_calender,
                 page.pnl2_album_desc});
}

TEST_F(Keyboard, ReturnAndSpacePressTheFocusedButton)
{
    QTest::keyClick(&form, Qt::Key_2, Qt::ControlModifier);
    form.AlbumsPage->pnl2_btnAddAlbum->setFocus(Qt::TabFocusReason);
    // Return and Space each press the button once; together with the album the page makes when it
    // opens, this gives three.
    Press(Qt::Key_Return);
    Press(Qt::Key_Space);
    EXPECT_EQ(form.AlbumsPage->thumbAlbum->ThumbItems().Count(), 3);

    // picturesAnswer supplies the files the add-photos dialog returns.
    desktop->picturesAnswer = {Photo("one.jpg")};
    form.AlbumsPage->pnl2_btnAddPhotos->setFocus(Qt::TabFocusReason);
    // Key_Enter is the keypad key, which presses a button like Return does.
    Press(Qt::Key_Enter);
    EXPECT_EQ(albums.GetPhotoFiles().size(), 1u);

    form.MouseEffectImage7->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Return);
    // MouseEffectImage7 carries the Save project hint; pressing it asks for a project folder once.
    EXPECT_EQ(desktop->projectFolders.size(), 1u);

    form.pnl3_btnBuild->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Space);
    EXPECT_EQ(form.CurrentPage, 2);
    form.BuildPage->pnl3_btnSetOutputPath->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Return);
    // The set-output-path button opens the folder chooser once, which adds one title.
    EXPECT_EQ(desktop->folderTitles.size(), 1u);
}

TEST_F(Keyboard, ShortcutsReachTheProjectCommandsPagesAndHelp)
{
    // Ctrl+S and Ctrl+O each ask for a project folder, giving two entries.
    QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(desktop->projectFolders.size(), 2u);
    // F1 opens a document only once the help file has a name.
    applicationInfo.HelpFile = "help.html";
    QTest::keyClick(&form, Qt::Key_F1);
    EXPECT_EQ(desktop->openedDocuments.size(), 1u);
    // Going 2, 0, 1 changes the page on every key and ends on the albums page that the album check
    // below needs.
    for (int page : {2, 0, 1}) {
        QTest::keyClick(&form, static_cast<Qt::Key>(Qt::Key_1 + page), Qt::ControlModifier);
        EXPECT_EQ(form.CurrentPage, page);
    }
    // The albums page reached by its key makes its first album, as its tab does.
    EXPECT_EQ(form.AlbumsPage->thumbAlbum->ThumbItems().Count(), 1);
}

// Delete in a grid once took the thumbnail away and left its record in the
// project, to be built into the gallery.
TEST_F(Keyboard, DeleteInAGridDeletesTheRecordToo)
{
    QTest::keyClick(&form, Qt::Key_2, Qt::ControlModifier);
    desktop->picturesAnswer = {Photo("a.jpg"), Photo("b.jpg")};
    QTest::mouseClick(form.AlbumsPage->pnl2_btnAddPhotos, Qt::LeftButton);
    form.AlbumsPage->thumbImages->setFocus(Qt::TabFocusReason);
    // Of the two photos, only a.jpg is left, both in the grid and among the project's photo files.
    Press(Qt::Key_Delete);
    EXPECT_EQ(form.AlbumsPage->thumbImages->ThumbItems().Count(), 1);
    EXPECT_EQ(albums.GetPhotoFiles(), std::vector<std::string>{folder.filePath("a.jpg").toStdString()});

    form.AlbumsPage->thumbAlbum->setFocus(Qt::TabFocusReason);
    // Deleting the album also removes the photo that was still in it from the project.
    Press(Qt::Key_Delete);
    EXPECT_EQ(form.AlbumsPage->thumbAlbum->ThumbItems().Count(), 0);
    EXPECT_TRUE(albums.GetAlbumIds().empty());
    EXPECT_TRUE(albums.GetPhotoFiles().empty());
}

TEST_F(Keyboard, TabLeavesTheDescriptionWithoutTypingATab)
{
    QTest::keyClick(&form, Qt::Key_2, Qt::ControlModifier);
    form.AlbumsPage->pnl2_album_desc->setFocus(Qt::TabFocusReason);
    // Typing goes straight to the description control, and only a Tab is sent afterwards.
    QTest::keyClicks(form.AlbumsPage->pnl2_album_desc, "Lakes");
    Press(Qt::Key_Tab);
    EXPECT_EQ(form.AlbumsPage->pnl2_album_desc->toPlainText(), "Lakes");
    EXPECT_NE(QApplication::focusWidget(), form.AlbumsPage->pnl2_album_desc);
}

} // namespace
