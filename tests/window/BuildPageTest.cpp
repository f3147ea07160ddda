// The build page: its controls, the output folder chooser, and a build
// started from the page with its questions answered by the test.
#include "AppFolder.h"
#include "BuildCommand.h"
#include "ByteFile.h"
#include "ControlTestSupport.h"
#include "Glass.h"
#include "MouseEffectImage.h"
#include "PhotoThumbPanel.h"
#include "TFlatButtonUnit.h"
#include "TFlatCheckBoxUnit.h"
#include "TFlatEditUnit.h"
#include "WindowBuildInteraction.h"
#include "WindowTestSupport.h"

#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// The window's own build interaction with the message boxes answered here:
// the progress bar is the window's, as a person sees it.
class TAnsweringInteraction : public TWindowBuildInteraction {
public:
    // The bar pointer is kept apart from the base class so that ShowProgress can check what the
    // window actually displays after the base class has updated it.
    TAnsweringInteraction(QWidget* owner, QProgressBar* bar) : TWindowBuildInteraction(owner, bar), bar_(bar) {}

    // Each question is recorded and answered with the answer field, so a test turns a build's
    // confirmation into a No by setting answer to false before pressing build.
    bool Confirm(const std::string& question) override
    {
        questions.push_back(question);
        return answer;
    }
    // Refusals and completions go into the same messages list in the order they arrive, so one
    // vector comparison checks both kinds and their count.
    void ReportRefusal(const std::string& message) override { messages.push_back(message); }
    void ReportCompletion(const std::string& message) override { messages.push_back(message); }
    // The window's own display runs first; the position is recorded only if the bar is then
    // visible and shows exactly this value and maximum. A step the bar did not show leaves no
    // entry, so a progressSeen of {1, 2, 3} means three steps, each seen on the bar out of three.
    void ShowProgress(int position, int count) override
    {
        TWindowBuildInteraction::ShowProgress(position, count);
        if (bar_->isVisible() && bar_->value() == position && bar_->maximum() == count)
            progressSeen.push_back(position);
    }
    // The page name is recorded instead of being opened, so a preview after a build can be checked
    // through openedPages.
    void OpenPage(const std::string& pageFileName) override { openedPages.push_back(pageFileName); }

    // True by default, so every build proceeds past its confirmation unless a test sets it
    // otherwise.
    bool answer = true;
    std::vector<std::string> questions;
    std::vector<std::string> messages;
    std::vector<int> progressSeen;
    std::vector<std::string> openedPages;

private:
    QProgressBar* bar_;
};

// Every file under folder by its path relative to it, with its bytes.
std::map<std::string, std::string> FilesUnder(const std::string& folder)
{
    // Keys are paths relative to folder, so two trees in different places compare equal only when
    // they hold the same names with the same bytes.
    std::map<std::string, std::string> files;
    // This overload of the iterator throws std::filesystem::filesystem_error when folder cannot be
    // opened, so a missing gallery fails the test instead of giving an empty map; folders
    // themselves are skipped by the regular-file check.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), folder).string()] = ReadFileString(entry.path().string());
    return files;
}

class BuildPage : public ::testing::Test, protected TShownMainForm {
protected:
    // The temporary folder must exist, the interaction is installed before any build can start,
    // and the build tab is clicked so that every test starts on the build page.
    void SetUp() override
    {
        ASSERT_TRUE(output.isValid());
        // After this call, every question, message and progress step of a build made from the page
        // reaches the interaction and its recording lists.
        form.BuildPage->SetBuildInteraction(&interaction);
        QTest::mouseClick(form.pnl3_btnBuild, Qt::LeftButton);
    }

    // An album with count photos, shown in the photo grid as the album page shows them.
    void AddAlbumWithPhotos(int count)
    {
        // Each photo is written into the temporary folder with arguments that vary with i, and
        // then appears twice: as an item of the photo grid and as a record of the album, with the
        // item's RecordId holding the id returned for that record.
        const int32_t album = albums.AddAlbum();
        for (int i = 0; i < count; ++i) {
            const std::string file = output.path().toStdString() + "/photo" + std::to_string(i) + ".jpg";
            WriteSolidJpeg(file, 64 + 16 * i, 48, 200, 40 * i, 90);
            TThumbItem& item = form.AlbumsPage->thumbImages->ThumbItems().Add();
            item.SetFileName(file);
            item.RecordId = albums.AddPhoto(album, file);
        }
    }

    // Building always goes through a click on the page's build button, the same path a person
    // takes.
    void Build() { QTest::mouseClick(form.BuildPage->pnl3_btnBuildNow, Qt::LeftButton); }

    // The galleries subfolder is not created by the fixture; the empty-grid test relies on this
    // when it expects the folder to be absent afterwards.
    std::string OutputPath() const { return output.path().toStdString() + "/galleries/"; }

    QTemporaryDir output;
    // Declared after output and built with the window's own progress bar, the one the build test
    // expects to be hidden again when the build ends.
    TAnsweringInteraction interaction{&form, form.pnl2_ProgAddPhotos};
};

} // namespace

// Controls nested inside panels are checked in form coordinates through mapTo; the others are
// checked by geometry relative to their parent.
TEST_F(BuildPage, StartsWithTheDesignValues)
{
    EXPECT_EQ(form.BuildPage->pnl3_edtAlbumTitle->text(), "Pictavo");
    EXPECT_EQ(form.BuildPage->pnl3_edtOutputPath->text(), QDir::homePath() + "/My Pictavo Galleries/");
    EXPECT_FALSE(form.BuildPage->pnl3_chkPreview->isChecked());
    EXPECT_EQ(form.BuildPage->pnl3_chkPreview->caption(), "Preview this gallery after building");
    EXPECT_EQ(form.BuildPage->pnl3_btnSetOutputPath->caption(), "...");
    EXPECT_EQ(form.BuildPage->pnl3_pnlContainer->geometry(), QRect(24, 125, 457, 321));
    EXPECT_EQ(form.BuildPage->pnl3_pnlContainer->glassStyle(), gsSrcAnd);
    EXPECT_EQ(form.BuildPage->pnl3_pnlContainer->color(), clWhite);
    EXPECT_EQ(form.BuildPage->Label2->text(), "Gallery Title:");
    EXPECT_EQ(form.BuildPage->Label2->mapTo(&form, QPoint(0, 0)), QPoint(40, 154));
    EXPECT_EQ(form.BuildPage->Label1->mapTo(&form, QPoint(0, 0)), QPoint(38, 179));
    EXPECT_EQ(QRect(form.BuildPage->pnl3_btnBuildNow->mapTo(&form, QPoint(0, 0)), form.BuildPage->pnl3_btnBuildNow->size()),
              QRect(358, 397, 102, 29));
    EXPECT_EQ(form.BuildPage->pnl3_edtOutputPath->geometry(), QRect(111, 176, 333, 19));
    EXPECT_EQ(form.BuildPage->pnl3_edtAlbumTitle->colorFlat(), RGB(0x1E, 0x28, 0x33));
    EXPECT_EQ(form.BuildPage->pnl3_edtAlbumTitle->colorFocused(), RGB(0x30, 0x41, 0x52));
}

TEST_F(BuildPage, TheFolderChooserFillsTheOutputPathEndingInASeparator)
{
    struct TCase {
        std::string chosen;
        QString shown;
    };
    // The cases run in order against the same edit, so the cancelled case expects the text that
    // the case before it left.
    const TCase cases[] = {
        {"/srv/galleries", "/srv/galleries/"},
        {"/", "/"},
        {"/srv/with slash/", "/srv/with slash/"},
        {"", "/srv/with slash/"}, // cancelled: unchanged
    };
    // A chosen folder without a final separator gains one, while "/" and a path already ending in
    // a separator are shown as chosen.
    for (const TCase& c : cases) {
        desktop->folderAnswer = c.chosen;
        QTest::mouseClick(form.BuildPage->pnl3_btnSetOutputPath, Qt::LeftButton);
        EXPECT_EQ(form.BuildPage->pnl3_edtOutputPath->text(), c.shown) << c.chosen;
    }
    // back() is the title of the last dialog opened; each of the four clicks opens one, including
    // the cancelled one.
    EXPECT_EQ(desktop->folderTitles.back(), "Select a directory as output directory");
}

// Three photos give three progress steps, and the gallery goes into a subfolder named after the
// title, under the output path.
TEST_F(BuildPage, BuildsTheGalleryIntoTheOutputFolderWithProgress)
{
    AddAlbumWithPhotos(3);
    form.BuildPage->pnl3_edtOutputPath->setText(QString::fromStdString(OutputPath()));
    form.BuildPage->pnl3_edtAlbumTitle->setText("Trip");
    Build();

    const std::string folder = OutputPath() + "Trip/";
    EXPECT_EQ(interaction.messages, std::vector<std::string>{"Pictavo generation completed."});
    EXPECT_TRUE(interaction.questions.empty());
    EXPECT_EQ(interaction.progressSeen, (std::vector<int>{1, 2, 3}));
    // The bar is hidden again once the build has ended, even though ShowProgress saw it visible at
    // each step.
    EXPECT_FALSE(form.pnl2_ProgAddPhotos->isVisible());
    EXPECT_TRUE(interaction.openedPages.empty());
    // Image names count from zero, with a second file ending in _s for each photo, next to the
    // page, the player and images.xml.
    for (const char* name : {"Trip.html", "Trip.swf", "images.xml", "images/0.jpg", "images/0_s.jpg", "images/2.jpg",
                             "images/2_s.jpg", "images/background.jpg"})
        EXPECT_TRUE(fs::is_regular_file(folder + name)) << name;
    // BuildFolder holds the title subfolder, ending in a separator.
    EXPECT_EQ(form.BuildPage->BuildFolder, folder);
    EXPECT_EQ(form.BuildPage->BuildTitle, "Trip");
}

TEST_F(BuildPage, ABuildIntoAnExistingFolderAsksAndOpensThePageWhenAskedTo)
{
    AddAlbumWithPhotos(1);
    form.BuildPage->pnl3_edtOutputPath->setText(QString::fromStdString(OutputPath()));
    // The first build creates the Pictavo folder and gives exactly one completion message, which
    // the steps below count against.
    Build();
    ASSERT_EQ(interaction.messages.size(), 1u);

    const std::string page = OutputPath() + "Pictavo/Pictavo.html";
    // With the page removed, a refused rebuild can be seen: the page comes back only if the build
    // actually runs.
    fs::remove(page);
    interaction.answer = false;
    Build();
    EXPECT_EQ(interaction.questions, std::vector<std::string>{"The output path has existed, continue anyway ?"});
    EXPECT_EQ(interaction.messages.size(), 1u) << "a No stops without a message";
    EXPECT_FALSE(fs::exists(page));

    interaction.answer = true;
    // The pointer is moved onto the box, and the click lands on the centre of the box rectangle
    // rather than the centre of the widget.
    MovePointer(form.BuildPage->pnl3_chkPreview, form.BuildPage->pnl3_chkPreview->BoxRect().center());
    QTest::mouseClick(form.BuildPage->pnl3_chkPreview, Qt::LeftButton, {}, form.BuildPage->pnl3_chkPreview->BoxRect().center());
    ASSERT_TRUE(form.BuildPage->pnl3_chkPreview->isChecked());
    Build();
    // Answering Yes lets the build over the existing folder complete and add a second message.
    EXPECT_EQ(interaction.messages.size(), 2u);
    EXPECT_TRUE(fs::is_regular_file(page));
    // With preview checked, the completed build passes the path of the page it wrote to OpenPage.
    EXPECT_EQ(interaction.openedPages, std::vector<std::string>{page});
}

TEST_F(BuildPage, AnEmptyPhotoGridRefusesTheBuild)
{
    // The album exists, but nothing is added to the grid, so the build is refused before anything
    // is written.
    albums.AddAlbum();
    form.BuildPage->pnl3_edtOutputPath->setText(QString::fromStdString(OutputPath()));
    Build();
    EXPECT_EQ(interaction.messages, std::vector<std::string>{"You should add photos/images into the album first."});
    EXPECT_FALSE(fs::exists(OutputPath()));
    // BuildFolder is set only by a build that ran, so it stays empty here.
    EXPECT_EQ(form.BuildPage->BuildFolder, "");
}

// The shipped sample names its photos relative to itself, and the tests run
// in another folder. The window loads it and builds in the Winter theme; the
// headless command builds the same project and theme elsewhere.
TEST_F(BuildPage, TheWindowAndTheHeadlessCommandBuildTheSameGallery)
{
    const std::string sample = ApplicationFolder() + "samples/sample.pvj";
    // The load-project button takes its file from projectAnswer, so the sample is loaded just as
    // if it had been chosen in the dialog.
    desktop->projectAnswer = sample;
    QTest::mouseClick(form.MouseEffectImage8, Qt::LeftButton);
    ASSERT_EQ(form.AlbumsPage->thumbImages->ThumbItems().Count(), 4);
    // Winter must be found exactly once among the nested entries; making it current sets the theme
    // the window builds with.
    const auto winter = form.ThemesPage->pnl1_treeThemes->findItems("Winter", Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(winter.size(), 1);
    form.ThemesPage->pnl1_treeThemes->setCurrentItem(winter.front());
    const std::string windowOutput = output.path().toStdString() + "/window/";
    form.BuildPage->pnl3_edtOutputPath->setText(QString::fromStdString(windowOutput));
    Build();
    ASSERT_EQ(interaction.messages, std::vector<std::string>{"Pictavo generation completed."});

    TBuildOptions options;
    options.ProjectFile = sample;
    options.ThemeName = "Winter";
    options.OutputPath = output.path().toStdString() + "/headless/";
    // The command gets empty input and captured output, so its error text can be printed if it
    // does not exit successfully.
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    TConsole console{in, out, err};
    ASSERT_EQ(RunBuildCommand(options, console), ExitSuccess) << err.str();

    const auto built = FilesUnder(windowOutput + "Sample Gallery");
    EXPECT_EQ(built.size(), 19U); // page, player, images.xml(.js), background, seven photos twice
    // OutputPath is read back through operator*; equal maps mean both trees hold the same relative
    // names with identical bytes.
    EXPECT_TRUE(built == FilesUnder(*options.OutputPath + "Sample Gallery"));
}
