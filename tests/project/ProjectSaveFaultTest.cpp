// Saves that fail or are killed part-way: the project file on disk is always
// a whole project, the previous one or the new one, never a mixture.

#include "AppError.h"
#include "ByteFile.h"
#include "DiskFaults.h"
#include "ErrorOf.h"
#include "ProjectFile.h"
#include "TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

using ::testing::ElementsAre;

namespace {

const TBuildSettings OldSettings{"Old gallery", "/home/someone/galleries/", false};
const TBuildSettings NewSettings{"New gallery", "/home/someone/galleries/", true};

// A project of `photos` photos spread over ten albums, every text marked with `mark`.
TAlbumManager Project(int photos, const std::string& mark)
{
    TAlbumManager albums;
    for (int a = 0; a < 10; ++a)
        albums.FindAlbumById(albums.AddAlbum())->Title = mark + " album " + std::to_string(a);
    for (int p = 0; p < photos; ++p) {
        const std::string name = mark + " photo " + std::to_string(p);
        albums.FindPhotoById(albums.AddPhoto(1 + p % 10, "/home/someone/Pictures/" + name + ".jpg"))->Title = name;
    }
    return albums;
}

// The names in folder, sorted.
std::vector<std::string> NamesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The new project does not fit in `room` bytes: its save fails when the
// buffered bytes reach the disk (a small project) or while it is written (a
// large one). `room` is what a file may grow to, or the space (in whole
// pages) the disk has beside the page that the old project takes.
struct TSaveFault {
    const char* name;
    int photos;
    size_t room;
};
const TSaveFault SaveFaults[] = {
    {"a small project, refused when its buffer is written out", 10, 1000},
    {"a large project, refused in the middle of writing", 2000, 64 * 1024},
};

// Whether the file holds exactly `expected`; else where it starts to differ,
// rather than both texts of a large project.
::testing::AssertionResult FileHolds(const std::string& fileName, const std::string& expected)
{
    const std::string bytes = ReadFileString(fileName);
    if (bytes == expected)
        return ::testing::AssertionSuccess();
    const auto [at, unused] = std::mismatch(bytes.begin(), bytes.end(), expected.begin(), expected.end());
    return ::testing::AssertionFailure() << fileName << " holds " << bytes.size() << " bytes instead of "
                                         << expected.size() << ", differing from byte " << (at - bytes.begin());
}

class ProjectSaveFault : public ::testing::Test {
protected:
    // The bytes `albums` saves to with NewSettings.
    std::string BytesOf(const TAlbumManager& albums, const TBuildSettings& settings) const
    {
        const std::string reference = folder.File("reference.pvj");
        SaveProjectFile(reference, albums, settings);
        const std::string bytes = ReadFileString(reference);
        std::filesystem::remove(reference);
        return bytes;
    }

    TTempFolder folder;
};

} // namespace

TEST_F(ProjectSaveFault, AFullDiskKeepsThePreviousProjectAndSaysWhy)
{
    for (const TSaveFault& c : SaveFaults) {
        SCOPED_TRACE(c.name);
        const TAlbumManager albums = Project(c.photos, "new");
        ASSERT_GT(BytesOf(albums, NewSettings).size(), c.room);

        TSmallDisk disk(folder.File("disk"), PageSize() + c.room / PageSize() * PageSize());
        if (!disk.Mounted())
            GTEST_SKIP() << disk.Reason() << "; AFileSizeLimitKeepsThePreviousProjectAndSaysWhy fails saves half-way";
        const std::string fileName = disk.Path() + "Holiday.pvj";
        SaveProjectFile(fileName, Project(3, "old"), OldSettings);
        const std::string old = ReadFileString(fileName);

        EXPECT_EQ(ErrorOf([&] { SaveProjectFile(fileName, albums, NewSettings); }),
                  "Cannot create file \"" + fileName + "\". No space left on device");
        EXPECT_TRUE(FileHolds(fileName, old));
        EXPECT_THAT(NamesIn(disk.Path()), ElementsAre("Holiday.pvj")) << "a temporary file was left behind";
    }
}

TEST_F(ProjectSaveFault, AFileSizeLimitKeepsThePreviousProjectAndSaysWhy)
{
    const std::string fileName = folder.File("Holiday.pvj");
    for (const TSaveFault& c : SaveFaults) {
        SCOPED_TRACE(c.name);
        const TAlbumManager albums = Project(c.photos, "new");
        ASSERT_GT(BytesOf(albums, NewSettings).size(), c.room);
        SaveProjectFile(fileName, Project(3, "old"), OldSettings);
        const std::string old = ReadFileString(fileName);

        const std::string message = InChildWithFileSizeLimit(c.room, [&] {
            return ErrorOf([&] { SaveProjectFile(fileName, albums, NewSettings); });
        });
        if (message == "(the file size limit cannot be set)")
            GTEST_SKIP() << "RLIMIT_FSIZE cannot be set here";
        EXPECT_EQ(message, "Cannot create file \"" + fileName + "\". File too large");
        EXPECT_TRUE(FileHolds(fileName, old));
        EXPECT_THAT(NamesIn(folder.Path()), ElementsAre("Holiday.pvj")) << "a temporary file was left behind";
    }
}

namespace {

// Whether files in folder can be written unnamed until they are complete.
// The save's temporary is then never seen in the folder, and the system
// frees it when the saving process dies.
bool HoldsUnnamedFiles(const std::string& folder)
{
    const int file = ::open(folder.c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (file < 0)
        return false;
    ::close(file);
    return true;
}

// Starts a child that saves albums to fileName; returns once it is about to save.
pid_t StartSaving(const std::string& fileName, const TAlbumManager& albums)
{
    int ready[2];
    if (::pipe(ready) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        const bool told = ::write(ready[1], "s", 1) == 1;
        ::close(ready[1]);
        const std::string error = ErrorOf([&] { SaveProjectFile(fileName, albums, NewSettings); });
        ::_exit(told && error == "(no error)" ? 0 : 1);
    }
    ::close(ready[1]);
    char signal = 0;
    const bool started = child > 0 && ::read(ready[0], &signal, 1) == 1;
    ::close(ready[0]);
    return started ? child : -1;
}

} // namespace

// A save killed at any moment leaves the complete old or the complete new
// file. The kills fall from the moment the save starts to past its end.
// Nothing but the save's temporary, "Holiday.pvj.XXXXXX", may be left beside
// the file. Where the system supports unnamed files, the temporary of a
// killed save vanishes with the process, unless the kill falls between its
// last two steps (named, then renamed): it then holds the whole new project.
// Elsewhere a named temporary may stay with part of the project.
TEST_F(ProjectSaveFault, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewFile)
{
    const std::string fileName = folder.File("Holiday.pvj");
    const TAlbumManager oldAlbums = Project(1500, "old");
    const TAlbumManager newAlbums = Project(2000, "new");
    const std::string oldBytes = BytesOf(oldAlbums, OldSettings);
    const std::string newBytes = BytesOf(newAlbums, NewSettings);

    const auto start = std::chrono::steady_clock::now();
    SaveProjectFile(fileName, newAlbums, NewSettings);
    const auto saveTime = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    const bool unnamed = HoldsUnnamedFiles(folder.Path());

    std::random_device seeder;
    const unsigned seed = seeder();
    SCOPED_TRACE("seed " + std::to_string(seed) + ", a save takes " + std::to_string(saveTime.count()) + " us");
    std::mt19937 random(seed);
    std::uniform_int_distribution<long long> delay(0, saveTime.count() * 3 / 2);
    int keptOld = 0;
    int gotNew = 0;
    for (int run = 0; run < 20; ++run) {
        WriteFileString(fileName, oldBytes);
        const pid_t child = StartSaving(fileName, newAlbums);
        ASSERT_GT(child, 0) << "cannot start a saving process";
        std::this_thread::sleep_for(std::chrono::microseconds(run == 0 ? 0 : delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        const std::string bytes = ReadFileString(fileName);
        keptOld += bytes == oldBytes;
        gotNew += bytes == newBytes;
        ASSERT_TRUE(bytes == oldBytes || bytes == newBytes)
            << "run " << run << ": " << bytes.size() << " bytes, neither the old " << oldBytes.size()
            << " nor the new " << newBytes.size();
        for (const std::string& name : NamesIn(folder.Path())) {
            if (name == "Holiday.pvj")
                continue;
            EXPECT_EQ(name.rfind("Holiday.pvj.", 0), 0u) << "run " << run << " left " << name << " behind";
            if (unnamed) {
                EXPECT_TRUE(FileHolds(folder.File(name), newBytes)) << "run " << run << " left part of a save behind";
            }
            std::filesystem::remove(folder.File(name));
        }
    }
    EXPECT_GT(keptOld, 0) << "no kill came before the save was complete";
    RecordProperty("KeptOld", keptOld);
    RecordProperty("GotNew", gotNew);
    RecordProperty("SaveMicroseconds", static_cast<int>(saveTime.count()));
}
