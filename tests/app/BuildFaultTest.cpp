// The headless build through the real program when its output disk fills up,
// and what it does to the user's own files around the gallery.

#include "AlbumManager.h"
#include "ByteFile.h"
#include "DiskFaults.h"
#include "ProjectFile.h"
#include "TempFolder.h"
#include "TestPicture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

struct TRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Reads both streams of a child to their ends.
void ReadBoth(int outFd, int errFd, TRun& run)
{
    pollfd streams[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
    std::string* texts[2] = {&run.out, &run.err};
    int open = 2;
    while (open > 0 && ::poll(streams, 2, -1) > 0) {
        for (int k = 0; k < 2; ++k) {
            if (streams[k].fd < 0 || streams[k].revents == 0)
                continue;
            char buffer[4096];
            const ssize_t read = ::read(streams[k].fd, buffer, sizeof buffer);
            if (read > 0) {
                texts[k]->append(buffer, static_cast<size_t>(read));
                continue;
            }
            ::close(streams[k].fd);
            streams[k].fd = -1;
            --open;
        }
    }
}

// Runs the program with stdin from /dev/null and both streams captured; with
// a limit, no file it writes may grow beyond that many bytes.
TRun Pictavo(const std::vector<std::string>& arguments, std::optional<rlim_t> fileSizeLimit = std::nullopt)
{
    std::vector<std::string> words{PICTAVO_BUILD_DIR "/pictavo"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    TRun run;
    int out[2];
    int err[2];
    if (::pipe(out) != 0 || ::pipe(err) != 0)
        return run;
    const pid_t child = ::fork();
    if (child == 0) {
        const int none = ::open("/dev/null", O_RDONLY);
        ::dup2(none, 0);
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        if (!fileSizeLimit || LimitFileSize(*fileSizeLimit))
            ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    ReadBoth(out[0], err[0], run);
    int status = 0;
    if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status))
        run.status = WEXITSTATUS(status);
    return run;
}

// Every regular file under folder by its path relative to folder, with its bytes.
std::map<std::string, std::string> FilesUnder(const std::string& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), folder).string()] = ReadFileString(entry.path().string());
    return files;
}

// The pages a tmpfs needs for these files.
size_t PagesFor(const std::map<std::string, std::string>& files)
{
    size_t pages = 0;
    for (const auto& [name, bytes] : files)
        pages += (bytes.size() + PageSize() - 1) / PageSize();
    return pages;
}

// The file a "Cannot create file" message names, relative to the gallery
// folder; empty when it names none there.
std::string NamedGalleryFile(const std::string& err, const std::string& gallery)
{
    const std::string start = "Cannot create file \"" + gallery;
    const size_t at = err.find(start);
    if (at == std::string::npos)
        return "";
    const size_t nameAt = at + start.size();
    return err.substr(nameAt, err.find('"', nameAt) - nameAt);
}

class BuildFault : public ::testing::Test {
protected:
    static constexpr const char* Title = "Trip";

    // A project of three small photos in one album, saved beside them. The
    // photos and the theme's background are smaller than the page, written
    // last, so that a file size limit can stop the build at each of its steps.
    void SetUp() override
    {
        TAlbumManager albums;
        const int32_t album = albums.AddAlbum();
        for (int k = 0; k < 3; ++k)
            albums.AddPhoto(album, WriteDetailedJpeg(folder.File("photos/" + std::to_string(k) + ".jpg"), 160, 120));
        project = folder.File("trip.pvj");
        SaveProjectFile(project, albums, {Title, "", false});
    }

    TRun Build(const std::string& output, std::optional<rlim_t> fileSizeLimit = std::nullopt) const
    {
        return Pictavo({"build", project, "--theme", "Family", "--output", output, "--yes"}, fileSizeLimit);
    }

    // The files of the whole gallery, built where nothing stops it.
    std::map<std::string, std::string> WholeGallery() const
    {
        const TRun run = Build(folder.File("whole"));
        EXPECT_EQ(run.status, 0) << run.err;
        return FilesUnder(folder.File("whole/") + Title);
    }

    // A build stopped by a full disk: it says which file and why, ends with
    // status 1 without the completion message, and what it leaves of the
    // gallery is whole files, never a truncated one.
    void ExpectStoppedBuild(const TRun& run, const std::string& output, const std::string& reason,
                            const std::map<std::string, std::string>& whole) const
    {
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_THAT(run.out, Not(HasSubstr("completed")));
        const std::string named = NamedGalleryFile(run.err, output + Title + "/");
        EXPECT_TRUE(whole.count(named)) << run.err << "names no file of the gallery";
        EXPECT_THAT(run.err, HasSubstr(named + "\". " + reason)) << "names no reason";
        if (!fs::is_directory(output + Title))
            return;
        for (const auto& [name, bytes] : FilesUnder(output + Title)) {
            ASSERT_TRUE(whole.count(name)) << name << " is no file of the gallery";
            EXPECT_TRUE(bytes == whole.at(name)) << name << " is left with " << bytes.size() << " of its "
                                                 << whole.at(name).size() << " bytes";
        }
    }

    TTempFolder folder;
    std::string project;
};

} // namespace

// The disk fills up at different points of the build: from its first file to its last.
TEST_F(BuildFault, AFullOutputDiskStopsTheBuildNamingTheFile)
{
    const auto whole = WholeGallery();
    const size_t pages = PagesFor(whole);
    for (const size_t diskPages : {size_t(1), pages / 4, pages / 2, pages * 3 / 4, pages - 1}) {
        SCOPED_TRACE("a disk of " + std::to_string(diskPages) + " pages, the gallery needs " + std::to_string(pages));
        TSmallDisk disk(folder.File("disk"), diskPages * PageSize());
        if (!disk.Mounted())
            GTEST_SKIP() << disk.Reason() << "; AFileSizeLimitStopsTheBuildNamingTheFile fails builds half-way";
        ExpectStoppedBuild(Build(disk.Path()), disk.Path(), "No space left on device", whole);
    }
}

// Each file of the gallery that is larger than those written before it is in
// turn the first one too large to write.
TEST_F(BuildFault, AFileSizeLimitStopsTheBuildNamingTheFile)
{
    const auto whole = WholeGallery();
    std::vector<size_t> limits;
    for (const auto& [name, bytes] : whole)
        limits.push_back(bytes.size() - 1);
    std::sort(limits.begin(), limits.end());
    limits.erase(std::unique(limits.begin(), limits.end()), limits.end());
    std::set<std::string> stoppedAt;
    for (const size_t limit : limits) {
        SCOPED_TRACE("files of at most " + std::to_string(limit) + " bytes");
        const std::string output = folder.File("limited " + std::to_string(limit) + "/");
        const TRun run = Build(output, limit);
        if (run.status == 127)
            GTEST_SKIP() << "the program cannot be run under a file size limit here";
        ExpectStoppedBuild(run, output, "File too large", whole);
        stoppedAt.insert(NamedGalleryFile(run.err, output + Title + "/"));
    }
    EXPECT_TRUE(stoppedAt.count(std::string(Title) + ".html")) << "no limit reached the page, written last";
}

namespace {

struct TFileState {
    std::string bytes;
    fs::file_time_type modified;
    bool operator==(const TFileState&) const = default;
};

// Writes each of the user's files with its name as content and dates it a
// day back, so that a rewrite shows even within the same second.
std::map<std::string, TFileState> PlantUserFiles(const std::string& folder, const std::vector<std::string>& names)
{
    std::map<std::string, TFileState> states;
    for (const std::string& name : names) {
        const std::string fileName = folder + name;
        WriteFileString(fileName, "the user's " + name);
        fs::last_write_time(fileName, fs::file_time_type::clock::now() - std::chrono::hours(24));
        states[fileName] = {ReadFileString(fileName), fs::last_write_time(fileName)};
    }
    return states;
}

void ExpectUntouched(const std::map<std::string, TFileState>& before)
{
    for (const auto& [fileName, state] : before) {
        ASSERT_TRUE(fs::is_regular_file(fileName)) << fileName << " is gone";
        EXPECT_EQ(ReadFileString(fileName), state.bytes) << fileName;
        EXPECT_TRUE(fs::last_write_time(fileName) == state.modified) << fileName << " was written";
    }
}

} // namespace

// Beside the gallery folder lie the user's files, another gallery among them,
// and names the gallery uses inside its own folder; on a rebuild the user has
// added files to the gallery folder and its images/ folder.
TEST_F(BuildFault, TheUsersFilesAroundTheGalleryStayUntouched)
{
    const std::string output = folder.File("site/");
    auto user = PlantUserFiles(output, {"index.html", "images.xml", "Trip.html", "notes.txt",
                                        "images/0.jpg", "Older trip/Older trip.html", "Older trip/images/0.jpg",
                                        "Older trip/images.xml"});
    TRun run = Build(output);
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectUntouched(user);

    const std::string gallery = output + Title + "/";
    user.merge(PlantUserFiles(gallery, {"about me.html", "Trip.html.bak", "extras/map.png", "images/cover.jpg",
                                        "images/0.jpg.orig", "images/12.txt"}));
    run = Build(output);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("Gallery: " + gallery + "\n"));
    ExpectUntouched(user);
}
