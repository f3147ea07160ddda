#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "PictureLoader.h"

// The entry points under test read files, as the program does, so each input
// is written to a file in a folder of the process's own (under TMPDIR, or /tmp
// when it is not set) before it is handed over. The folder is made once and
// reused, every input overwrites the previous one, and the folder goes when
// the process ends.
inline std::string MakeFuzzFolder()
{
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/pictavo-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data()))
        std::abort();
    return pattern + "/";
}

inline void RemoveFuzzFolder();

inline const std::string& FuzzFolder()
{
    static const std::string folder = MakeFuzzFolder();
    // Registered after the folder's name is made, so it runs before the name is destroyed.
    [[maybe_unused]] static const bool removedAtExit = std::atexit(RemoveFuzzFolder) == 0;
    return folder;
}

inline void RemoveFuzzFolder()
{
    std::filesystem::remove_all(FuzzFolder());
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

// Pictures that claim more pixels than this are passed over. Decoding them
// is right and quick in the program (a 211-byte arithmetic-coded JPEG that
// claims 136 megapixels exports in under a second), but the instrumented
// scaler takes tens of seconds over them, which the fuzzer would report as a
// hang; smaller pictures take the same paths. The size limits themselves are
// covered by the unit tests.
inline constexpr uint64_t FuzzMaxPixels = 1024 * 1024;

// The largest size that any JPEG frame header, the BMP header or the PNG
// header in the input claims. Every byte pair that looks like a frame marker counts, wherever it
// stands, so that no header the decoder might find is missed.
inline uint64_t ClaimedPixels(const uint8_t* data, std::size_t size)
{
    const auto u16be = [data](std::size_t at) { return static_cast<uint64_t>(data[at] << 8 | data[at + 1]); };
    const auto u32le = [data](std::size_t at) {
        return static_cast<uint32_t>(data[at] | data[at + 1] << 8 | data[at + 2] << 16) | static_cast<uint32_t>(data[at + 3]) << 24;
    };
    uint64_t largest = 0;
    if (size >= 26 && data[0] == 'B' && data[1] == 'M') {
        const bool os2 = u32le(14) == 12;
        const auto side = [](uint32_t value) { return static_cast<uint64_t>(std::abs(static_cast<int64_t>(static_cast<int32_t>(value)))); };
        largest = os2 ? static_cast<uint64_t>(data[18] | data[19] << 8) * static_cast<uint64_t>(data[20] | data[21] << 8)
                      : side(u32le(18)) * side(u32le(22));
    }
    const auto u32be = [data](std::size_t at) {
        return static_cast<uint64_t>(data[at]) << 24 | static_cast<uint64_t>(data[at + 1]) << 16
            | static_cast<uint64_t>(data[at + 2]) << 8 | data[at + 3];
    };
    if (size >= 24 && data[0] == 0x89 && data[1] == 'P' && data[2] == 'N' && data[3] == 'G')
        largest = u32be(16) * u32be(20);
    for (std::size_t at = 0; at + 9 <= size; ++at) {
        const uint8_t marker = data[at + 1];
        if (data[at] == 0xFF && marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            largest = std::max(largest, u16be(at + 5) * u16be(at + 7));
    }
    return largest;
}

inline bool ClaimsTooManyPixels(const uint8_t* data, std::size_t size)
{
    return ClaimedPixels(data, size) > FuzzMaxPixels;
}

// The same for the formats whose headers only their libraries read (WebP,
// TIFF, HEIF): the size their decoders give before any pixel.
inline bool FileClaimsTooManyPixels(const std::string& file)
{
    const QSize claimed = PictureSize(file);
    return claimed.isValid() && static_cast<uint64_t>(claimed.width()) * static_cast<uint64_t>(claimed.height()) > FuzzMaxPixels;
}
