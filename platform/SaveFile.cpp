#include "SaveFile.h"

#include "AppError.h"

#include <QSaveFile>
#include <QString>

#include <cerrno>
#include <cstring>

void SaveBytesToFile(const std::string& fileName, const std::string& bytes)
{
    const auto fail = [&](const std::string& reason) {
        return EAppError(FormatMessage("Cannot create file \"%s\". %s", fileName.c_str(), reason.c_str()));
    };
    QSaveFile file(QString::fromStdString(fileName));
    if (!file.open(QIODevice::WriteOnly))
        throw fail(file.errorString().toStdString());
    // A short write is no error to QFileDevice, and commit() puts the file in
    // place even after a failed flush: both have to be checked here. Qt's
    // error text is often "Unknown error" then, so the system's is used.
    errno = 0;
    const qint64 written = file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    if (written != static_cast<qint64>(bytes.size()) || !file.flush()) {
        const std::string reason = errno != 0
            ? std::string(std::strerror(errno))
            : FormatMessage("Only %lld of %zu bytes could be written", static_cast<long long>(written), bytes.size());
        file.cancelWriting();
        throw fail(reason);
    }
    if (!file.commit())
        throw fail(file.errorString().toStdString());
}
