#pragma once

#include <string>

// The folder of the running executable, ending in "/". Found from the
// executable's own path, never from the working folder, and formed anew on
// every call.
std::string ApplicationFolder();

// Paths relative to the application folder. Every use forms the full path
// anew as ApplicationFolder() + one of these, by plain concatenation.
namespace ResourcePath {
inline constexpr const char* ConfigIni = "config.ini";
inline constexpr const char* PlayerTemplate = "rc/standard_swf_template.swf";
inline constexpr const char* PageTemplate = "rc/html_template.html";
inline constexpr const char* SelectedAlbumPicture = "rc/new_album.jpg";
inline constexpr const char* AlbumPicture = "rc/new_album2.jpg";
inline constexpr const char* ThemesFolder = "themes/";
inline constexpr const char* ThumbsFolder = "thumbs/";
inline constexpr const char* ProjectsFolder = "projects/";
inline constexpr const char* OutputFolder = "output/";
} // namespace ResourcePath
