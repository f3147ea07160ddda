/*
 * Turns TColor values into RGB and Qt colours. An RGB TColor passes through unchanged. A system
 * colour is read from the application's active palette, or from fixed classic values when no
 * QGuiApplication exists. ToQColor and ResolveColor both go through ColorToRGB.
 */
#include "Color.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

QColor ClassicSystemColor(TSystemColor which)
{
    switch (which) {
    case TSystemColor::BtnFace: return QColor(0xF0, 0xF0, 0xF0);
    case TSystemColor::BtnShadow: return QColor(0xA0, 0xA0, 0xA0);
    case TSystemColor::BtnHighlight: return QColor(0xFF, 0xFF, 0xFF);
    case TSystemColor::BtnText: return QColor(0x00, 0x00, 0x00);
    case TSystemColor::ActiveCaption: return QColor(0x99, 0xB4, 0xD1);
    case TSystemColor::Window: return QColor(0xFF, 0xFF, 0xFF);
    case TSystemColor::WindowText: return QColor(0x00, 0x00, 0x00);
    }
    // Reached only for a value outside the enumeration, and answers black.
    return QColor(0, 0, 0);
}

QColor PaletteSystemColor(TSystemColor which)
{
    // Without a QGuiApplication there is no palette to read.
    if (qGuiApp == nullptr)
        return ClassicSystemColor(which);
    const QPalette palette = QGuiApplication::palette();
    switch (which) {
    case TSystemColor::BtnFace: return palette.color(QPalette::Active, QPalette::Button);
    case TSystemColor::BtnShadow: return palette.color(QPalette::Active, QPalette::Dark);
    case TSystemColor::BtnHighlight: return palette.color(QPalette::Active, QPalette::Light);
    case TSystemColor::BtnText: return palette.color(QPalette::Active, QPalette::ButtonText);
    case TSystemColor::ActiveCaption: return palette.color(QPalette::Active, QPalette::Highlight);
    case TSystemColor::Window: return palette.color(QPalette::Active, QPalette::Base);
    case TSystemColor::WindowText: return palette.color(QPalette::Active, QPalette::WindowText);
    }
    // An unknown value falls back to the classic table, which answers black for it.
    return ClassicSystemColor(which);
}

} // namespace

std::uint32_t ColorToRGB(TColor colour)
{
    if (!colour.IsSystem())
        return colour.Value();
    // The palette colour is packed through FromQColor, so the result has the plain 0x00BBGGRR
    // layout with no system flag.
    return FromQColor(PaletteSystemColor(colour.SystemColor())).Value();
}

TColor ResolveColor(TColor colour)
{
    return TColor(ColorToRGB(colour));
}

QColor ToQColor(TColor colour)
{
    const std::uint32_t rgb = ColorToRGB(colour);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

TColor FromQColor(const QColor& colour)
{
    // toRgb converts colours held in other specs, such as HSV, so that red, green and blue give
    // 8-bit RGB channels.
    const QColor rgb = colour.toRgb();
    return RGB(static_cast<std::uint8_t>(rgb.red()), static_cast<std::uint8_t>(rgb.green()),
               static_cast<std::uint8_t>(rgb.blue()));
}
