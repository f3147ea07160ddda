#pragma once

#include <cstdint>
#include <string>

class QWidget;

// A folder chooser owned by owner, with title as its instruction line, showing
// the folders below root (everything when root is empty) and opening at
// initial (its own start when empty or not a folder). Returns the chosen
// folder's path, or an empty text when the person cancels or the choice is
// not a real folder on disk.
std::string BrowseForFolder(QWidget* owner, const std::string& title, const std::string& root,
                            const std::string& initial);

// path with a "/" appended unless it already ends in one; empty stays empty.
std::string WithTrailingSeparator(const std::string& path);

// Where to find a document named in the settings: an absolute name as it is;
// a relative name in applicationFolder when it is there (a launcher starts the
// program from anywhere), else in workingFolder. Both folders end in "/".
std::string LocateDocument(const std::string& name, const std::string& applicationFolder,
                           const std::string& workingFolder);

// The length of an existing file in bytes, read from the file system without
// opening the file, so read-only and locked files have a size as well. Throws
// EAppError "File not found", "File access denied" or "I/O error %d".
uintmax_t FileSizeOf(const std::string& fileName);

// The folder the project dialogs open in: projectsFolder when the person can
// create files in it, else documentsFolder (an installed program's own folder
// is not theirs to write).
std::string ProjectDialogFolder(const std::string& projectsFolder, const std::string& documentsFolder);
