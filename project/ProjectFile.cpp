#include "ProjectFile.h"

#include "AppError.h"
#include "Convert.h"
#include "XmlDocument.h"

#include <filesystem>
#include <unordered_set>

namespace {

void AddTextElement(pugi::xml_node parent, const char* name, const std::string& text)
{
    parent.append_child(name).text().set(text.c_str());
}

void AddBuildSettings(pugi::xml_node project, const TBuildSettings& settings)
{
    pugi::xml_node build = project.append_child("tabBuild");
    AddTextElement(build, "galleryTitle", settings.GalleryTitle);
    AddTextElement(build, "outputPath", settings.OutputPath);
    AddTextElement(build, "previewAfterBuild", settings.PreviewAfterBuild ? "True" : "False");
}

void AddAlbums(pugi::xml_node parent, const TAlbumManager& albums)
{
    pugi::xml_node list = parent.append_child("albums");
    albums.ForEachAlbum([&](const TAlbumInfo& album) {
        pugi::xml_node node = list.append_child("Album");
        node.append_attribute("id") = IntToStr(album.Id).c_str();
        node.append_attribute("title") = album.Title.c_str();
        node.append_attribute("amount") = IntToStr(album.PhotoCount).c_str();
        node.append_attribute("desc") = album.Description.c_str();
    });
}

void AddPhotos(pugi::xml_node parent, const TAlbumManager& albums)
{
    pugi::xml_node list = parent.append_child("photos");
    albums.ForEachPhoto([&](const TPhotoInfo& photo) {
        pugi::xml_node node = list.append_child("photo");
        node.append_attribute("id") = IntToStr(photo.Id).c_str();
        node.append_attribute("title") = photo.Title.c_str();
        node.append_attribute("fileName") = photo.FileName.c_str();
        node.append_attribute("albumId") = IntToStr(photo.AlbumId).c_str();
    });
}

int32_t IntAttribute(pugi::xml_node node, const char* name)
{
    return StrToInt(node.attribute(name).value());
}

void ReadBuildSettings(pugi::xml_node project, TBuildSettings& settings)
{
    const pugi::xml_node build = project.child("tabBuild");
    settings.GalleryTitle = build.child_value("galleryTitle");
    settings.OutputPath = build.child_value("outputPath");
    settings.PreviewAfterBuild = StrToBool(build.child_value("previewAfterBuild"));
}

// Every element child in document order, whatever its name; blank text between
// elements is not an album or a photo.
template <typename ReadRecord>
void ForEachElement(pugi::xml_node list, ReadRecord readRecord)
{
    for (pugi::xml_node node : list.children())
        if (node.type() == pugi::node_element)
            readRecord(node);
}

// Ids stand for records in the model, the window and the gallery: a file
// that gives two albums or two photos one id cannot be shown, built or saved
// as it was meant. The program never writes one.
class TIdSet {
public:
    TIdSet(const char* what, const std::string& fileName) : what_(what), fileName_(fileName) {}

    int32_t Add(int32_t id)
    {
        if (!ids_.insert(id).second)
            throw EAppError(FormatMessage("%s id %d appears twice in the project file \"%s\"", what_, id,
                                          fileName_.c_str()));
        return id;
    }

private:
    const char* what_;
    const std::string& fileName_;
    std::unordered_set<int32_t> ids_;
};

// A name that begins with a drive letter and a colon ("c:\pics\beach.jpg") or
// with a backslash ("\\server\share\beach.jpg") was written on a system that
// roots paths so; it names nothing relative to the project's folder here.
bool IsRootedElsewhere(const std::string& name)
{
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const bool driveLetter = name.size() >= 2 && isLetter(name[0]) && name[1] == ':';
    return driveLetter || (!name.empty() && name.front() == '\\');
}

// Project files made by hand, like the sample, name photos relative to the
// project file, so that the project moves with its photos. Such a name is
// joined to the project's folder without looking at the disk, as the photo
// need not exist; empty, absolute and elsewhere-rooted names stay as written.
std::string PhotoFileName(const std::string& name, const std::filesystem::path& projectFolder)
{
    if (name.empty() || IsRootedElsewhere(name) || std::filesystem::path(name).is_absolute())
        return name;
    return (projectFolder / name).lexically_normal().string();
}

// The folder of the project file as an absolute path; the working folder
// serves for a relative one, as it did when the file was opened.
std::filesystem::path ProjectFolderOf(const std::string& fileName)
{
    return std::filesystem::absolute(fileName).parent_path();
}

TAlbumManager ReadAlbumsAndPhotos(pugi::xml_node project, const std::string& fileName)
{
    const std::filesystem::path projectFolder = ProjectFolderOf(fileName);
    TAlbumManager loaded;
    TIdSet albumIds("Album", fileName);
    TIdSet photoIds("Photo", fileName);
    const pugi::xml_node editAlbums = project.child("tabEditAlbums");
    ForEachElement(editAlbums.child("albums"), [&](pugi::xml_node node) {
        auto album = std::make_unique<TAlbumInfo>();
        album->Id = albumIds.Add(IntAttribute(node, "id"));
        album->Title = node.attribute("title").value();
        album->PhotoCount = IntAttribute(node, "amount");
        album->Description = node.attribute("desc").value();
        loaded.AppendAlbum(std::move(album));
    });
    ForEachElement(editAlbums.child("photos"), [&](pugi::xml_node node) {
        auto photo = std::make_unique<TPhotoInfo>();
        photo->Id = photoIds.Add(IntAttribute(node, "id"));
        photo->Title = node.attribute("title").value();
        photo->FileName = PhotoFileName(node.attribute("fileName").value(), projectFolder);
        photo->AlbumId = IntAttribute(node, "albumId");
        loaded.AppendPhoto(std::move(photo));
    });
    return loaded;
}

void FillProjectDocument(TXmlDocument& document, const TAlbumManager& albums, const TBuildSettings& settings)
{
    pugi::xml_node project = document.New("PictavoBuilder").append_child("Project");
    AddTextElement(project.append_child("tabTheme"), "themeIndex", "1");
    AddBuildSettings(project, settings);
    pugi::xml_node editAlbums = project.append_child("tabEditAlbums");
    AddAlbums(editAlbums, albums);
    AddPhotos(editAlbums, albums);
}

} // namespace

void SaveProjectFile(const std::string& fileName, const TAlbumManager& albums, const TBuildSettings& settings)
{
    TXmlDocument document;
    FillProjectDocument(document, albums, settings);
    document.SaveToFile(fileName);
}

std::string ProjectFileText(const TAlbumManager& albums, const TBuildSettings& settings)
{
    TXmlDocument document;
    FillProjectDocument(document, albums, settings);
    return document.SaveToText();
}

void LoadProjectFile(const std::string& fileName, TAlbumManager& albums, TBuildSettings& settings)
{
    TXmlDocument document;
    document.LoadFromFile(fileName);
    const pugi::xml_node project = document.Root().child("Project");
    ReadBuildSettings(project, settings);
    albums = ReadAlbumsAndPhotos(project, fileName);
}
