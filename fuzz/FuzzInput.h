#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

// The entry points under test read files, as the program does, so each input
// is written to a file in a folder of the process's own (under TMPDIR, or /tmp
// when it is not set) before it is handed over. The folder is made once and
// reused; every input overwrites the previous one.
inline const std::string& FuzzFolder()
{
    static const std::string folder = [] {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/pictavo-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data()))
            std::abort();
        return pattern + "/";
    }();
    return folder;
}

// Writes the input to `name` in the fuzz folder and returns the file's path.
inline std::string WriteFuzzInput(const uint8_t* data, std::size_t size, const std::string& name)
{
    const std::string path = FuzzFolder() + name;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        std::abort();
    if (size > 0 && std::fwrite(data, 1, size, file) != size)
        std::abort();
    std::fclose(file);
    return path;
}
