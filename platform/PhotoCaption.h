#pragma once

#include <cstddef>
#include <string>

// Captions that cameras, phones and photo managers store in a picture's
// metadata, read with Exiv2 (JPEG, PNG, WebP, TIFF, and HEIC/AVIF).

inline constexpr size_t MaxCaptionLength = 200; // characters

// The first non-empty caption of the photo, in this order: XMP dc:title,
// XMP dc:description (the x-default language, else the first one), IPTC
// headline, IPTC caption, EXIF ImageDescription.
//
// The text comes back as valid UTF-8: XMP is UTF-8 and loses invalid bytes;
// IPTC and EXIF text is taken as UTF-8 when the IPTC character set says so or
// when it is valid UTF-8, and as Latin-1 otherwise. Runs of control characters
// (line breaks, tabs) become one space, the ends are trimmed and the text is
// cut to MaxCaptionLength characters.
//
// Never throws: a file Exiv2 does not know, cannot open or finds damaged gives
// "", as does a photo without a caption. Exiv2's own messages are silenced.
std::string ReadPhotoCaption(const std::string& fileName);
