#pragma once

#include "AlbumManager.h"

#include <string>

// Writes the settings and every album and photo to fileName (root element
// PictavoBuilder), replacing an existing file only once the new one is
// complete on disk. Throws "Cannot create file "%s". %s"; the old file is then intact.
void SaveProjectFile(const std::string& fileName, const TAlbumManager& albums, const TBuildSettings& settings);

// The bytes SaveProjectFile writes for albums and settings. Throws as the
// save does for text that is not valid UTF-8.
std::string ProjectFileText(const TAlbumManager& albums, const TBuildSettings& settings);

// Reads fileName. The gallery title, the output path and then the preview
// choice are set in settings as they are read; the albums and photos are read
// into a new model that replaces the content of albums only when the whole
// file was read (its id counters never go down). Missing elements and text
// attributes read as empty texts. A photo file name that is relative is taken
// relative to the folder of fileName: the folder and the name joined and
// normalised without looking at the disk ("photos/../a.jpg" in /p/ gives
// "/p/a.jpg"). Empty and absolute names, and names rooted on another system
// (a drive letter and colon, "c:\pics\a.jpg", or a leading backslash,
// "\\server\share\a.jpg"), are kept as written.
// Throws EAppError, leaving albums untouched:
//   - the reader's message for a missing, unreadable or malformed file
//     (settings untouched too);
//   - "Could not convert variant of type (String) into type (Boolean)" when
//     previewAfterBuild is not "True" or "False" in any case (numbers are not
//     accepted); the title and the output path are already set;
//   - "'%s' is not a valid integer value" for an id, amount or albumId that is
//     missing, empty, not decimal or outside 32 bits; all settings are set;
//   - "Album id %d appears twice in the project file "%s"" (or "Photo id")
//     when two albums, or two photos, carry one id; all settings are set.
void LoadProjectFile(const std::string& fileName, TAlbumManager& albums, TBuildSettings& settings);
