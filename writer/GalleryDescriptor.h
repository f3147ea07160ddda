#pragma once

#include "AlbumManager.h"
#include "ThemeInfo.h"

#include <string>

// Writes buildFolder + "images.xml" (buildFolder ends in "/"), replacing an
// existing file: one pic per photo in model order, numbered by its position
// (images/k.jpg, images/k_s.jpg), one Album per album whose thumbnail is that
// of its first photo (images/_s.jpg for an album without photos), and the
// theme's five colours as held. Throws "Cannot create file "%s". %s" when the
// file cannot be written; an older file is then left as it was.
void WriteGalleryDescriptor(const TAlbumManager& albums, const TThemeInfo& theme, const std::string& buildFolder);
