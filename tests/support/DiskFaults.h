#pragma once

// Two ways to make writes fail part-way, as on a full disk:
//   - TSmallDisk mounts a small tmpfs (needs root): writes fail with ENOSPC,
//     "No space left on device", once the files in it fill it;
//   - LimitFileSize, called in a forked child, caps the size of every file the
//     child writes: writes beyond it fail with EFBIG, "File too large".

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

// Moves the test program, once, into a mount namespace of its own that
// shares no mount events with the system's, so that its mounts end with it
// even when it crashes. The programs it starts see them too.
inline void OwnMountNamespace()
{
    static const bool once = ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    static_cast<void>(once);
}

// A tmpfs hands out space in whole memory pages.
inline size_t PageSize()
{
    return static_cast<size_t>(::sysconf(_SC_PAGESIZE));
}

// A tmpfs of `bytes` (whole pages) mounted on `folder` while the object lives;
// the destructor unmounts it, also when the test fails an assertion.
class TSmallDisk {
public:
    TSmallDisk(const std::string& folder, size_t bytes) : fFolder(folder)
    {
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        if (::geteuid() != 0) {
            fReason = "mounting a small tmpfs needs root";
            return;
        }
        OwnMountNamespace();
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
        if (::mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
            fReason = std::string("cannot mount a tmpfs here: ") + std::strerror(errno);
            return;
        }
        fMounted = true;
    }
    ~TSmallDisk()
    {
        // Detached, so a file still open somewhere cannot keep it mounted.
        if (fMounted)
            ::umount2(fFolder.c_str(), MNT_DETACH);
    }
    TSmallDisk(const TSmallDisk&) = delete;
    TSmallDisk& operator=(const TSmallDisk&) = delete;

    bool Mounted() const { return fMounted; }
    // Why it is not mounted; empty when it is.
    const std::string& Reason() const { return fReason; }
    // The mounted folder, ending in "/".
    std::string Path() const { return fFolder + "/"; }

private:
    std::string fFolder;
    std::string fReason;
    bool fMounted = false;
};

// For a forked child: no file it writes may grow beyond `bytes`. SIGXFSZ is
// ignored (also across exec), so a write beyond the limit fails with EFBIG
// instead of killing the process. False when the limit cannot be set.
inline bool LimitFileSize(rlim_t bytes)
{
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return false;
    limit.rlim_cur = bytes;
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// Runs `action` in a forked child under LimitFileSize(bytes) and returns the
// text it returns, or a text saying how the child failed.
inline std::string InChildWithFileSizeLimit(rlim_t bytes, const std::function<std::string()>& action)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return std::string("(no pipe: ") + std::strerror(errno) + ")";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        const std::string text = LimitFileSize(bytes) ? action() : "(the file size limit cannot be set)";
        const ssize_t written = ::write(channel[1], text.data(), text.size());
        ::_exit(written == static_cast<ssize_t>(text.size()) ? 0 : 1);
    }
    ::close(channel[1]);
    std::string text;
    char buffer[4096];
    ssize_t read = 0;
    while ((read = ::read(channel[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<size_t>(read));
    ::close(channel[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return "(the child could not be started)";
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "(the child ended abnormally, status " + std::to_string(status) + ")";
    return text;
}
