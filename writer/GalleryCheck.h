#pragma once

#include <string>
#include <vector>

// The files that buildFolder + "images.xml" names (every picture and
// thumbnail, and the thumbnail of every album that holds photos) but that do
// not exist in buildFolder (which ends in "/"), in the order the descriptor
// names them, each once. Throws the XML reader's error when images.xml cannot
// be read or parsed.
std::vector<std::string> MissingGalleryFiles(const std::string& buildFolder);

// Throws "The gallery in "%s" is incomplete. Missing: %s" naming the missing
// files (the first ten, then how many more) unless MissingGalleryFiles finds none.
void CheckGalleryComplete(const std::string& buildFolder);
