/*
 * Reads an INI file into memory once, at most MaxFileBytes, and answers each lookup by scanning
 * the held text line by line. A byte-order mark is skipped and lines are trimmed. Section headers
 * switch the current section, and the first key=value in the first matching section gives the
 * value, unquoted and cut to MaxValueLength characters. Nothing is parsed in advance, so each
 * ReadString makes its own pass over the text.
 */
#include "IniFile.h"

#include "Utf8.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>

namespace {

// Config files are small; reading is capped so that a huge file cannot eat memory.
constexpr std::streamsize MaxFileBytes = 1 << 20;

std::string_view Trim(std::string_view text)
{
    // '\n' is not a blank because lines are split on it; trimming '\r' is what makes CRLF files
    // read like LF ones.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool SameName(std::string_view a, std::string_view b)
{
    // Only ASCII letters are folded; other bytes, such as those of UTF-8, must match exactly.
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

std::string_view Unquote(std::string_view value)
{
    // Quotes are removed only when the same quote closes the value, so 'a" stays as it is, and so
    // does a lone quote.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// Cuts after MaxValueLength characters, never inside a UTF-8 sequence.
std::string CutToLength(std::string_view value)
{
    size_t characters = 0;
    for (size_t i = 0; i < value.size(); ++i) {
        // Only lead bytes are counted. With 2047 ASCII characters followed by a two-byte
        // character, the count reaches 2048 at i = 2047, and the value is cut to 2047 bytes.
        if (!IsContinuationByte(static_cast<unsigned char>(value[i])) && ++characters > TIniFile::MaxValueLength)
            return std::string(value.substr(0, i));
    }
    return std::string(value);
}

std::optional<std::string_view> SectionName(std::string_view line)
{
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    const size_t close = line.find(']');
    // A header without ']' takes the rest of the line as its name, so "[abc" names section abc.
    return Trim(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
}

} // namespace

TIniFile::TIniFile(const std::string& fileName)
{
    std::ifstream file(fileName, std::ios::binary);
    // A missing file leaves the text empty, so every lookup gives its default.
    if (!file)
        return;
    // Read in small steps, so that a config file of a few lines costs a few
    // lines and not the whole cap.
    constexpr std::streamsize Step = 4096;
    while (file && static_cast<std::streamsize>(text_.size()) < MaxFileBytes) {
        const std::size_t start = text_.size();
        text_.resize(start + static_cast<std::size_t>(Step));
        file.read(text_.data() + start, Step);
        // Shrinking to gcount drops the unread tail of the last step; the loop ends at end of file
        // or on a read error, since the stream turns false.
        text_.resize(start + static_cast<std::size_t>(file.gcount()));
    }
}

TIniFile TIniFile::FromText(const std::string& text)
{
    TIniFile ini;
    ini.text_ = text;
    return ini;
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) const
{
    std::string_view rest(text_);
    if (rest.substr(0, 3) == "\xEF\xBB\xBF")
        rest.remove_prefix(3);
    bool inSection = false;
    bool sectionSeen = false;
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        const std::string_view line = Trim(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (const auto name = SectionName(line)) {
            // Once the matching section has been read, the next header ends the search, so a later
            // section of the same name is never read.
            if (sectionSeen)
                break;
            inSection = SameName(*name, section);
            sectionSeen = inSection;
            continue;
        }
        const size_t equals = line.find('=');
        // Lines without '=' or outside the section are skipped; the first matching key returns at
        // once.
        if (inSection && equals != std::string_view::npos && SameName(Trim(line.substr(0, equals)), key))
            return CutToLength(Unquote(Trim(line.substr(equals + 1))));
    }
    return defaultValue;
}
