#pragma once

#include <string>

// Read-only INI file with the lookup rules of the desktop platform's profile
// reader: section and key names match without regard to ASCII case; the first
// matching section and, in it, the first matching key win; surrounding blanks
// and one pair of matching enclosing quotes ("..." or '...') are removed from
// a value; a value is cut to 2047 characters; a key present with an empty
// value gives an empty text. A byte-order mark and CRLF line ends are ignored.
// Qt's QSettings is not used: it reads keys case-sensitively, splits values at
// commas and interprets escapes, none of which the platform's reader does.
class TIniFile {
public:
    // A file that is missing or unreadable behaves as an empty one.
    explicit TIniFile(const std::string& fileName);
    static TIniFile FromText(const std::string& text);

    // The value of key in section, or defaultValue when either is missing.
    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& defaultValue) const;

    static constexpr size_t MaxValueLength = 2047;

private:
    TIniFile() = default;
    std::string text_;
};
