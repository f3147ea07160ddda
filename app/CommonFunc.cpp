/*
 * Holds small file-system helpers that share no state. They cover choosing a folder with an
 * optional root, appending a separator, finding a named document, reading a file size with its
 * errors turned into EAppError, and picking the folder the project dialogs open in.
 */
#include "CommonFunc.h"

#include "AppError.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include <filesystem>

#include <unistd.h>

namespace {

// The dialog starts at initial when it names a folder inside root.
QString StartFolder(const QString& root, const QString& initial)
{
    // An existing folder in initial always wins; otherwise the dialog starts at root, or at the
    // file system's root when root is empty.
    if (!initial.isEmpty() && QFileInfo(initial).isDir())
        return initial;
    return root.isEmpty() ? QDir::rootPath() : root;
}

// Whether folder lies at or below root (always, without a root).
bool IsBelowRoot(const QString& folder, const QString& root)
{
    if (root.isEmpty())
        return true;
    // The root is made absolute and cleaned so that a relative root compares with the dialog's
    // absolute result.
    const QString base = QDir::cleanPath(QFileInfo(root).absoluteFilePath());
    const QString chosen = QDir::cleanPath(folder);
    // Appending "/" keeps "/data/photos2" from counting as below "/data/photos"; a root that
    // already ends in "/", such as "/", is used as it is.
    return chosen == base || chosen.startsWith(base.endsWith('/') ? base : base + '/');
}

} // namespace

std::string BrowseForFolder(QWidget* owner, const std::string& title, const std::string& root,
                            const std::string& initial)
{
    const QString rootFolder = QString::fromStdString(root);
    const QString chosen = QFileDialog::getExistingDirectory(
        owner, QString::fromStdString(title), StartFolder(rootFolder, QString::fromStdString(initial)));
    // A choice outside root or not a folder is treated like a cancel and gives an empty text.
    if (chosen.isEmpty() || !QFileInfo(chosen).isDir() || !IsBelowRoot(chosen, rootFolder))
        return {};
    return chosen.toStdString();
}

std::string WithTrailingSeparator(const std::string& path)
{
    if (path.empty() || path.back() == '/')
        return path;
    return path + '/';
}

std::string LocateDocument(const std::string& name, const std::string& applicationFolder,
                           const std::string& workingFolder)
{
    if (name.empty() || std::filesystem::path(name).is_absolute())
        return name;
    std::error_code error;
    // With the error_code overload a failed check counts as absent. For example, "help.html" with
    // "/opt/p/" and "/home/a/" gives "/opt/p/help.html" if it exists, else "/home/a/help.html".
    if (std::filesystem::exists(applicationFolder + name, error))
        return applicationFolder + name;
    return workingFolder + name;
}

uintmax_t FileSizeOf(const std::string& fileName)
{
    std::error_code error;
    // The error_code overload keeps filesystem_error from escaping; each error maps to one of the
    // three EAppError messages.
    const uintmax_t size = std::filesystem::file_size(fileName, error);
    if (!error)
        return size;
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory)
        throw EAppError("File not found");
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
        throw EAppError("File access denied");
    throw EAppError(FormatMessage("I/O error %d", error.value()));
}

std::string ProjectDialogFolder(const std::string& projectsFolder, const std::string& documentsFolder)
{
    // Creating files needs both write and search permission on the folder; a folder that does not
    // exist also fails here and falls back to documentsFolder.
    return access(projectsFolder.c_str(), W_OK | X_OK) == 0 ? projectsFolder : documentsFolder;
}
