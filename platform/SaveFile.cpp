#include "SaveFile.h"

#include "AppError.h"

#include <QFile>
#include <QSaveFile>
#include <QString>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {

EAppError CannotCreate(const std::string& fileName, const std::string& reason)
{
    return EAppError(FormatMessage("Cannot create file \"%s\". %s", fileName.c_str(), reason.c_str()));
}

// A device or a pipe, also behind a link, has nothing to keep whole, and
// renaming a file over it would destroy it (a link to /dev/full, saved as root).
bool IsSpecialFile(const std::string& fileName)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(fileName, error);
    return !error && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status) &&
           !std::filesystem::is_directory(status);
}

// Writes bytes to the open file and flushes them. A short write is no error
// to QFileDevice, and QSaveFile::commit() puts the file in place even after a
// failed flush: both have to be checked here. Qt's error text is often
// "Unknown error" then, so the system's is used.
void WriteAll(QFileDevice& file, const std::string& fileName, const std::string& bytes)
{
    errno = 0;
    const qint64 written = file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    if (written != static_cast<qint64>(bytes.size()) || !file.flush()) {
        throw CannotCreate(fileName, errno != 0 ? std::string(std::strerror(errno))
                                                : FormatMessage("Only %lld of %zu bytes could be written",
                                                                static_cast<long long>(written), bytes.size()));
    }
}

void WriteDirectly(const std::string& fileName, const std::string& bytes)
{
    QFile file(QString::fromStdString(fileName));
    if (!file.open(QIODevice::WriteOnly))
        throw CannotCreate(fileName, file.errorString().toStdString());
    WriteAll(file, fileName, bytes);
}

void WriteThroughTemporary(const std::string& fileName, const std::string& bytes)
{
    QSaveFile file(QString::fromStdString(fileName));
    if (!file.open(QIODevice::WriteOnly))
        throw CannotCreate(fileName, file.errorString().toStdString());
    try {
        WriteAll(file, fileName, bytes);
    } catch (const EAppError&) {
        file.cancelWriting();
        throw;
    }
    if (!file.commit())
        throw CannotCreate(fileName, file.errorString().toStdString());
}

} // namespace

void SaveBytesToFile(const std::string& fileName, const std::string& bytes)
{
    if (IsSpecialFile(fileName))
        WriteDirectly(fileName, bytes);
    else
        WriteThroughTemporary(fileName, bytes);
}
