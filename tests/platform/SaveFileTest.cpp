// Whole-file saves onto something that is not a regular file: a device or a
// pipe is written to, never replaced by a file of its name.

#include "ErrorOf.h"
#include "SaveFile.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

bool IsPipe(const std::string& fileName)
{
    struct stat status {};
    return ::lstat(fileName.c_str(), &status) == 0 && S_ISFIFO(status.st_mode);
}

bool IsCharacterDevice(const std::string& fileName)
{
    struct stat status {};
    return ::lstat(fileName.c_str(), &status) == 0 && S_ISCHR(status.st_mode);
}

} // namespace

// Saved to directly or through a link (a gallery file linked elsewhere), the
// bytes reach whoever reads the pipe, and the pipe stays a pipe.
TEST(SaveFile, APipeIsWrittenToNotReplaced)
{
    TTempFolder folder;
    const std::string pipe = folder.File("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0) << std::strerror(errno);
    fs::create_symlink(pipe, folder.File("link.xml"));
    for (const std::string& target : {pipe, folder.File("link.xml")}) {
        SCOPED_TRACE(target);
        // Open first and without waiting, so that the save finds a reader
        // and its few bytes fit in the pipe.
        const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(reader, 0) << std::strerror(errno);
        EXPECT_EQ(ErrorOf([&] { SaveBytesToFile(target, "<saved />\n"); }), "(no error)");
        char buffer[64] = {};
        const ssize_t read = ::read(reader, buffer, sizeof buffer);
        ::close(reader);
        EXPECT_EQ(std::string(buffer, read > 0 ? size_t(read) : 0), "<saved />\n");
        EXPECT_TRUE(IsPipe(pipe)) << "the pipe was replaced";
    }
}

// A device like /dev/full, linked into a gallery: the save fails with the
// system's reason and the device stays. The device is a node of our own, so
// that a save that replaces it harms nothing else.
TEST(SaveFile, AFullDeviceFailsWithTheSystemsReasonAndStays)
{
    TTempFolder folder;
    const std::string device = folder.File("full");
    if (::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 7)) != 0)
        GTEST_SKIP() << "cannot make a device node like /dev/full here: " << std::strerror(errno);
    const std::string link = folder.File("images.xml");
    fs::create_symlink(device, link);

    EXPECT_EQ(ErrorOf([&] { SaveBytesToFile(link, "<saved />\n"); }),
              "Cannot create file \"" + link + "\". No space left on device");
    EXPECT_TRUE(IsCharacterDevice(device)) << "the device was replaced";
}
