#pragma once

#include <cstddef>
#include <string>

// The pieces of UTF-8 that the readers of outside text share.

inline bool IsContinuationByte(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Length of the UTF-8 sequence at text[i], or 0 when it is not a valid one
// (overlong forms, surrogates, values above U+10FFFF and NUL included).
size_t ValidUtf8SequenceLength(const std::string& text, size_t i);

// Appends code (at most U+10FFFF, no surrogate) to out as UTF-8.
void AppendUtf8(std::string& out, char32_t code);
