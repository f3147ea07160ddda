#pragma once

#include "AppError.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <new>
#include <string>

// AddressSanitizer reserves terabytes of address space for its shadow memory,
// so no limit on the address space can be set under it.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool AddressSanitizerOn = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool AddressSanitizerOn = true;
#else
inline constexpr bool AddressSanitizerOn = false;
#endif
#else
inline constexpr bool AddressSanitizerOn = false;
#endif

// What an action did in a child process of its own.
struct TChildResult {
    // What the action returned, the text of the EAppError it threw,
    // "(out of memory: std::bad_alloc)", or how the child ended without a word.
    std::string outcome;
    // How far the child's peak resident memory grew while the action ran.
    long peakGrowthMb = 0;
};

// Bytes of address space this process holds now.
inline uint64_t AddressSpaceInUse()
{
    std::ifstream statm("/proc/self/statm");
    uint64_t pages = 0;
    statm >> pages;
    return pages * static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
}

inline long PeakResidentKb()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Runs action in a forked child, so that whatever it allocates cannot harm
// the test program. With addressSpaceGrowth, the child may map only that many
// bytes more than it holds at the start (not under AddressSanitizer). A child
// that takes longer than two minutes is stopped.
inline TChildResult RunInChild(const std::function<std::string()>& action, uint64_t addressSpaceGrowth = 0)
{
    int channel[2];
    if (pipe(channel) != 0)
        return { "(no pipe)", 0 };
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        close(channel[0]);
        close(channel[1]);
        return { "(no child process)", 0 };
    }
    if (child == 0) {
        close(channel[0]);
        alarm(120);
        if (addressSpaceGrowth > 0) {
            const rlimit limit { AddressSpaceInUse() + addressSpaceGrowth, RLIM_INFINITY };
            setrlimit(RLIMIT_AS, &limit);
        }
        const long before = PeakResidentKb();
        std::string outcome;
        try {
            outcome = action();
        } catch (const EAppError& error) {
            outcome = error.what();
        } catch (const std::bad_alloc&) {
            outcome = "(out of memory: std::bad_alloc)";
        }
        const std::string report = std::to_string((PeakResidentKb() - before) / 1024) + "\n" + outcome;
        const bool written = write(channel[1], report.data(), report.size()) == static_cast<ssize_t>(report.size());
        _exit(written ? 0 : 1);
    }
    close(channel[1]);
    std::string report;
    char buffer[256];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<std::size_t>(got));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    const std::size_t newline = report.find('\n');
    if (newline == std::string::npos)
        return { WIFSIGNALED(status) ? "(child ended by signal " + std::to_string(WTERMSIG(status)) + ")" : "(child said nothing)", 0 };
    return { report.substr(newline + 1), std::stol(report.substr(0, newline)) };
}
