// The headless build through the real program, with the data beside it.

#include "AlbumManager.h"
#include "ByteFile.h"
#include "JpegCodec.h"
#include "ProjectFile.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// The status stays -1 unless the child exits normally.
struct TRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Single-quotes the text for the shell; the paths passed here hold no single quote, which would
// end the quoting.
std::string Quoted(const std::string& text)
{
    return "'" + text + "'";
}

class HeadlessBuild : public ::testing::Test {
protected:
    // Every path in these tests is built on this, with a trailing slash, inside a temporary folder
    // that is removed with the fixture.
    std::string Root() const { return root.path().toStdString() + "/"; }

    // Runs the program with stdin from /dev/null and both streams captured.
    TRun Pictavo(const std::string& arguments) const
    {
        const std::string errFile = Root() + "stderr.txt";
        // Stdout comes back through the pipe while stderr goes to a file, so the two are read
        // separately. Stdin from /dev/null means any question finds no answer.
        const std::string command = "'" PICTAVO_BUILD_DIR "/pictavo' " + arguments + " </dev/null 2>" + Quoted(errFile);
        TRun run;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe)
            return run;
        std::array<char, 4096> buffer{};
        size_t read = 0;
        while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
            run.out.append(buffer.data(), read);
        const int status = ::pclose(pipe);
        // A program stopped by a signal leaves the status at -1, which no test expects.
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        // Read only after pclose, when the child has exited and the file is complete.
        run.err = ReadFileString(errFile);
        return run;
    }

    std::string SaveProject(const TAlbumManager& albums, const std::string& title) const
    {
        const std::string project = Root() + "project.pvj";
        // Output goes to Root() + "out", so a gallery titled T lands in out/T/.
        SaveProjectFile(project, albums, {title, Root() + "out", true});
        return project;
    }

    QTemporaryDir root;
};

TEST_F(HeadlessBuild, TheSampleProjectBuildsInOneCommand)
{
    const std::string gallery = Root() + "galleries/Winter walk/";
    // The gallery folder is named after the --title value, inside the --output folder.
    const TRun run = Pictavo("build '" PICTAVO_BUILD_DIR "/samples/sample.pvj' --theme Winter --output " +
                            Quoted(Root() + "galleries") + " --title 'Winter walk'");

    EXPECT_EQ(run.status, 0) << run.err;
    // Stdout holds exactly these three lines, with the folder path ending in a slash and the page
    // named after the title.
    EXPECT_EQ(run.out, "Pictavo generation completed.\nGallery: " + gallery + "\nPage: " + gallery +
                           "Winter walk.html\n");
    EXPECT_THAT(run.err, IsEmpty());
    // The sample project gives seven photos, each exported as a .jpg and an _s.jpg.
    for (int k = 0; k < 7; ++k) {
        EXPECT_TRUE(fs::exists(gallery + "images/" + std::to_string(k) + ".jpg")) << k;
        EXPECT_TRUE(fs::exists(gallery + "images/" + std::to_string(k) + "_s.jpg")) << k;
    }
    // The theme's background and the player file are copied byte for byte from the data beside the
    // program.
    EXPECT_EQ(ReadFileString(gallery + "images/background.jpg"), ReadFileString(PICTAVO_BUILD_DIR "/themes/Winter_bg.jpg"));
    EXPECT_EQ(ReadFileString(gallery + "Winter walk.swf"), ReadFileString(PICTAVO_BUILD_DIR "/rc/standard_swf_template.swf"));
    EXPECT_THAT(ReadFileString(gallery + "images.xml"), HasSubstr("menuBackColor=\"0x1B3A57\""));
    EXPECT_THAT(ReadFileString(gallery + "Winter walk.html"), HasSubstr("data-player=\"Winter walk.swf\""));
    EXPECT_THAT(ReadFileString(gallery + "Winter walk.html"), HasSubstr("--stage-width: 800;"));
}

TEST_F(HeadlessBuild, AnExistingFolderIsRefusedWithoutATerminalUnlessYes)
{
    TAlbumManager albums;
    const int32_t album = albums.AddAlbum();
    TBitmap picture(90, 60);
    EncodeJpegFile(picture, Root() + "photo.jpg");
    albums.AddPhoto(album, Root() + "photo.jpg");
    const std::string project = Quoted(SaveProject(albums, "Trip"));

    // The first build creates out/Trip, so the second one finds it already there.
    EXPECT_EQ(Pictavo("build " + project).status, 0);

    // With stdin from /dev/null there is no terminal, so the question is printed with a hint to
    // --yes and the build is refused with status 3.
    const TRun refused = Pictavo("build " + project);
    EXPECT_EQ(refused.status, 3);
    EXPECT_THAT(refused.err, HasSubstr("The output path has existed, continue anyway ?"));
    EXPECT_THAT(refused.err, HasSubstr("--yes"));
    EXPECT_THAT(refused.out, IsEmpty());

    // --yes answers the question, and the title matches the saved one, so the same folder is
    // rebuilt.
    const TRun confirmed = Pictavo("build " + project + " --yes --title Trip");
    EXPECT_EQ(confirmed.status, 0) << confirmed.err;
    EXPECT_THAT(confirmed.out, HasSubstr("Gallery: " + Root() + "out/Trip/\n"));
}

TEST_F(HeadlessBuild, APhotoThatCannotBeReadFailsWithItsName)
{
    TAlbumManager albums;
    albums.AddPhoto(albums.AddAlbum(), Root() + "missing photo.jpg");
    const TRun run = Pictavo("build " + Quoted(SaveProject(albums, "Broken")));

    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, HasSubstr("missing photo.jpg"));
    EXPECT_THAT(run.out, IsEmpty());
    // images.xml is absent afterwards, so the failure comes before that file is written.
    EXPECT_FALSE(fs::exists(Root() + "out/Broken/images.xml"));
}

TEST_F(HeadlessBuild, WrongUsageExitsWithTwo)
{
    // Status 2 comes even though project.pvj does not exist, so usage is checked before the
    // project is read.
    EXPECT_EQ(Pictavo("build project.pvj --theme Nowhere").status, 2);
    EXPECT_EQ(Pictavo("build").status, 2);
}

// Puts `folder` first on PATH for the programs this test starts, and takes it off again.
class TPathPrefix {
public:
    // Keeps the old PATH, or an empty string when it is unset, for the destructor. setenv changes
    // this process's environment, which the shells started by popen inherit.
    explicit TPathPrefix(const std::string& folder) : saved_(std::getenv("PATH") ? std::getenv("PATH") : "")
    {
        ::setenv("PATH", (folder + ":" + saved_).c_str(), 1);
    }
    ~TPathPrefix() { ::setenv("PATH", saved_.c_str(), 1); }
    // Not copyable, so only one object restores the saved value.
    TPathPrefix(const TPathPrefix&) = delete;
    TPathPrefix& operator=(const TPathPrefix&) = delete;

private:
    std::string saved_;
};

// The lines a file holds once its last line is complete, waiting for the
// file to appear; empty when it does not within the time allowed.
std::string WaitForLines(const std::string& fileName, std::chrono::seconds allowed)
{
    // steady_clock is used so that a change of wall-clock time cannot stretch or cut the wait.
    const auto deadline = std::chrono::steady_clock::now() + allowed;
    for (;;) {
        const std::string text = ReadFileString(fileName);
        // Text without a final newline may be a line still being written, so the loop keeps
        // waiting.
        if (!text.empty() && text.back() == '\n')
            return text;
        if (std::chrono::steady_clock::now() > deadline)
            return "";
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// The page goes to the desktop's opener (xdg-open); a stand-in earlier on
// PATH writes down every file it is handed.
TEST_F(HeadlessBuild, OpenHandsTheBuiltPageToTheDesktopOpener)
{
    const std::string opened = Root() + "opened.txt";
    // The script appends each argument it gets as one line, so a second call would show as a
    // second line.
    WriteFileString(Root() + "bin/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> " + Quoted(opened) + "\n");
    // owner_all makes the script executable; without that, the shell would pass over it on PATH.
    fs::permissions(Root() + "bin/xdg-open", fs::perms::owner_all);
    const TPathPrefix path(Root() + "bin");
    TAlbumManager albums;
    const int32_t album = albums.AddAlbum();
    EncodeJpegFile(TBitmap(90, 60), Root() + "photo.jpg");
    albums.AddPhoto(album, Root() + "photo.jpg");
    const std::string project = Quoted(SaveProject(albums, "Trip"));

    // This build has no --open and a different title. Because the opened file must then hold only
    // the Trip page, it shows that a build without --open hands nothing to the opener.
    const TRun unopened = Pictavo("build " + project + " --title Unopened");
    ASSERT_EQ(unopened.status, 0) << unopened.err;
    const TRun run = Pictavo("build " + project + " --open");
    ASSERT_EQ(run.status, 0) << run.err;

    // The file is polled for up to 30 seconds rather than read once right after the build.
    EXPECT_EQ(WaitForLines(opened, std::chrono::seconds(30)), Root() + "out/Trip/Trip.html\n");
}

// Projects that once built a wrong gallery, or failed only after exporting
// every photo, now stop with exit status 1 before anything is written.
TEST_F(HeadlessBuild, AProjectThatWouldBuildAWrongGalleryStopsBeforeWritingAnything)
{
    EncodeJpegFile(TBitmap(90, 60), Root() + "photo.jpg");
    const std::string project = Root() + "project.pvj";
    const std::string onePhoto = "<photo id='1' title='one' fileName='photo.jpg' albumId='1'/>";
    const struct {
        const char* name;
        std::string title;
        std::string photos;
        std::string options;
        std::string message;
    } cases[] = {
        {"title with a slash", "Trip", onePhoto, " --title 'Tom & Jerry 1/2'",
         "The gallery title \"Tom & Jerry 1/2\" cannot be a folder name: it contains \"/\""},
        {"surrogate reference", "A&#xD800;B", onePhoto, "", "Text refers to an invalid character (U+D800)"},
        {"NUL reference", "A&#0;B", onePhoto, "", "Text refers to a NUL character"},
        {"repeated photo id", "Trip", onePhoto + onePhoto, "", "Photo id 1 appears twice in the project file"},
    };
    for (const auto& c : cases) {
        // Cleared each round, so the final check sees only what this case wrote.
        fs::remove_all(Root() + "out");
        // The project XML is written directly, so each case can place its title and photo elements
        // exactly as given.
        WriteFileString(project, "<PictavoBuilder><Project><tabBuild><galleryTitle>" + c.title +
                                     "</galleryTitle><outputPath>" + Root() +
                                     "out</outputPath><previewAfterBuild>False</previewAfterBuild></tabBuild>"
                                     "<tabEditAlbums><albums><Album id='1' title='A' amount='2' desc=''/></albums>"
                                     "<photos>" + c.photos + "</photos></tabEditAlbums></Project></PictavoBuilder>");
        const TRun run = Pictavo("build " + Quoted(project) + c.options);
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_THAT(run.err, HasSubstr(c.message)) << c.name;
        EXPECT_THAT(run.out, IsEmpty()) << c.name;
        // Not even the out folder exists, so each check runs before anything is written.
        EXPECT_FALSE(fs::exists(Root() + "out")) << c.name;
    }
}

} // namespace
