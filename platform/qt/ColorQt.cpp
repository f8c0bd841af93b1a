#include "ColorQt.h"

#include "Backend.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

// The palette role that carries the meaning of each system colour index.
struct SystemColorRole {
  int Index;
  QPalette::ColorRole Role;
};

constexpr SystemColorRole SystemColorRoles[] = {
    {int(clWindow & ~SystemColorFlag), QPalette::Base},
    {int(clWindowText & ~SystemColorFlag), QPalette::WindowText},
    {13, QPalette::Highlight},        // selected items
    {14, QPalette::HighlightedText},  // text of selected items
    {int(clBtnFace & ~SystemColorFlag), QPalette::Button},
    {16, QPalette::Mid},              // button shadow
    {17, QPalette::PlaceholderText},  // grey text
    {18, QPalette::ButtonText},       // text on buttons
    {20, QPalette::Light},            // button highlight
    {21, QPalette::Shadow},           // dark 3-D shadow
    {22, QPalette::Midlight},         // 3-D light
    {23, QPalette::ToolTipText},      // tooltip text
    {24, QPalette::ToolTipBase},      // tooltip background
};

TColor FromQRgb(QRgb rgb) { return RGBColor(qRed(rgb), qGreen(rgb), qBlue(rgb)); }

}  // namespace

// The palette exists only once the GUI application does.
std::optional<TColor> DesktopColor(int index) {
  if (!qGuiApp) return std::nullopt;
  for (const SystemColorRole& system : SystemColorRoles)
    if (system.Index == index) return FromQRgb(QGuiApplication::palette().color(QPalette::Active, system.Role).rgb());
  return std::nullopt;
}

QColor ToQColor(TColor color) {
  const TColor rgb = ColorToRGB(color);
  return QColor(RedOf(rgb), GreenOf(rgb), BlueOf(rgb));
}
