#pragma once

#include "AlbumManager.h"
#include "ThemeInfo.h"

#include <string>

// The text of images.xml: one pic per photo in model order, numbered by its
// position (images/k.jpg, images/k_s.jpg), one Album per album whose thumbnail
// is that of its first photo (images/_s.jpg for an album without photos), and
// the theme's five colours as held. Throws EAppError when a text is not UTF-8.
std::string GalleryDescriptorText(const TAlbumManager& albums, const TThemeInfo& theme);

// The text of images.xml.js for a descriptor text: one statement that assigns
// the text to window.pictavoGalleryXml, as a JavaScript string in pure ASCII
// (everything else escaped), so a page opened from disk can load it with a
// script tag. Bytes that are not UTF-8 become U+FFFD.
std::string DescriptorScriptText(const std::string& descriptorText);

// Writes buildFolder + "images.xml" and, with the same descriptor text,
// buildFolder + "images.xml.js" (buildFolder ends in "/"), each replacing an
// existing file. Throws "Cannot create file "%s". %s" for the file that cannot
// be written; an older file of that name is then left as it was.
void WriteGalleryDescriptor(const TAlbumManager& albums, const TThemeInfo& theme, const std::string& buildFolder);
