#pragma once

#include <stdexcept>
#include <string>

// The one error type of the program: it carries the message the user sees.
// Thrown where a failure is found; handlers let it pass to the application's
// error handler (a message box in the window, stderr in the headless command).
class EAppError : public std::runtime_error {
public:
    explicit EAppError(const std::string& message) : std::runtime_error(message) {}
};

// The message as the application's handler shows it: a full stop is appended
// when the last byte sorts after '.' (letters and digits, but also '?', ':'
// and the bytes of non-ASCII letters), so "File not found" gets one and
// "Done." or "(s)" do not. An empty message stays empty.
std::string MessageForDisplay(const std::string& message);

// printf-style formatting of the program's message texts ("Cannot open file "%s". %s").
std::string FormatMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

// message with ` (file "<fileName>")` appended, unless it names fileName already.
std::string MessageNamingFile(const std::string& message, const std::string& fileName);

// Runs action and gives back what it returns; an EAppError whose message does
// not name fileName is thrown again naming it, so every message about a
// picture says which file it is about.
template <typename Action>
decltype(auto) NamingFile(const std::string& fileName, Action&& action)
{
    try {
        return action();
    } catch (const EAppError& error) {
        throw EAppError(MessageNamingFile(error.what(), fileName));
    }
}
