/*
 * Turns text into 32-bit integers and Booleans by strict rules, and integers back into decimal
 * text. A text that breaks the rules raises EAppError instead of giving a default.
 */
#include "Convert.h"

#include "AppError.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <string_view>

int32_t StrToInt(const std::string& text)
{
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // std::from_chars accepts a leading '-' but not '+', so a '+' is skipped here by hand. The
    // check below then rejects "+-5", which would otherwise read as -5.
    const bool plus = first != last && *first == '+';
    if (plus)
        ++first;
    // Parsing into int64_t lets a text such as "3000000000" parse and then fail the 32-bit range
    // test below.
    int64_t value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    const bool valid = error == std::errc() && end == last && !(plus && *first == '-')
        && value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
    if (!valid)
        throw EAppError(FormatMessage("'%s' is not a valid integer value", text.c_str()));
    return static_cast<int32_t>(value);
}

namespace {

bool EqualsIgnoringAsciiCase(const std::string& text, std::string_view word)
{
    return std::equal(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

} // namespace

bool StrToBool(const std::string& text)
{
    if (EqualsIgnoringAsciiCase(text, "True"))
        return true;
    if (EqualsIgnoringAsciiCase(text, "False"))
        return false;
    throw EAppError(FormatMessage("Could not convert variant of type (%s) into type (%s)", "String", "Boolean"));
}

std::string IntToStr(int64_t value)
{
    return std::to_string(value);
}
