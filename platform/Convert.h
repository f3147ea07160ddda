#pragma once

#include <cstdint>
#include <string>

// Strict decimal text to a 32-bit integer: an optional sign and digits, nothing
// else (no blanks, no hexadecimal). Throws EAppError
// "'%s' is not a valid integer value" for anything else, including values
// outside the 32-bit range.
int32_t StrToInt(const std::string& text);

// Strict text to Boolean: "True" or "False" without regard to ASCII case and
// nothing else (no numbers, no blanks, not the empty text). Throws EAppError
// "Could not convert variant of type (String) into type (Boolean)" otherwise;
// the source is always named String, since every caller hands over a text.
bool StrToBool(const std::string& text);

// Decimal text of an integer, without leading zeros.
std::string IntToStr(int64_t value);
