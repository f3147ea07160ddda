/*
 * Builds the gallery descriptor. GalleryDescriptorText makes a Gallery document holding images
 * (one pic per photo, in ForEachPhoto order), Albums and Theme. DescriptorScriptText wraps that
 * same text in a JavaScript string assignment. WriteGalleryDescriptor writes images.xml first and
 * then images.xml.js. Both AddImages and FirstPhotoPositions count positions from 0 over
 * ForEachPhoto, so an album's thumbnail names the thumbnail file of its first photo.
 */
#include "GalleryDescriptor.h"

#include "AppError.h"
#include "Convert.h"
#include "SaveFile.h"
#include "XmlDocument.h"

#include <QString>

#include <unordered_map>

namespace {

// "images/" + k + suffix: the picture files are numbered by export position.
std::string ImagePath(const std::string& position, const char* suffix)
{
    return "images/" + position + suffix;
}

// The position of each album's first photo, by album id, from one pass over the photos.
std::unordered_map<int32_t, std::string> FirstPhotoPositions(const TAlbumManager& albums)
{
    std::unordered_map<int32_t, std::string> first;
    int64_t position = 0;
    // position++ runs for every photo, while try_emplace keeps only the first position seen for
    // each album.
    albums.ForEachPhoto([&](const TPhotoInfo& photo) { first.try_emplace(photo.AlbumId, IntToStr(position++)); });
    return first;
}

void AddImages(pugi::xml_node gallery, const TAlbumManager& albums)
{
    pugi::xml_node images = gallery.append_child("images");
    int64_t k = 0;
    albums.ForEachPhoto([&](const TPhotoInfo& photo) {
        // The first photo gets images/0.jpg and images/0_s.jpg.
        const std::string position = IntToStr(k++);
        pugi::xml_node pic = images.append_child("pic");
        pugi::xml_node image = pic.append_child("image");
        image.append_attribute("url") = ImagePath(position, ".jpg").c_str();
        image.append_attribute("albumId") = IntToStr(photo.AlbumId).c_str();
        pic.append_child("thumbImage").append_attribute("url") = ImagePath(position, "_s.jpg").c_str();
        pic.append_child("caption").append_attribute("content") = photo.Title.c_str();
    });
}

void AddAlbums(pugi::xml_node gallery, const TAlbumManager& albums)
{
    pugi::xml_node list = gallery.append_child("Albums");
    const std::unordered_map<int32_t, std::string> firstPositions = FirstPhotoPositions(albums);
    albums.ForEachAlbum([&](const TAlbumInfo& album) {
        const auto first = firstPositions.find(album.Id);
        pugi::xml_node node = list.append_child("Album");
        node.append_attribute("id") = IntToStr(album.Id).c_str();
        node.append_attribute("thumbImage") =
            ImagePath(first == firstPositions.end() ? "" : first->second, "_s.jpg").c_str();
        node.append_attribute("backgroundMusic") = "loop.mp3";
        node.append_attribute("title") = album.Title.c_str();
        node.append_attribute("desc") = album.Description.c_str();
    });
}

void AddTheme(pugi::xml_node gallery, const TThemeInfo& theme)
{
    pugi::xml_node node = gallery.append_child("Theme");
    node.append_attribute("menuForeColor") = theme.menuForeColor.c_str();
    node.append_attribute("menuBackColor") = theme.menuBackColor.c_str();
    node.append_attribute("generalFontForeColor") = theme.generalFontForeColor.c_str();
    node.append_attribute("imageNORangeColor") = theme.imageNORangeColor.c_str();
    node.append_attribute("menuForeFontColor") = theme.menuForeFontColor.c_str();
}

// Appends one UTF-16 unit to a JavaScript string literal: printable ASCII as
// it is, quote and backslash escaped, everything else as \uXXXX (characters
// beyond U+FFFF arrive as their two surrogate units).
void AppendScriptChar(std::string& script, char16_t unit)
{
    if (unit == u'"' || unit == u'\\') {
        script += '\\';
        script += static_cast<char>(unit);
    } else if (unit == u'\n') {
        script += "\\n";
    } else if (unit >= 0x20 && unit < 0x7F) {
        script += static_cast<char>(unit);
    } else {
        script += FormatMessage("\\u%04x", static_cast<unsigned>(unit));
    }
}

} // namespace

std::string GalleryDescriptorText(const TAlbumManager& albums, const TThemeInfo& theme)
{
    TXmlDocument document;
    pugi::xml_node gallery = document.New("Gallery");
    AddImages(gallery, albums);
    AddAlbums(gallery, albums);
    AddTheme(gallery, theme);
    return document.SaveToText();
}

std::string DescriptorScriptText(const std::string& descriptorText)
{
    std::string script = "// The gallery descriptor images.xml, for pages opened straight from disk.\n"
                         "window.pictavoGalleryXml = \"";
    const QString text = QString::fromUtf8(descriptorText.data(), static_cast<qsizetype>(descriptorText.size()));
    for (const QChar unit : text)
        AppendScriptChar(script, unit.unicode());
    script += "\";\n";
    return script;
}

void WriteGalleryDescriptor(const TAlbumManager& albums, const TThemeInfo& theme, const std::string& buildFolder)
{
    const std::string fileName = buildFolder + "images.xml";
    std::string text;
    try {
        text = GalleryDescriptorText(albums, theme);
    } catch (const EAppError& error) {
        // Failures while building the document carry the same "Cannot create file" prefix as write
        // failures.
        throw EAppError(FormatMessage("Cannot create file \"%s\". %s", fileName.c_str(), error.what()));
    }
    SaveBytesToFile(fileName, text);
    // The script copy is written only after images.xml, so when it fails images.xml stays.
    SaveBytesToFile(fileName + ".js", DescriptorScriptText(text));
}
