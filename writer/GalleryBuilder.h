#pragma once

#include "AlbumManager.h"
#include "BuildInteraction.h"
#include "ThemeInfo.h"

#include <optional>
#include <string>

// What a build reads when it starts: the build page's fields, the size of the
// selected album, the current theme and where the program's own files lie.
struct TBuildRequest {
    std::string OutputPath;            // empty: the application folder's "output/"
    std::string GalleryTitle;          // names the gallery's folder, player and page
    bool PreviewAfterBuild = false;    // open the page once the gallery is built
    size_t SelectedAlbumPhotoCount = 0;
    TThemeInfo Theme;                  // written into images.xml as held
    std::string BackgroundFile;        // the theme's background picture (ThemeBackgroundPath)
    std::string ApplicationFolder;     // ends in "/"; holds rc/ and output/
};

// The request for a build of settings in the theme themeName, whose colours
// are theme, when the selected album holds selectedAlbumPhotoCount photos:
// the theme's background file (ThemeBackgroundPath) and ApplicationFolder()
// are filled in. The window and the headless command both ask so.
TBuildRequest MakeBuildRequest(const TBuildSettings& settings, const std::string& themeName, const TThemeInfo& theme,
                               size_t selectedAlbumPhotoCount);

enum class TBuildOutcome {
    Built,          // the whole gallery was written
    NothingToBuild, // the selected album has no photo; nothing was written
    NotConfirmed,   // the folder exists and the person did not answer Yes; nothing was written
};

struct TBuildResult {
    TBuildOutcome Outcome = TBuildOutcome::NothingToBuild;
    std::string BuildFolder; // ends in "/"; empty when nothing was built
    std::string BuildTitle;
    std::string PageFile;    // BuildFolder + BuildTitle + ".html"
};

inline constexpr const char* NoPhotosMessage = "You should add photos/images into the album first.";
inline constexpr const char* FolderExistsQuestion = "The output path has existed, continue anyway ?";
inline constexpr const char* CompletedMessage = "Pictavo generation completed.";

// The build folder for an output path and a title, ending in "/": the output
// path (applicationFolder + "output/" when empty), followed by the title and
// "/" unless it already contains "/" + title + "/" (case-sensitive).
std::string BuildFolderFor(const std::string& outputPath, const std::string& title,
                           const std::string& applicationFolder);

// The build folder of request, or nothing after reporting NoPhotosMessage
// when the selected album holds no photo. Throws EAppError, before anything
// is written, for a gallery title that cannot name the folder, page and
// player: one with "/" or NUL, "." or "..", or longer than 250 bytes
// (255 with ".html").
std::optional<std::string> PrepareBuildFolder(const TBuildRequest& request, TBuildInteraction& interaction);

// Copies playerTemplate to buildFolder + buildTitle + ".swf" and
// backgroundFile to buildFolder + "images/background.jpg", each replacing an
// existing file only once written whole (SaveBytesToFile). A source that does
// not exist is skipped without a word; any other failure throws
// "Cannot open file "%s". %s" or "Cannot create file "%s". %s".
void CopyPlayerAndBackground(const std::string& playerTemplate, const std::string& backgroundFile,
                             const std::string& buildFolder, const std::string& buildTitle);

// The page text: template with every "{swfFileName}" replaced by buildTitle +
// ".swf" (markup characters escaped as HTML entities, since the name lands in
// the page's markup), then every "{width}" by "800", then every "{height}" by "600", each
// over the result of the one before; every line (split at CR, LF or CRLF)
// ends in CRLF. Bytes are kept as they are, whatever the template's encoding.
std::string FillPageTemplate(const std::string& templateText, const std::string& buildTitle);

// Writes pageFile from the page template file through FillPageTemplate,
// replacing an existing page only once written whole. Throws
// "Cannot open file "%s". %s" for the template and
// "Cannot create file "%s". %s" for the page.
void WriteGalleryPage(const std::string& templateFile, const std::string& pageFile, const std::string& buildTitle);

// The whole build: the folder, the photo export of every photo of albums in
// model order, images.xml and images.xml.js, the player, the background, the
// page, the check that every file images.xml names exists (CheckGalleryComplete),
// the completion message and, when asked for, opening the page. Errors throw
// EAppError with the failing step's message; files written before stay, the
// file being written is left as it was or absent (never cut short), and no
// later step runs.
TBuildResult BuildGallery(const TAlbumManager& albums, const TBuildRequest& request, TBuildInteraction& interaction);
