#pragma once

#include <QImage>
#include <QSize>

#include <string>

// Loading pictures for display: the grid cells, the photo preview, the album
// pictures and the theme previews all load through here.

// Decodes a picture file, the decoder chosen by PictureFormatOf (the file's
// first bytes, else its extension in any case). With fitInto given, a JPEG is
// decoded at the smallest libjpeg scale that still covers fitInto, and every
// other format averaged in blocks as its rows come out of DecodePictureRows
// (TPictureReducer), so that memory follows fitInto rather than the size the
// file claims (for the formats that stream); the picture is then reduced so
// that neither side exceeds fitInto's (never enlarged; the aspect is not kept,
// as a stretching display would not keep it). Throws EAppError, naming the
// file where the text does not already: PictureFormatOf's errors ("Unknown
// picture file extension (.%s) (file "%s")", ""%s" is a GIF picture, which is
// not supported"), the decoder's error ("Cannot open file "%s". %s", "JPEG
// error #%d", "Bitmap image is not valid", "PNG data is damaged (%s)", ...),
// or "Not enough memory to decode the picture (W x H pixels)" when a picture
// cannot be allocated: never a null picture. A picture stored turned or
// mirrored (its EXIF orientation) is given upright, fitInto applying to the
// upright picture, and one with a colour profile converted to sRGB.
QImage LoadPicture(const std::string& fileName, QSize fitInto = {});

// Upright size of the picture in a file, read from its header only by the format
// PictureFormatOf gives (JPEG and BMP through Qt's reader, the other formats
// through their decoders, stopped before any pixel); an invalid size when the
// file cannot be read, its format is unknown or its header is not understood.
QSize PictureSize(const std::string& fileName);

// picture reduced with area averaging so that neither side exceeds fitInto's;
// sides already within fitInto keep their length. An empty fitInto or a null
// picture gives the picture back unchanged. Throws the "Not enough memory"
// error above when the reduced picture cannot be allocated.
QImage ReducePicture(const QImage& picture, QSize fitInto);

// The largest libjpeg scale denominator (8, 4, 2 or 1) at which a picture of
// pictureSize still covers fitInto on both sides; 1 when either size is empty.
int JpegScaleFor(QSize pictureSize, QSize fitInto);
