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
