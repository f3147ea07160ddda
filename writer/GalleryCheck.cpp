/*
 * Checks a built gallery against its descriptor. It reads images.xml from the build folder,
 * collects the files that images.xml names, and lists those that are not regular files there.
 * CheckGalleryComplete turns a non-empty list into an error.
 */
#include "GalleryCheck.h"

#include "AppError.h"
#include "Convert.h"
#include "XmlDocument.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace {

constexpr size_t NamedAtMost = 10;

// The pictures of every pic, and the album thumbnails of albums that some pic
// belongs to: an album without photos names "images/_s.jpg", which no build writes.
std::vector<std::string> ReferencedFiles(pugi::xml_node gallery)
{
    std::vector<std::string> files;
    std::set<std::string> albumsWithPhotos;
    for (pugi::xml_node pic : gallery.child("images").children("pic")) {
        files.push_back(pic.child("image").attribute("url").value());
        files.push_back(pic.child("thumbImage").attribute("url").value());
        // The album a photo belongs to is taken from its image's albumId.
        albumsWithPhotos.insert(pic.child("image").attribute("albumId").value());
    }
    for (pugi::xml_node album : gallery.child("Albums").children("Album"))
        if (albumsWithPhotos.count(album.attribute("id").value()))
            files.push_back(album.attribute("thumbImage").value());
    return files;
}

std::string ListOfNames(const std::vector<std::string>& names)
{
    std::string list;
    // Thirteen names, for example, give the first ten joined by commas, followed by " and 3 more".
    for (size_t i = 0; i < std::min(names.size(), NamedAtMost); ++i)
        list += (i ? ", " : "") + names[i];
    if (names.size() > NamedAtMost)
        list += " and " + IntToStr(static_cast<int64_t>(names.size() - NamedAtMost)) + " more";
    return list;
}

} // namespace

std::vector<std::string> MissingGalleryFiles(const std::string& buildFolder)
{
    TXmlDocument document;
    document.LoadFromFile(buildFolder + "images.xml");
    std::vector<std::string> missing;
    std::set<std::string> seen;
    for (const std::string& file : ReferencedFiles(document.Root())) {
        // Through seen, each file is checked and listed only once, in the order of its first
        // mention. A folder with the file's name counts as missing.
        if (seen.insert(file).second && !std::filesystem::is_regular_file(buildFolder + file))
            missing.push_back(file);
    }
    return missing;
}

void CheckGalleryComplete(const std::string& buildFolder)
{
    const std::vector<std::string> missing = MissingGalleryFiles(buildFolder);
    if (!missing.empty())
        throw EAppError(FormatMessage("The gallery in \"%s\" is incomplete. Missing: %s", buildFolder.c_str(),
                                      ListOfNames(missing).c_str()));
}
