#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

// Which decoder reads a picture file. The window's loader, the photo export and
// the open-picture dialog all go by this one table and rule, so that every
// place accepts the same files.

enum class TPictureFormat { Jpeg, Bmp, Png, Webp, Tiff, Heif };

// How many bytes from the start of a file the signature tests are given at
// most; a shorter file gives them all it has.
inline constexpr std::size_t PictureSignatureLength = 16;

// One format the program reads.
struct TPictureFormatInfo {
    TPictureFormat Format;
    std::string Name;                    // as the open-picture dialog shows it: "JPEG"
    std::vector<std::string> Extensions; // lower case, without the dot, in the dialog's order
    bool (*HasSignature)(std::span<const unsigned char> start); // whether a file starting so is one
};

// The known formats, one row each, in the order the open-picture dialog lists them.
const std::vector<TPictureFormatInfo>& PictureFormats();

// The format of fileName: the one whose signature its first bytes carry, else
// the one whose extension it has (compared without regard to case; the
// extension is the text after the last dot of the file's own name), so that a
// PNG named .jpg is read as PNG. Throws EAppError "Cannot open file "%s". %s"
// when the file cannot be opened, ""%s" is a GIF picture, which is not
// supported" for a picture of a format the program recognises but does not
// read, and "Unknown picture file extension (.%s) (file "%s")" when neither
// its content nor its extension says what it is.
TPictureFormat PictureFormatOf(const std::string& fileName);
