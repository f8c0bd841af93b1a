#include "FontQt.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QRawFont>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "ColorQt.h"

namespace {

// Debian's fonts-wine installs Tahoma outside fontconfig's search path. Its
// tahomabd.ttf carries the regular face's outlines under the bold name, so
// only the regular face is registered: a bold request is then drawn from it
// emboldened, as Windows draws any face that has no bold file.
constexpr const char* BundledFonts[] = {"/usr/share/wine/fonts/tahoma.ttf"};

bool bundledFontsRegistered = false;

// The font design values that the classic raster APIs measure a cell with.
struct WinMetrics {
  int UnitsPerEm = 0;
  int WinAscent = 0;
  int WinDescent = 0;
  QByteArray Gasp;
};

int BigEndian16(const QByteArray& table, int offset) {
  return static_cast<unsigned char>(table[offset]) << 8 | static_cast<unsigned char>(table[offset + 1]);
}

std::uint32_t BigEndian32(const QByteArray& table, qsizetype offset) {
  return std::uint32_t(BigEndian16(table, int(offset))) << 16 | BigEndian16(table, int(offset) + 2);
}

// Where a table of TrueType font data lies, found through the table
// directory; nothing when the data has no such table or it would run past
// the data's end.
struct TableExtent {
  qsizetype Offset;
  qsizetype Length;
};

std::optional<TableExtent> FindTable(const QByteArray& font, const char* tag) {
  if (font.size() < 12) return std::nullopt;
  const int tables = BigEndian16(font, 4);
  for (int i = 0; i < tables && 12 + 16 * i + 16 <= font.size(); ++i) {
    const qsizetype record = 12 + 16 * i;
    if (font.mid(record, 4) != tag) continue;
    const std::uint32_t offset = BigEndian32(font, record + 8), length = BigEndian32(font, record + 12);
    if (offset > std::uint64_t(font.size()) || length > font.size() - offset) return std::nullopt;
    return TableExtent{offset, length};
  }
  return std::nullopt;
}

QByteArray FontTable(const QByteArray& font, const char* tag) {
  const std::optional<TableExtent> table = FindTable(font, tag);
  return table ? font.mid(table->Offset, table->Length) : QByteArray();
}

// The tables that the metrics come from, fetched by tag from a face.
template <class TableOf>
std::optional<WinMetrics> ReadWinMetrics(const TableOf& tableOf) {
  const QByteArray os2 = tableOf("OS/2");
  const QByteArray head = tableOf("head");
  // usWinAscent and usWinDescent sit at bytes 74 and 76 of every OS/2
  // version; unitsPerEm at byte 18 of the head table.
  if (os2.size() < 78 || head.size() < 20) return std::nullopt;
  WinMetrics metrics{BigEndian16(head, 18), BigEndian16(os2, 74), BigEndian16(os2, 76), tableOf("gasp")};
  if (metrics.UnitsPerEm == 0) return std::nullopt;
  return metrics;
}

// Design metrics belong to a face, not to a size, so they are kept for each
// family and weight: finding a face's tables through Qt costs a font engine.
std::map<std::pair<QString, int>, std::optional<WinMetrics>>& KnownFaces() {
  static std::map<std::pair<QString, int>, std::optional<WinMetrics>> known;
  return known;
}

int ScaleRounded(int designUnits, int pixelSize, int unitsPerEm) {
  return int(std::lround(double(designUnits) * pixelSize / unitsPerEm));
}

// Before a GUI application exists no face is found, and nothing is kept.
std::optional<WinMetrics> WinMetricsOf(const QFont& font) {
  const std::pair<QString, int> face{font.family(), font.weight()};
  if (const auto found = KnownFaces().find(face); found != KnownFaces().end()) return found->second;
  const QRawFont raw = QRawFont::fromFont(font);
  std::optional<WinMetrics> metrics = ReadWinMetrics([&raw](const char* tag) { return raw.fontTable(tag); });
  if (qGuiApp) KnownFaces().emplace(face, metrics);
  return metrics;
}

// A bundled face's metrics are read from the data it was registered with,
// so that no engine is made just to measure it. usWeightClass is at byte 4
// of the OS/2 table. A regular face also serves bold requests, emboldened:
// an emboldened face keeps the cell of the face it comes from.
void RememberBundledFace(int id, const QByteArray& data) {
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  const QByteArray os2 = FontTable(data, "OS/2");
  if (families.isEmpty() || os2.size() < 6) return;
  const int weight = QFont::Weight(BigEndian16(os2, 4));
  const std::optional<WinMetrics> metrics =
      ReadWinMetrics([&data](const char* tag) { return FontTable(data, tag); });
  KnownFaces().emplace(std::pair{families.front(), weight}, metrics);
  if (weight == QFont::Normal) KnownFaces().emplace(std::pair{families.front(), int(QFont::Bold)}, metrics);
}

// Whether the font's gasp table asks for grey-scale smoothing at this pixel
// size; the classic raster APIs follow it, which keeps small text aliased.
// Without a table, smoothing is left on.
bool GaspAsksForSmoothing(const QByteArray& gasp, int pixelSize) {
  if (gasp.size() < 4) return true;
  const int ranges = BigEndian16(gasp, 2);
  for (int i = 0; i < ranges && 4 + 4 * i + 4 <= gasp.size(); ++i) {
    if (pixelSize <= BigEndian16(gasp, 4 + 4 * i)) return (BigEndian16(gasp, 6 + 4 * i) & 0x0002) != 0;
  }
  return true;
}

QFont BaseFont(const TFont& font, int pixelSize) {
  QFont qfont(ToQString(font.Name));
  qfont.setPixelSize(pixelSize);
  qfont.setWeight(font.Bold ? QFont::Bold : QFont::Normal);
  // Raster text is fully hinted and not kerned, so advances are whole pixels
  // as the classic text-out call produces them.
  qfont.setHintingPreference(QFont::PreferFullHinting);
  qfont.setKerning(false);
  return qfont;
}

// A negative height is the em size; a positive one the whole cell, which the
// classic raster APIs turn into an em size by the font's Windows metrics.
int PixelSizeOf(const TFont& font) {
  if (font.Height < 0) return -font.Height;
  if (font.Height == 0) return -DefaultFont().Height;
  const std::optional<WinMetrics> metrics = WinMetricsOf(BaseFont(font, font.Height));
  if (!metrics || metrics->WinAscent + metrics->WinDescent == 0) return font.Height;
  return std::max(1, ScaleRounded(font.Height, metrics->UnitsPerEm,
                                  metrics->WinAscent + metrics->WinDescent));
}

}  // namespace

void RegisterBundledFonts() {
  // The font database belongs to the GUI application; without one there is
  // nothing to register with yet, so a later call tries again.
  if (bundledFontsRegistered || !qGuiApp) return;
  bundledFontsRegistered = true;
  for (const char* path : BundledFonts) {
    QFile file(QString::fromUtf8(path));
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QByteArray data = file.readAll();
    RememberBundledFace(QFontDatabase::addApplicationFontFromData(data), data);
  }
}

QFont ToQFont(const TFont& font) {
  RegisterBundledFonts();
  const int pixelSize = PixelSizeOf(font);
  QFont qfont = BaseFont(font, pixelSize);
  const std::optional<WinMetrics> metrics = WinMetricsOf(qfont);
  const bool smooth = metrics ? GaspAsksForSmoothing(metrics->Gasp, pixelSize) : true;
  qfont.setStyleStrategy(smooth ? QFont::NoSubpixelAntialias : QFont::NoAntialias);
  return qfont;
}

TextCellMetrics MeasureTextCell(const TFont& font) {
  const QFont qfont = ToQFont(font);
  if (const std::optional<WinMetrics> metrics = WinMetricsOf(qfont)) {
    const int pixelSize = qfont.pixelSize();
    return {ScaleRounded(metrics->WinAscent, pixelSize, metrics->UnitsPerEm),
            ScaleRounded(metrics->WinDescent, pixelSize, metrics->UnitsPerEm)};
  }
  const QFontMetrics fallback(qfont);
  return {fallback.ascent(), fallback.descent()};
}

int TextWidth(const TFont& font, const String& text) {
  return QFontMetrics(ToQFont(font)).horizontalAdvance(ToQString(text));
}

void PaintTextCell(QPainter& painter, int x, int y, const String& text, const TFont& font,
                   TColor brush) {
  const QFont qfont = ToQFont(font);
  const QString qtext = ToQString(text);
  const TextCellMetrics cell = MeasureTextCell(font);
  const int width = QFontMetrics(qfont).horizontalAdvance(qtext);
  painter.fillRect(QRect(x, y, width, cell.Height()), ToQColor(brush));
  painter.setFont(qfont);
  painter.setPen(ToQColor(font.Color));
  painter.drawText(QPoint(x, y + cell.Ascent), qtext);
}

QString ToQString(const String& text) {
  return QString(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
}

String FromQString(const QString& text) {
  return String(reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size()));
}

String DefaultFaceName() {
  RegisterBundledFonts();
  // Tahoma is the face the program was designed with; where no Tahoma is
  // known, the desktop's own user-interface face stands in for it.
  const bool haveTahoma = !qGuiApp || QFontDatabase::families().contains(QStringLiteral("Tahoma"));
  return haveTahoma ? String(u"Tahoma") : FromQString(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
}

int ScreenPixelsPerInch() {
  const QScreen* screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
  return screen ? int(std::lround(screen->logicalDotsPerInchY())) : 96;
}

int TextCellHeight(const TFont& font) { return MeasureTextCell(font).Height(); }
