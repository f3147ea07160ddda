#pragma once

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>

// The main window's design, written once: where every control lies (window
// coordinates unless said), which skin picture it shows and the colours the
// window paints itself. The window builds its controls from these values and
// tools/skin-generator draws the skin pictures and the page mock-ups from the
// same ones, so a picture always fits its place.
namespace WindowDesign {

// A place in the window showing a skin picture ":/skin/<Skin>.png"; picture
// buttons add "_normal", "_over" and "_down", tabs "_up" and "_down".
struct TSkinPlace {
    const char* Skin;
    QRect Rect;
};

// A thumbnail grid: gaps between cells, the cell (the picture) and the whole
// thumbnail with its caption.
struct TGridDesign {
    int HorizontalGap;
    int VerticalGap;
    QRgb BackColor;
    QSize Cell;
    QSize Thumb;
};

// The colours of a flat edit: face at rest, face while focused, border, text.
struct TFieldColours {
    QRgb Flat;
    QRgb Focused;
    QRgb Border;
    QRgb Text;
};

inline constexpr QSize WindowSize{800, 498};

// ---- The frame: always shown ----------------------------------------------------
inline constexpr TSkinPlace Background{"background", {0, 0, 800, 498}};
inline constexpr TSkinPlace ThemesTab{"tab_templates", {346, 44, 157, 33}};
inline constexpr TSkinPlace AlbumsTab{"tab_albums", {502, 44, 158, 33}};
inline constexpr TSkinPlace BuildTab{"tab_build", {659, 44, 130, 33}};
inline constexpr TSkinPlace AboutButton{"btn_about", {637, 7, 26, 17}};
inline constexpr TSkinPlace HelpButton{"btn_help", {719, 7, 17, 17}};
inline constexpr TSkinPlace MinimizeButton{"btn_minimize", {748, 7, 14, 17}};
inline constexpr TSkinPlace CloseButton{"btn_close", {763, 7, 12, 17}};
inline constexpr TSkinPlace LoadButton{"btn_load", {664, 466, 64, 27}};
inline constexpr TSkinPlace SaveButton{"btn_save", {727, 466, 65, 27}};
inline constexpr QRect StatusLine{22, 475, 501, 13};
inline constexpr QRgb StatusText = qRgb(0xFF, 0xFF, 0xFF);
// The caption over the right-hand panel ("THEMES ", "ALBUM INFORMATION" ...).
inline constexpr QPoint PanelCaption{548, 89};
inline constexpr QRgb CaptionText = qRgb(0xFF, 0xFF, 0xFF);

// ---- Themes page ------------------------------------------------------------------
inline constexpr TSkinPlace ThemePreview{"preview_empty", {54, 122, 400, 300}};
inline constexpr QRect ThemeTree{507, 108, 276, 348};
inline constexpr const char* ThemeCategoryIcon = "tree_category";
inline constexpr const char* ThemeEntryIcon = "tree_theme";
inline constexpr int ThemeTreeIndent = 35;
inline constexpr QSize ThemeTreeIconSize{32, 32};
inline constexpr QRgb ThemeTreeBack = qRgb(0x16, 0x20, 0x29);
inline constexpr QRgb ThemeTreeText = qRgb(0xFF, 0xFF, 0xFF);
inline constexpr QRgb ThemeTreeFrame = qRgb(0x33, 0x45, 0x57);

// ---- Albums page ------------------------------------------------------------------
inline constexpr TSkinPlace AddAlbumButton{"btn_add_album", {22, 79, 101, 27}};
inline constexpr TSkinPlace DeleteAlbumButton{"btn_delete_album", {125, 79, 126, 27}};
inline constexpr TSkinPlace AddPhotosButton{"btn_add_photos", {252, 79, 101, 27}};
inline constexpr TSkinPlace DeletePhotoButton{"btn_delete_photo", {355, 79, 126, 27}};

inline constexpr QRect AlbumBox{22, 116, 449, 109};
inline constexpr QRect AlbumGridRect{0, 0, 441, 98}; // in the album box
inline constexpr TGridDesign AlbumGrid{7, 20, qRgb(0x11, 0x17, 0x1C), {70, 73}, {80, 90}};
inline constexpr QRect PhotoBox{21, 228, 448, 234};
inline constexpr QRect PhotoGridRect{0, 1, 426, 208}; // in the photo box
inline constexpr TGridDesign PhotoGrid{15, 20, qRgb(0x60, 0x80, 0x9F), {70, 70}, {70, 70}};
inline constexpr TSkinPlace AddPhotosHint{"hint_add_image", {21, 187, 392, 32}}; // in the photo box
inline constexpr QRect AddPhotosProgress{20, 221, 452, 10};

inline constexpr TFieldColours AlbumFieldColours{qRgb(0x5C, 0x7B, 0x9A), qRgb(0x65, 0x85, 0xA5),
                                                 qRgb(0x57, 0x75, 0x93), qRgb(0xB8, 0xB9, 0xBB)};
inline constexpr TFieldColours AlbumReadOnlyColours{qRgb(0x43, 0x59, 0x70), qRgb(0x43, 0x59, 0x70),
                                                    qRgb(0x57, 0x75, 0x93), qRgb(0xB8, 0xB9, 0xBB)};

// The album information group.
inline constexpr TSkinPlace AlbumInfo{"album_info", {508, 110, 276, 119}};
inline constexpr TSkinPlace AlbumIcon{"icon_album", {512, 82, 27, 24}};
inline constexpr QRect AlbumTitleField{592, 110, 191, 19};
inline constexpr QRect AlbumDateField{592, 131, 170, 19};
inline constexpr QRect CalendarButton{763, 131, 20, 19};
inline constexpr QRgb CalendarButtonFace = qRgb(0x43, 0x59, 0x70);
inline constexpr QRect AlbumAmountField{592, 153, 191, 19};
inline constexpr QRect AlbumDescriptionField{592, 174, 191, 54};
inline constexpr QRect Calendar{517, 153, 267, 154};

// The photo information group.
inline constexpr TSkinPlace PhotoInfo{"photo_info", {508, 110, 276, 62}};
inline constexpr TSkinPlace PhotoIcon{"icon_photo", {512, 82, 27, 24}};
inline constexpr QRect PhotoTitleField{601, 111, 182, 19};
inline constexpr QRect PhotoAlbumField{601, 131, 182, 19};
inline constexpr QRect PhotoFileSizeField{601, 153, 85, 19};
inline constexpr QRect PhotoImageSizeField{689, 152, 94, 19};
inline constexpr QRect PhotoPreview{508, 230, 276, 223};

// ---- Build page -------------------------------------------------------------------
inline constexpr QRect BuildPanel{24, 125, 457, 321};
inline constexpr QPoint GalleryTitleLabel{40, 154};
inline constexpr QPoint OutputPathLabel{38, 179};
inline constexpr QRgb BuildLabelText = qRgb(0x99, 0x99, 0x99);
inline constexpr QRect GalleryTitleField{111, 151, 333, 19};
inline constexpr QRect OutputPathField{111, 176, 333, 19};
inline constexpr QRect OutputPathButton{447, 176, 25, 19};
inline constexpr QRect PreviewCheckBox{111, 202, 212, 17};
inline constexpr QRgb PreviewCheckBoxText = qRgb(0x80, 0x80, 0x80);
inline constexpr TSkinPlace GenerateButton{"btn_generate", {358, 397, 102, 29}};
inline constexpr TSkinPlace BuildInstructions{"extra_info", {498, 82, 291, 380}};
inline constexpr TFieldColours BuildFieldColours{qRgb(0x1E, 0x28, 0x33), qRgb(0x30, 0x41, 0x52),
                                                 qRgb(0x33, 0x45, 0x57), qRgb(0xFF, 0xFF, 0xFF)};

} // namespace WindowDesign
