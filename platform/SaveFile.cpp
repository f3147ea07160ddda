#include "SaveFile.h"

#include "AppError.h"

#include <QSaveFile>
#include <QString>

void SaveBytesToFile(const std::string& fileName, const std::string& bytes)
{
    const auto fail = [&](const QString& reason) {
        return EAppError(FormatMessage("Cannot create file \"%s\". %s", fileName.c_str(), reason.toStdString().c_str()));
    };
    QSaveFile file(QString::fromStdString(fileName));
    if (!file.open(QIODevice::WriteOnly))
        throw fail(file.errorString());
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
        const QString reason = file.errorString();
        file.cancelWriting();
        throw fail(reason);
    }
    if (!file.commit())
        throw fail(file.errorString());
}
