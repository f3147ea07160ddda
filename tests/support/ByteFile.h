#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

// Whole-file reads and writes for tests that damage or patch fixtures.
// A file that cannot be read fails the test with its name instead of handing
// the test an empty vector to index into.
inline std::vector<unsigned char> ReadFileBytes(const std::string& fileName)
{
    std::ifstream in(fileName, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read the test file \"" + fileName + "\"");
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

inline void WriteFileBytes(const std::string& fileName, const std::vector<unsigned char>& bytes)
{
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The whole file as it is on disk, byte for byte; empty when it cannot be read.
inline std::string ReadFileString(const std::string& fileName)
{
    std::ifstream in(fileName, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

// Replaces the file with `bytes`, creating its missing parent folders; silent on failure.
inline void WriteFileString(const std::string& fileName, const std::string& bytes)
{
    const std::filesystem::path folder = std::filesystem::path(fileName).parent_path();
    if (!folder.empty())
        std::filesystem::create_directories(folder);
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// How many files the process has open, to show that failures close theirs.
inline int OpenFileCount()
{
    return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}
