#pragma once

#include <cstdint>
#include <string>

// One album of the open project. Texts are UTF-8.
struct TAlbumInfo {
    int32_t Id = 0;
    double Date = 0;         // carried with the album; nothing reads or writes it
    int32_t PhotoCount = 0;  // as last written back from the album page
    std::string Title;
    std::string Description;
};

// One photo of the open project; it belongs to the album whose Id it carries.
struct TPhotoInfo {
    int32_t AlbumId = 0;
    int32_t Id = 0;
    std::string FileName;    // full path as the user chose it
    std::string Title;
};

// The three values a project carries besides the album model: the build
// page's settings.
struct TBuildSettings {
    std::string GalleryTitle;
    std::string OutputPath;
    bool PreviewAfterBuild = false;
};

// Settings read once from config.ini at start-up, read-only afterwards.
struct TApplicationInfo {
    std::string Homepage;
    std::string HelpFile;
};

inline constexpr const char* ApplicationTitle = "Pictavo Vovevar";
inline constexpr const char* ApplicationVersion = "1.20";
