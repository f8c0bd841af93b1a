#include "ColorQt.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

// A desktop colour by its system index: the palette role that carries the
// same meaning, and the classic Windows value used while no GUI
// application (and so no palette) exists.
struct SystemColor {
  TColor Index;
  QPalette::ColorRole Role;
  TColor Fallback;
};

constexpr SystemColor SystemColors[] = {
    {clWindow & ~SystemColorFlag, QPalette::Base, RGBColor(0xFF, 0xFF, 0xFF)},
    {clWindowText & ~SystemColorFlag, QPalette::WindowText, RGBColor(0x00, 0x00, 0x00)},
    {13, QPalette::Highlight, RGBColor(0x00, 0x78, 0xD7)},           // selected items
    {14, QPalette::HighlightedText, RGBColor(0xFF, 0xFF, 0xFF)},     // text of selected items
    {clBtnFace & ~SystemColorFlag, QPalette::Button, RGBColor(0xF0, 0xF0, 0xF0)},
    {16, QPalette::Mid, RGBColor(0xA0, 0xA0, 0xA0)},                 // button shadow
    {17, QPalette::PlaceholderText, RGBColor(0x6D, 0x6D, 0x6D)},     // grey text
    {18, QPalette::ButtonText, RGBColor(0x00, 0x00, 0x00)},          // text on buttons
    {20, QPalette::Light, RGBColor(0xFF, 0xFF, 0xFF)},               // button highlight
    {21, QPalette::Shadow, RGBColor(0x69, 0x69, 0x69)},              // dark 3-D shadow
    {22, QPalette::Midlight, RGBColor(0xE3, 0xE3, 0xE3)},            // 3-D light
    {23, QPalette::ToolTipText, RGBColor(0x00, 0x00, 0x00)},         // tooltip text
    {24, QPalette::ToolTipBase, RGBColor(0xFF, 0xFF, 0xE1)},         // tooltip background
};

TColor FromQRgb(QRgb rgb) { return RGBColor(qRed(rgb), qGreen(rgb), qBlue(rgb)); }

}  // namespace

TColor ColorToRGB(TColor color) {
  if (!IsSystemColor(color)) return color;
  const TColor index = color & ~SystemColorFlag;
  for (const SystemColor& system : SystemColors) {
    if (system.Index != index) continue;
    if (!qGuiApp) return system.Fallback;
    return FromQRgb(QGuiApplication::palette().color(QPalette::Active, system.Role).rgb());
  }
  // An index the desktop does not know reads as black, as on Windows.
  return clBlack;
}

QColor ToQColor(TColor color) {
  const TColor rgb = ColorToRGB(color);
  return QColor(RedOf(rgb), GreenOf(rgb), BlueOf(rgb));
}
