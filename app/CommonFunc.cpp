#include "CommonFunc.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include <filesystem>

namespace {

// The dialog starts at initial when it names a folder inside root.
QString StartFolder(const QString& root, const QString& initial)
{
    if (!initial.isEmpty() && QFileInfo(initial).isDir())
        return initial;
    return root.isEmpty() ? QDir::rootPath() : root;
}

// Whether folder lies at or below root (always, without a root).
bool IsBelowRoot(const QString& folder, const QString& root)
{
    if (root.isEmpty())
        return true;
    const QString base = QDir::cleanPath(QFileInfo(root).absoluteFilePath());
    const QString chosen = QDir::cleanPath(folder);
    return chosen == base || chosen.startsWith(base.endsWith('/') ? base : base + '/');
}

} // namespace

std::string BrowseForFolder(QWidget* owner, const std::string& title, const std::string& root,
                            const std::string& initial)
{
    const QString rootFolder = QString::fromStdString(root);
    const QString chosen = QFileDialog::getExistingDirectory(
        owner, QString::fromStdString(title), StartFolder(rootFolder, QString::fromStdString(initial)));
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
    if (std::filesystem::exists(applicationFolder + name, error))
        return applicationFolder + name;
    return workingFolder + name;
}
