#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Whole-file reads and writes for tests that damage or patch fixtures.
inline std::vector<unsigned char> ReadFileBytes(const std::string& fileName)
{
    std::ifstream in(fileName, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

inline void WriteFileBytes(const std::string& fileName, const std::vector<unsigned char>& bytes)
{
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
