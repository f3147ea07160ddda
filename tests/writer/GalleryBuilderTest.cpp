/*
 * Tests for BuildGallery, BuildFolderFor and FillPageTemplate. The fixture writes a player, a page
 * template and a background into a temporary application folder and makes two albums: the first
 * holds two photos and the second is empty. TRecordingInteraction turns every question, report and
 * progress step into a string in one list, so each test can compare the exact order of what the
 * build told the person. The tests cover a full build, refusals and confirmations before anything
 * is written, and the errors that stop a build part way, along with which files exist by then.
 */
#include "AppError.h"
#include "ByteFile.h"
#include "ErrorOf.h"
#include "GalleryBuilder.h"
#include "JpegCodec.h"
#include "TempFolder.h"
#include "TestPicture.h"
#include "XmlDocument.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

// Records what the build asks and tells, in order.
class TRecordingInteraction : public TBuildInteraction {
public:
    // Every Confirm returns this value; a test sets it to false to decline.
    bool answer = true;
    // Each entry keeps its call's order, and ElementsAre matches the whole sequence.
    std::vector<std::string> events;

    bool Confirm(const std::string& question) override
    {
        events.push_back("confirm: " + question);
        return answer;
    }
    void ReportRefusal(const std::string& message) override { events.push_back("refuse: " + message); }
    void ReportCompletion(const std::string& message) override { events.push_back("complete: " + message); }
    void ShowProgress(int position, int count) override
    {
        events.push_back("progress " + std::to_string(position) + "/" + std::to_string(count));
    }
    void HideProgress() override { events.push_back("hide"); }
    void OpenPage(const std::string& pageFileName) override { events.push_back("open: " + pageFileName); }
};

// The player and the background are arbitrary bytes (a NUL among them): the
// build copies them and must not read them as text.
const std::string PlayerBytes("FWS\x0a\x00\x01player", 12);
const std::string BackgroundBytes("\xff\xd8 a background \x00\xff\xd9", 20);
// A template with both line-end styles and a Latin-1 byte that is no UTF-8.
const std::string PageTemplate =
    "<html>\r\n<object data=\"{swfFileName}\" width=\"{width}\" height=\"{height}\">\n"
    "<p>caf\xe9 {width}x{height} {Width}</p>\n</html>\n";

// A fresh TTempFolder per test keeps each test's files apart.
class GalleryBuilderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The three files live under AppFolder, which the request names through ApplicationFolder
        // and BackgroundFile.
        WriteFileString(AppFolder() + "rc/standard_swf_template.swf", PlayerBytes);
        WriteFileString(AppFolder() + "rc/html_template.html", PageTemplate);
        WriteFileString(AppFolder() + "themes/Winter_bg.jpg", BackgroundBytes);
        // Only the first album gets photos; the second stays empty, which the descriptor checks at
        // the end of the first test rely on.
        firstAlbum = albums.AddAlbum();
        albums.AddAlbum();
        albums.AddPhoto(firstAlbum, Photo("wide.jpg", 640, 480));
        albums.AddPhoto(firstAlbum, Photo("upright.JPG", 300, 400));
        request.OutputPath = Output();
        request.GalleryTitle = "Trip";
        // This count, not the albums' contents, decides the "nothing to build" refusal; see the
        // test that sets it to 0.
        request.SelectedAlbumPhotoCount = 2;
        request.Theme = {"0x111111", "0x222222", "0x333333", "0x444444", "0x555555"};
        request.BackgroundFile = AppFolder() + "themes/Winter_bg.jpg";
        request.ApplicationFolder = AppFolder();
    }

    std::string Root() const { return root.Path(); }
    std::string AppFolder() const { return Root() + "app/"; }
    std::string Output() const { return Root() + "galleries/"; }
    // This is the folder BuildFolderFor gives for the output path plus the title "Trip".
    std::string Gallery() const { return Output() + "Trip/"; }

    // The returned path is what AddPhoto receives, and the file's real size is what the build
    // reads.
    std::string Photo(const std::string& name, int width, int height) const
    {
        return WriteDetailedJpeg(Root() + "photos/" + name, width, height);
    }

    // Sizes are checked by decoding the written file, so the test sees what was encoded rather
    // than what was asked for.
    static std::pair<int, int> SizeOf(const std::string& jpegFile)
    {
        const TBitmap bitmap = DecodeJpegFile(jpegFile);
        return {bitmap.Width(), bitmap.Height()};
    }

    TBuildResult Build() { return BuildGallery(albums, request, interaction); }

    TTempFolder root;
    TAlbumManager albums;
    int32_t firstAlbum = 0;
    TBuildRequest request;
    TRecordingInteraction interaction;
};

// There is one progress step per photo in the first album, then hide, then the completion message.
TEST_F(GalleryBuilderTest, BuildsTheWholeGalleryWhenTheSecondAlbumIsEmpty)
{
    const TBuildResult result = Build();

    EXPECT_EQ(result.Outcome, TBuildOutcome::Built);
    EXPECT_EQ(result.BuildFolder, Gallery());
    EXPECT_EQ(result.PageFile, Gallery() + "Trip.html");
    EXPECT_THAT(interaction.events, ElementsAre("progress 1/2", "progress 2/2", "hide",
                                                "complete: Pictavo generation completed."));

    std::vector<std::string> files;
    // Entries are made relative to the gallery and sorted, so the check does not depend on the
    // directory iteration order.
    for (const auto& entry : fs::recursive_directory_iterator(Gallery()))
        files.push_back(fs::relative(entry.path(), Gallery()).string());
    std::sort(files.begin(), files.end());
    EXPECT_THAT(files, ElementsAre("Trip.html", "Trip.swf", "images", "images.xml", "images.xml.js", "images/0.jpg",
                                   "images/0_s.jpg", "images/1.jpg", "images/1_s.jpg", "images/background.jpg"));

    // The 640x480 photo comes out at 480x360, three quarters of each side, so its shape is kept.
    // The 300x400 photo keeps its size, and both thumbnails are 70x70.
    EXPECT_EQ(SizeOf(Gallery() + "images/0.jpg"), std::make_pair(480, 360));
    EXPECT_EQ(SizeOf(Gallery() + "images/0_s.jpg"), std::make_pair(70, 70));
    EXPECT_EQ(SizeOf(Gallery() + "images/1.jpg"), std::make_pair(300, 400));
    EXPECT_EQ(SizeOf(Gallery() + "images/1_s.jpg"), std::make_pair(70, 70));
    EXPECT_EQ(ReadFileString(Gallery() + "Trip.swf"), PlayerBytes);
    EXPECT_EQ(ReadFileString(Gallery() + "images/background.jpg"), BackgroundBytes);
    // Every line end becomes CRLF, the byte after "caf" survives, and {Width} stays because
    // placeholders are case-sensitive.
    EXPECT_EQ(ReadFileString(Gallery() + "Trip.html"),
              "<html>\r\n<object data=\"Trip.swf\" width=\"800\" height=\"600\">\r\n"
              "<p>caf\xe9 800x600 {Width}</p>\r\n</html>\r\n");

    TXmlDocument descriptor;
    descriptor.LoadFromFile(Gallery() + "images.xml");
    const pugi::xml_node gallery = descriptor.Root();
    EXPECT_EQ(std::distance(gallery.child("images").begin(), gallery.child("images").end()), 2);
    // The second album is empty, so its thumbImage has no photo number before "_s.jpg".
    const pugi::xml_node second = gallery.child("Albums").first_child().next_sibling();
    EXPECT_STREQ(second.attribute("id").value(), "2");
    EXPECT_STREQ(second.attribute("thumbImage").value(), "images/_s.jpg");
    EXPECT_STREQ(gallery.child("Theme").attribute("imageNORangeColor").value(), "0x444444");
}

TEST_F(GalleryBuilderTest, OpensThePageOnlyWhenAskedTo)
{
    request.PreviewAfterBuild = true;
    Build();
    EXPECT_EQ(interaction.events.back(), "open: " + Gallery() + "Trip.html");
}

// The albums still hold two photos; only the request's count is zero.
TEST_F(GalleryBuilderTest, AnEmptySelectedAlbumRefusesAndWritesNothing)
{
    request.SelectedAlbumPhotoCount = 0;

    const TBuildResult result = Build();

    EXPECT_EQ(result.Outcome, TBuildOutcome::NothingToBuild);
    EXPECT_THAT(interaction.events, ElementsAre("refuse: You should add photos/images into the album first."));
    // The refusal comes before the output folder is created.
    EXPECT_FALSE(fs::exists(Output()));
}

// The existing images folder and its one file make up the two entries counted after declining.
TEST_F(GalleryBuilderTest, AnExistingFolderIsReusedOnlyAfterYes)
{
    fs::create_directories(Gallery() + "images");
    WriteFileString(Gallery() + "images/7.jpg", "from a larger build");
    interaction.answer = false;

    EXPECT_EQ(Build().Outcome, TBuildOutcome::NotConfirmed);
    EXPECT_THAT(interaction.events, ElementsAre("confirm: The output path has existed, continue anyway ?"));
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(Gallery()), fs::recursive_directory_iterator()), 2);

    interaction.answer = true;
    EXPECT_EQ(Build().Outcome, TBuildOutcome::Built);
    EXPECT_TRUE(fs::exists(Gallery() + "Trip.html"));
    // Reusing the folder leaves files the new build does not produce in place.
    EXPECT_EQ(ReadFileString(Gallery() + "images/7.jpg"), "from a larger build");
}

// The broken photo is the third one, which makes three progress steps. The thumbnail from the
// second photo is already on disk, while the descriptor, player and page, which come after the
// photos, are not.
TEST_F(GalleryBuilderTest, APhotoThatCannotBeDecodedStopsTheBuildAndKeepsWhatWasWritten)
{
    const std::string broken = Root() + "photos/broken.jpg";
    WriteFileString(broken, "\xff\xd8 this is no JPEG");
    albums.AddPhoto(firstAlbum, broken);

    try {
        Build();
        FAIL() << "the build went on";
    } catch (const EAppError& error) {
        EXPECT_THAT(error.what(), HasSubstr("broken.jpg"));
    }
    EXPECT_TRUE(fs::exists(Gallery() + "images/1_s.jpg"));
    EXPECT_FALSE(fs::exists(Gallery() + "images.xml"));
    EXPECT_FALSE(fs::exists(Gallery() + "Trip.swf"));
    EXPECT_FALSE(fs::exists(Gallery() + "Trip.html"));
    // Hide is recorded even though the build ends with an exception.
    EXPECT_THAT(interaction.events, ElementsAre("progress 1/3", "progress 2/3", "progress 3/3", "hide"));
}

// A missing source file is skipped and the build still reports completion.
TEST_F(GalleryBuilderTest, AMissingPlayerOrBackgroundIsLeftOutSilently)
{
    fs::remove(AppFolder() + "rc/standard_swf_template.swf");
    request.BackgroundFile = AppFolder() + "themes/No such theme_bg.jpg";

    EXPECT_EQ(Build().Outcome, TBuildOutcome::Built);
    EXPECT_FALSE(fs::exists(Gallery() + "Trip.swf"));
    EXPECT_FALSE(fs::exists(Gallery() + "images/background.jpg"));
    EXPECT_TRUE(fs::exists(Gallery() + "Trip.html"));
    EXPECT_EQ(interaction.events.back(), "complete: Pictavo generation completed.");
}

// A copy that fails for any other reason than a missing source must not end
// in a gallery reported as complete without its player or background.
TEST_F(GalleryBuilderTest, ACopyThatCannotBeWrittenStopsTheBuild)
{
    struct Case {
        const char* name;
        void (*block)(const std::string& target);
    };
    // A folder at the target makes the file impossible to create. A link to /dev/full lets the
    // file open, but writing to it fails for lack of space.
    const Case cases[] = {
        {"a folder in the way", [](const std::string& target) { fs::create_directories(target); }},
        {"a full disk", [](const std::string& target) { fs::create_symlink("/dev/full", target); }},
    };
    bool fullDiskMissing = false;
    for (const auto& [name, block] : cases) {
        for (const char* target : {"Trip.swf", "images/background.jpg"}) {
            SCOPED_TRACE(std::string(name) + ", " + target);
            // Each pass starts from an empty gallery with its images folder, so the previous
            // pass's blocker is gone.
            fs::remove_all(Output());
            fs::create_directories(Gallery() + "images");
            // This check comes after the folders are reset, and it skips only the full-disk
            // passes.
            if (std::string(name) == "a full disk" && !fs::exists("/dev/full")) {
                fullDiskMissing = true;
                continue;
            }
            block(Gallery() + target);
            // Clearing the events makes back() refer to this build alone.
            interaction.events.clear();
            try {
                Build();
                ADD_FAILURE() << "the build reported success";
            } catch (const EAppError& error) {
                EXPECT_THAT(error.what(), StartsWith("Cannot create file \"" + Gallery() + target + "\". "));
            }
            EXPECT_FALSE(fs::exists(Gallery() + "Trip.html"));
            EXPECT_NE(interaction.events.back(), "complete: Pictavo generation completed.");
        }
    }
    // The skip comes after the loop, so the folder cases still run and count.
    if (fullDiskMissing)
        GTEST_SKIP() << "/dev/full is missing: the full-disk cases did not run";
}

TEST_F(GalleryBuilderTest, AMissingPageTemplateStopsBeforeTheCompletion)
{
    fs::remove(AppFolder() + "rc/html_template.html");
    try {
        Build();
        FAIL() << "the build went on";
    } catch (const EAppError& error) {
        // The whole message is fixed: the path is in quotes, followed by the system's reason.
        EXPECT_STREQ(error.what(), ("Cannot open file \"" + AppFolder() +
                                    "rc/html_template.html\". No such file or directory").c_str());
    }
    // The last event is hide, which shows the completion was never reported.
    EXPECT_EQ(interaction.events.back(), "hide");
}

TEST(BuildFolderFor, FollowsTheTitleRule)
{
    struct Case {
        const char* output;
        const char* title;
        const char* folder;
    };
    const Case cases[] = {
        {"/g/", "Trip", "/g/Trip/"},
        {"/g", "Trip", "/g/Trip/"},
        {"/g/Trip/", "Trip", "/g/Trip/"},           // the title is there already
        {"/Trip/g/", "Trip", "/Trip/g/"},           // anywhere between two separators
        {"/g/Trip", "Trip", "/g/Trip/Trip/"},       // not followed by a separator
        {"/trip/", "Trip", "/trip/Trip/"},          // case-sensitive
        {"/g/", "", "/g//"},                         // an empty title adds a separator
        {"/g//x", "", "/g//x/"},                     // unless two are next to each other
        {"galleries", "My Trip", "galleries/My Trip/"},
        {"/g/", "Trip 2006 (1)", "/g/Trip 2006 (1)/"},
    };
    // The third argument is the program's folder, which is only used when the output path is
    // empty.
    for (const Case& c : cases)
        EXPECT_EQ(BuildFolderFor(c.output, c.title, "/app/"), c.folder) << c.output << " + " << c.title;
}

TEST(BuildFolderFor, AnEmptyOutputPathMeansTheOutputFolderBesideTheProgram)
{
    // An empty output path becomes the program folder plus "output/", then the title and a
    // separator.
    EXPECT_EQ(BuildFolderFor("", "Trip", "/opt/pictavo/"), "/opt/pictavo/output/Trip/");
}

TEST(FillPageTemplate, ReplacesInOrderOverTheWholeText)
{
    struct Case {
        const char* name;
        std::string templateText;
        std::string title;
        std::string page;
    };
    // The first two title cases show the file name is put in first and its text then goes through
    // the width and height replacements. The third shows an inserted {swfFileName} is not replaced
    // again. Every non-empty result ends with CRLF, and a final LF becomes CRLF rather than
    // gaining a second line end.
    const Case cases[] = {
        {"every occurrence", "{width}{width}{height}", "T", "800800600\r\n"},
        {"title holding a later placeholder", "{swfFileName}", "{width}x{height}", "800x600.swf\r\n"},
        {"title holding an earlier placeholder", "{swfFileName}", "{swfFileName}", "{swfFileName}.swf\r\n"},
        {"case-sensitive", "{WIDTH} {Height}", "T", "{WIDTH} {Height}\r\n"},
        {"title escaped for the markup", "<a b=\"{swfFileName}\">", "Tom & \"Jerry\" <'x'>",
         "<a b=\"Tom &amp; &quot;Jerry&quot; &lt;&#39;x&#39;&gt;.swf\">\r\n"},
        {"lone CR and LF become CRLF", "a\rb\nc\r\nd", "T", "a\r\nb\r\nc\r\nd\r\n"},
        {"empty lines kept", "a\n\nb\n", "T", "a\r\n\r\nb\r\n"},
        {"empty template", "", "T", ""},
        {"bytes kept", std::string("\xef\xbb\xbf\xe9\x00z", 6), "T", std::string("\xef\xbb\xbf\xe9\x00z\r\n", 8)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FillPageTemplate(c.templateText, c.title), c.page) << c.name;
}

// A player or background that is there but cannot be read is no missing
// file: the build stops with the reason instead of leaving it out silently.
TEST_F(GalleryBuilderTest, ASourceThatCannotBeReadStopsTheBuild)
{
    struct Case {
        const char* name;
        void (*block)(const std::string& source);
        const char* reason;
    };
    // Each source exists but cannot be opened as a file, so the reasons expected are the system's
    // error texts rather than "missing".
    const Case cases[] = {
        {"a folder in its place", [](const std::string& source) { fs::create_directories(source); },
         "Is a directory"},
        {"a link to itself", [](const std::string& source) { fs::create_symlink(fs::path(source).filename(), source); },
         "Too many levels of symbolic links"},
    };
    for (const auto& [name, block, reason] : cases) {
        for (const std::string& source : {AppFolder() + "rc/standard_swf_template.swf", AppFolder() + "themes/Winter_bg.jpg"}) {
            SCOPED_TRACE(std::string(name) + ", " + source);
            fs::remove_all(Output());
            // The real file is removed first, so the blocker can take its place.
            fs::remove_all(source);
            block(source);
            interaction.events.clear();
            EXPECT_EQ(ErrorOf([this] { Build(); }), "Cannot open file \"" + source + "\". " + reason);
            EXPECT_FALSE(fs::exists(Gallery() + "Trip.html"));
            EXPECT_NE(interaction.events.back(), "complete: Pictavo generation completed.");
            fs::remove_all(source);
            // The source is restored with its original bytes, so the next pass starts from the
            // fixture's setup.
            WriteFileString(source, source.ends_with(".swf") ? PlayerBytes : BackgroundBytes);
        }
    }
}

} // namespace

namespace {

// A count of zero or less gives an empty string.
std::string Repeated(const std::string& text, int times)
{
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

} // namespace

// The title names the build folder, the page and the player; a title that no
// file system takes as a name is refused before any folder or file exists,
// instead of after every photo was exported.
TEST_F(GalleryBuilderTest, ATitleThatCannotNameAFileIsRefusedBeforeAnythingIsWritten)
{
    const struct {
        std::string title;
        std::string message;
    } cases[] = {
        {"Tom & Jerry 1/2", "The gallery title \"Tom & Jerry 1/2\" cannot be a folder name: it contains \"/\""},
        {"/", "The gallery title \"/\" cannot be a folder name: it contains \"/\""},
        {std::string("Trip\0x", 6), "The gallery title cannot be a folder name: it contains a NUL character"},
        {".", "The gallery title \".\" cannot be a folder name"},
        {"..", "The gallery title \"..\" cannot be a folder name"},
        {std::string(251, 'x'), "The gallery title is too long for a file name: 251 bytes, at most 250"},
        {Repeated("\xC3\xA9", 126), "The gallery title is too long for a file name: 252 bytes, at most 250"},
    };
    for (const auto& c : cases) {
        request.GalleryTitle = c.title;
        interaction.events.clear();
        EXPECT_EQ(ErrorOf([&] { Build(); }), c.message);
        // No events and no output folder show the title was refused before any question, progress
        // step or folder.
        EXPECT_THAT(interaction.events, ::testing::IsEmpty()) << c.message;
        EXPECT_FALSE(fs::exists(Output())) << c.message;
    }
}

// 250 bytes leave room for ".html" within the 255 bytes a name may have.
TEST_F(GalleryBuilderTest, TheLongestTitleThatFitsBuilds)
{
    // 125 copies of two bytes make 250 bytes, and adding ".html" gives 255, the most a name may
    // have. The ".swf" name also fits.
    request.GalleryTitle = Repeated("\xC3\xA9", 125);
    const TBuildResult result = Build();
    EXPECT_EQ(result.Outcome, TBuildOutcome::Built);
    EXPECT_TRUE(fs::exists(result.PageFile));
    EXPECT_TRUE(fs::exists(result.BuildFolder + request.GalleryTitle + ".swf"));
}
