#pragma once

#include <QColor>

// The colours of the window's skin. The album box, the theme tree, the photo box and the
// fields are painted by the window itself in the colours of WindowDesign.h; every
// picture here is tuned to sit calmly beside them.
namespace SkinPalette {

inline const QColor TitleTop{0x0C, 0x11, 0x16};
inline const QColor TitleBottom{0x11, 0x18, 0x1F};
inline const QColor StripTop{0x0E, 0x14, 0x1A};
inline const QColor StripBottom{0x10, 0x17, 0x1E};
inline const QColor WorkTop{0x1B, 0x26, 0x31};
inline const QColor WorkBottom{0x14, 0x1C, 0x24};
inline const QColor StatusTop{0x0F, 0x15, 0x1B};
inline const QColor StatusBottom{0x0A, 0x0E, 0x12};

inline const QColor Edge{0x2A, 0x39, 0x47};       // 1-pixel frame lines
inline const QColor EdgeLight{0x35, 0x48, 0x5A};  // frame lines of raised parts
inline const QColor Shadow{0x08, 0x0C, 0x10};     // the dark side of a frame
inline const QColor Highlight{255, 255, 255, 22}; // the lit side of a frame

inline const QColor PanelFill{0x12, 0x1A, 0x21};
inline const QColor PanelHeaderTop{0x1E, 0x2A, 0x36};
inline const QColor PanelHeaderBottom{0x17, 0x20, 0x29};

inline const QColor Text{0xE9, 0xEF, 0xF5};
inline const QColor TextDim{0x8F, 0xA2, 0xB5};
inline const QColor TextFaint{0x5E, 0x72, 0x86};

inline const QColor Accent{0x4F, 0x9B, 0xDF};
inline const QColor AccentDark{0x2C, 0x66, 0xA3};
inline const QColor Sun{0xFF, 0xC8, 0x5A};
inline const QColor Folder{0xE2, 0xB0, 0x57};
inline const QColor FolderDark{0xB9, 0x85, 0x2E};

} // namespace SkinPalette
