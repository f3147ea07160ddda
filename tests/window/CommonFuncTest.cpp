// The folder chooser and the helpers of the window's commands.
#include "CommonFunc.h"

#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Answers the next folder dialog: chooses folder, or cancels when it is empty.
void AnswerFolderDialog(const QString& folder, bool& seen)
{
    // The dialog is modal, so BrowseForFolder blocks in the dialog's event loop; a zero-delay
    // timer queued before the call runs inside that loop, finds the dialog as the active modal
    // widget and answers it. It must be queued before each call it is meant to answer.
    QTimer::singleShot(0, [folder, &seen] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // A failed ASSERT only leaves the lambda; seen then stays false, and the caller's
        // EXPECT_TRUE(seen) reports that no dialog appeared.
        ASSERT_NE(dialog, nullptr);
        seen = true;
        if (folder.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->setDirectory(folder);
        dialog->selectFile(folder);
        // accept is called by name through the meta-object, after the folder has been made both
        // the directory and the selection.
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

} // namespace

TEST(CommonFunc, LocateDocumentPrefersTheApplicationFolder)
{
    QTemporaryDir application;
    ASSERT_TRUE(application.isValid());
    const std::string appFolder = application.path().toStdString() + "/";
    // Only help.html exists in the application folder, so the other relative name falls through to
    // the second folder given.
    std::ofstream(appFolder + "help.html") << "help";

    struct TCase {
        std::string name;
        std::string expected;
    };
    // A name found in the application folder is taken from there, a missing one from the other
    // folder, and an absolute name is returned as is; an empty name gives an empty result.
    const TCase cases[] = {
        {"help.html", appFolder + "help.html"},
        {"missing.chm", "/home/person/missing.chm"},
        {"/usr/share/doc/manual.html", "/usr/share/doc/manual.html"},
        {"", ""},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(LocateDocument(c.name, appFolder, "/home/person/"), c.expected) << c.name;
}

TEST(CommonFunc, WithTrailingSeparatorAddsOneOnlyWhereMissing)
{
    EXPECT_EQ(WithTrailingSeparator("/srv/out"), "/srv/out/");
    EXPECT_EQ(WithTrailingSeparator("/srv/out/"), "/srv/out/");
    EXPECT_EQ(WithTrailingSeparator("/"), "/");
    EXPECT_EQ(WithTrailingSeparator(""), "");
}

TEST(CommonFunc, BrowseForFolderGivesTheChosenFolderOrNothing)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    bool seen = false;
    AnswerFolderDialog(root.path(), seen);
    EXPECT_EQ(BrowseForFolder(nullptr, "Choose", "", ""), root.path().toStdString());
    EXPECT_TRUE(seen);

    seen = false;
    AnswerFolderDialog({}, seen);
    // Cancelling gives an empty string even though a starting folder is passed this time.
    EXPECT_EQ(BrowseForFolder(nullptr, "Choose", "", root.path().toStdString()), "");
    EXPECT_TRUE(seen);
}
