#pragma once

#include <QColor>

#include <cstdint>

// The system colours a TColor can name; their RGB value comes from the
// application's palette at the moment it is needed.
enum class TSystemColor : std::uint8_t {
    BtnFace,
    BtnShadow,
    BtnHighlight,
    BtnText,
    ActiveCaption,
    Window,
    WindowText,
};

// A colour as the controls keep it: an RGB value 0x00BBGGRR (red in the low
// byte) or a system colour, marked by the top bit and resolved only where
// arithmetic or a brush needs the actual RGB value.
class TColor {
public:
    constexpr TColor() = default;
    // An RGB colour 0x00BBGGRR; the top byte is ignored.
    constexpr explicit TColor(std::uint32_t bgr) : fValue(bgr & 0x00FFFFFFu) {}
    // The colour that names a system colour.
    static constexpr TColor System(TSystemColor which)
    {
        TColor colour;
        colour.fValue = SystemFlag | static_cast<std::uint32_t>(which);
        return colour;
    }

    // Whether this names a system colour rather than an RGB value.
    constexpr bool IsSystem() const { return (fValue & SystemFlag) != 0; }
    // The stored value: 0x00BBGGRR, or the system flag with the colour's index.
    constexpr std::uint32_t Value() const { return fValue; }
    // The system colour named; meaningful only when IsSystem().
    constexpr TSystemColor SystemColor() const { return static_cast<TSystemColor>(fValue & 0xFFu); }

    friend constexpr bool operator==(TColor, TColor) = default;

private:
    static constexpr std::uint32_t SystemFlag = 0x80000000u;
    std::uint32_t fValue = 0;
};

// An RGB colour from its three bytes.
constexpr TColor RGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return TColor(static_cast<std::uint32_t>(red) | static_cast<std::uint32_t>(green) << 8 |
                  static_cast<std::uint32_t>(blue) << 16);
}

inline constexpr TColor clBlack = TColor(0x000000);
inline constexpr TColor clWhite = TColor(0xFFFFFF);
inline constexpr TColor clBtnFace = TColor::System(TSystemColor::BtnFace);
inline constexpr TColor clBtnShadow = TColor::System(TSystemColor::BtnShadow);
inline constexpr TColor clBtnHighlight = TColor::System(TSystemColor::BtnHighlight);
inline constexpr TColor clBtnText = TColor::System(TSystemColor::BtnText);
inline constexpr TColor clActiveCaption = TColor::System(TSystemColor::ActiveCaption);
inline constexpr TColor clWindow = TColor::System(TSystemColor::Window);
inline constexpr TColor clWindowText = TColor::System(TSystemColor::WindowText);

// The RGB value 0x00BBGGRR of a colour; a system colour is looked up in the
// application's palette (fixed classic values when no application exists).
std::uint32_t ColorToRGB(TColor colour);

// The colour resolved to RGB, as a TColor.
TColor ResolveColor(TColor colour);

// The colour as a Qt colour, opaque, with system colours resolved.
QColor ToQColor(TColor colour);

// The RGB colour of a Qt colour (its alpha is dropped).
TColor FromQColor(const QColor& colour);

// The red, green and blue bytes of an RGB value 0x00BBGGRR.
constexpr std::uint8_t GetRValue(std::uint32_t rgb) { return static_cast<std::uint8_t>(rgb & 0xFF); }
constexpr std::uint8_t GetGValue(std::uint32_t rgb) { return static_cast<std::uint8_t>((rgb >> 8) & 0xFF); }
constexpr std::uint8_t GetBValue(std::uint32_t rgb) { return static_cast<std::uint8_t>((rgb >> 16) & 0xFF); }
