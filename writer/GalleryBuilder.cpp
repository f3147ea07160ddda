/*
 * Builds a gallery folder from an album. BuildGallery first calls PrepareBuildFolder, which
 * refuses a request with no photos and throws for a title that cannot name files. If the folder
 * already exists it asks before going on, then creates the folder and images/. It then exports the
 * photos with progress shown and writes images.xml and its script copy. Next it copies the player
 * and background, fills the page template and checks that every named file exists. Any step's
 * EAppError stops all later steps; files are read whole and written through SaveBytesToFile.
 */
#include "GalleryBuilder.h"

#include "AppError.h"
#include "AppFolder.h"
#include "GalleryCheck.h"
#include "GalleryDescriptor.h"
#include "PhotoExport.h"
#include "SaveFile.h"
#include "ThemeCatalogue.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

namespace {

constexpr const char* StageWidth = "800";
constexpr const char* StageHeight = "600";
constexpr const char* ImagesFolder = "images/";
constexpr const char* BackgroundName = "images/background.jpg";

// A file name holds at most 255 bytes on the file systems a gallery goes to;
// the title is followed by ".html", the longest of its suffixes.
constexpr size_t MaxFileNameBytes = 255;
// The limit works out to 255 - 5 = 250 bytes.
constexpr size_t MaxTitleBytes = MaxFileNameBytes - std::char_traits<char>::length(".html");

// The title names the build folder, the page and the player, so it must be
// one name the file system takes; refused before anything is written.
void CheckGalleryTitle(const std::string& title)
{
    // A NUL would cut the name short once it is passed on as a C string.
    if (title.find('\0') != std::string::npos)
        throw EAppError("The gallery title cannot be a folder name: it contains a NUL character");
    if (title.find('/') != std::string::npos)
        throw EAppError(FormatMessage("The gallery title \"%s\" cannot be a folder name: it contains \"/\"", title.c_str()));
    if (title == "." || title == "..")
        throw EAppError(FormatMessage("The gallery title \"%s\" cannot be a folder name", title.c_str()));
    if (title.size() > MaxTitleBytes)
        throw EAppError(FormatMessage("The gallery title is too long for a file name: %zu bytes, at most %zu", title.size(),
                                      MaxTitleBytes));
}

bool EndsWithSeparator(const std::string& path)
{
    return !path.empty() && path.back() == '/';
}

void ReplaceAll(std::string& text, const std::string& placeholder, const std::string& value)
{
    // The search resumes after the inserted value, so a value that contains the placeholder is not
    // replaced again.
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

// The title goes into the page's markup; escaped, a title with quotes or
// ampersands reads back as itself instead of breaking the markup around it.
std::string HtmlEscaped(const std::string& text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&#39;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

struct FileCloser {
    // unique_ptr calls the closer only for a file that was opened.
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

EAppError CannotOpen(const std::string& fileName, int error)
{
    return EAppError(FormatMessage("Cannot open file \"%s\". %s", fileName.c_str(), std::strerror(error)));
}

// Returns nothing only for a missing file when missingIsEmpty is set; any other open failure, and
// any read error, throws CannotOpen with the text for errno.
std::optional<std::string> ReadWholeFile(const std::string& fileName, bool missingIsEmpty)
{
    std::FILE* raw = std::fopen(fileName.c_str(), "rb");
    if (!raw) {
        if (missingIsEmpty && errno == ENOENT)
            return std::nullopt;
        throw CannotOpen(fileName, errno);
    }
    FilePtr file(raw);
    std::string bytes;
    char buffer[65536];
    size_t read = 0;
    // fread returning 0 means either the end of the file or an error, and ferror below tells the
    // two apart.
    while ((read = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        bytes.append(buffer, read);
    if (std::ferror(file.get()))
        throw CannotOpen(fileName, errno);
    return bytes;
}

// Copies source over target. A source that does not exist is no error: the
// gallery then simply lacks that file.
void CopyFileIfPresent(const std::string& source, const std::string& target)
{
    if (const auto bytes = ReadWholeFile(source, true))
        SaveBytesToFile(target, *bytes);
}

void CreateFolders(const std::string& buildFolder)
{
    // A folder that cannot be created shows up as the first file that cannot be written.
    std::error_code ignored;
    // The error_code overload throws nothing, and an existing folder is no error.
    std::filesystem::create_directories(buildFolder, ignored);
    std::filesystem::create_directories(buildFolder + ImagesFolder, ignored);
}

// Hides the progress display when the export ends, also by an error.
class TProgressScope {
public:
    explicit TProgressScope(TBuildInteraction& interaction) : interaction_(interaction) {}
    // The destructor also runs when ExportPhotos throws, so the progress display is always hidden.
    ~TProgressScope() { interaction_.HideProgress(); }
    TProgressScope(const TProgressScope&) = delete;
    TProgressScope& operator=(const TProgressScope&) = delete;

private:
    TBuildInteraction& interaction_;
};

void ExportAllPhotos(const TAlbumManager& albums, const std::string& buildFolder, TBuildInteraction& interaction)
{
    TProgressScope progress(interaction);
    ExportPhotos(albums.GetPhotoFiles(), buildFolder + ImagesFolder,
                 [&interaction](int position, int count) { interaction.ShowProgress(position, count); });
}

} // namespace

std::string BuildFolderFor(const std::string& outputPath, const std::string& title,
                           const std::string& applicationFolder)
{
    // An empty output path falls back to the application folder's output folder.
    std::string folder = outputPath.empty() ? applicationFolder + ResourcePath::OutputFolder : outputPath;
    // The title is looked for anywhere in the path. For example, "/a/Trip/x/" with the title Trip
    // is kept as it is, while "/a/Trip" lacks "/Trip/" and becomes "/a/Trip/Trip/".
    if (folder.find("/" + title + "/") == std::string::npos) {
        if (!EndsWithSeparator(folder))
            folder += '/';
        folder += title + "/";
    }
    // Only a path that already held the title can reach this point without a trailing "/".
    if (!EndsWithSeparator(folder))
        folder += '/';
    return folder;
}

std::optional<std::string> PrepareBuildFolder(const TBuildRequest& request, TBuildInteraction& interaction)
{
    // The refusal comes before the title check, so an empty album is reported instead of throwing.
    if (request.SelectedAlbumPhotoCount == 0) {
        interaction.ReportRefusal(NoPhotosMessage);
        return std::nullopt;
    }
    // The title check throws before anything has been written.
    CheckGalleryTitle(request.GalleryTitle);
    return BuildFolderFor(request.OutputPath, request.GalleryTitle, request.ApplicationFolder);
}

void CopyPlayerAndBackground(const std::string& playerTemplate, const std::string& backgroundFile,
                             const std::string& buildFolder, const std::string& buildTitle)
{
    CopyFileIfPresent(playerTemplate, buildFolder + buildTitle + ".swf");
    CopyFileIfPresent(backgroundFile, buildFolder + BackgroundName);
}

std::string FillPageTemplate(const std::string& templateText, const std::string& buildTitle)
{
    std::string text = templateText;
    // The name is escaped because it lands in the markup, while the stage sizes are fixed digits.
    ReplaceAll(text, "{swfFileName}", HtmlEscaped(buildTitle + ".swf"));
    ReplaceAll(text, "{width}", StageWidth);
    ReplaceAll(text, "{height}", StageHeight);

    std::string page;
    // Reserves room for the CR bytes that will be added.
    page.reserve(text.size() + text.size() / 16);
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find_first_of("\r\n", start);
        page.append(text, start, end == std::string::npos ? std::string::npos : end - start);
        // Every line, including a last line with no newline, ends in CRLF. A trailing newline adds
        // no empty line because start then reaches the end. An empty template gives an empty page.
        page += "\r\n";
        if (end == std::string::npos)
            break;
        // A lone CR or LF advances one byte, and a CRLF advances two.
        start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    }
    return page;
}

void WriteGalleryPage(const std::string& templateFile, const std::string& pageFile, const std::string& buildTitle)
{
    // With missingIsEmpty false, the result always holds a value; otherwise ReadWholeFile has
    // already thrown.
    const std::string templateText = *ReadWholeFile(templateFile, false);
    SaveBytesToFile(pageFile, FillPageTemplate(templateText, buildTitle));
}

TBuildRequest MakeBuildRequest(const TBuildSettings& settings, const std::string& themeName, const TThemeInfo& theme,
                               size_t selectedAlbumPhotoCount)
{
    TBuildRequest request;
    request.OutputPath = settings.OutputPath;
    request.GalleryTitle = settings.GalleryTitle;
    request.PreviewAfterBuild = settings.PreviewAfterBuild;
    request.SelectedAlbumPhotoCount = selectedAlbumPhotoCount;
    request.Theme = theme;
    request.BackgroundFile = ThemeBackgroundPath(themeName);
    request.ApplicationFolder = ApplicationFolder();
    return request;
}

TBuildResult BuildGallery(const TAlbumManager& albums, const TBuildRequest& request, TBuildInteraction& interaction)
{
    TBuildResult result;
    const std::optional<std::string> buildFolder = PrepareBuildFolder(request, interaction);
    if (!buildFolder)
        return result;
    // The question is asked only when the folder already exists, and a No returns before anything
    // is written.
    if (std::filesystem::is_directory(*buildFolder) && !interaction.Confirm(FolderExistsQuestion)) {
        result.Outcome = TBuildOutcome::NotConfirmed;
        return result;
    }
    // Creation errors are ignored here and show up at the first file that cannot be written.
    CreateFolders(*buildFolder);
    result.BuildFolder = *buildFolder;
    result.BuildTitle = request.GalleryTitle;
    result.PageFile = result.BuildFolder + result.BuildTitle + ".html";

    ExportAllPhotos(albums, result.BuildFolder, interaction);
    WriteGalleryDescriptor(albums, request.Theme, result.BuildFolder);
    CopyPlayerAndBackground(request.ApplicationFolder + ResourcePath::PlayerTemplate, request.BackgroundFile,
                            result.BuildFolder, result.BuildTitle);
    WriteGalleryPage(request.ApplicationFolder + ResourcePath::PageTemplate, result.PageFile, result.BuildTitle);
    // Runs after every write, so it checks what is actually on disk.
    CheckGalleryComplete(result.BuildFolder);

    result.Outcome = TBuildOutcome::Built;
    // Reached only when no step threw.
    interaction.ReportCompletion(CompletedMessage);
    if (request.PreviewAfterBuild)
        interaction.OpenPage(result.PageFile);
    return result;
}
