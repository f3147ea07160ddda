#pragma once

#include <QTemporaryDir>

#include <string>

// A folder of its own for one test, removed with everything in it at the end.
class TTempFolder {
public:
    // The folder's path, ending in "/".
    std::string Path() const { return fFolder.path().toStdString() + "/"; }
    // The path of `name` inside the folder.
    std::string File(const std::string& name) const { return Path() + name; }

private:
    QTemporaryDir fFolder;
};
