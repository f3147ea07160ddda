#pragma once

#include <functional>
#include <string>
#include <vector>

// Exports one photo as imagesFolder + k + ".jpg", scaled into 480 x 360 (360 x
// 480 for upright and square photos), and imagesFolder + k + "_s.jpg", the
// 70 x 70 thumbnail, both turned upright as the photo's orientation says
// (shape and box taken from the upright picture), k being position in decimal; imagesFolder ends in "/".
// Both are scaled from one streaming pass over the decoded rows. Existing files
// of those names are overwritten. The decoder is chosen by PictureFormatOf:
// by extension without regard to case (".jpg", ".jpeg", ".bmp"), else by the
// file's content. Keeps no state between calls, so photos may be exported in
// any order or in parallel.
// Throws EAppError: PictureFormatOf's and the codecs' errors, with the photo's
// file name appended where the message does not name it; "Cannot create file "%s". %s".
void ExportPhoto(const std::string& fileName, int position, const std::string& imagesFolder);

// Exports fileNames[k] at position k for every k in order, calling
// progress(k + 1, count) before photo k when progress is set. The first
// failure throws and stops the loop; the files already written stay. An
// empty list writes nothing.
void ExportPhotos(const std::vector<std::string>& fileNames, const std::string& imagesFolder,
    const std::function<void(int position, int count)>& progress);
