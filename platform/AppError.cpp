/*
 * Error texts: printf-style formatting into a string, a final full stop for display, and a file
 * name added to a message that lacks it.
 */
#include "AppError.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

std::string MessageForDisplay(const std::string& message)
{
    // Only a last byte above '.' gets a stop: "Disk full" becomes "Disk full.", while "Done." and
    // "(x)" stay.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.'))
        return message + '.';
    return message;
}

std::string FormatMessage(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    // Measured with a copy, as this call consumes its list.
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (length > 0) {
        std::vector<char> buffer(static_cast<size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        text.assign(buffer.data(), static_cast<size_t>(length));
    }
    va_end(args);
    return text;
}

std::string MessageNamingFile(const std::string& message, const std::string& fileName)
{
    if (message.find(fileName) != std::string::npos)
        return message;
    return FormatMessage("%s (file \"%s\")", message.c_str(), fileName.c_str());
}
