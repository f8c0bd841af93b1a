#include "FontFacesQt.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <map>
#include <optional>
#include <utility>

#include "fontconfig/FaceFile.h"
#include "freetype/FontFace.h"

namespace {

// Debian's fonts-wine installs Tahoma outside fontconfig's search path. Its
// tahomabd.ttf carries the regular face's outlines under the bold name, so
// only the regular face is registered: a bold request is then drawn from it
// emboldened, as Windows draws any face that has no bold file.
constexpr const char* BundledFonts[] = {"/usr/share/wine/fonts/tahoma.ttf"};

bool bundledFontsRegistered = false;

// Design values belong to a face, not to a size, so faces are kept by
// family and weight.
using TFaceKey = std::pair<QString, bool>;

std::map<TFaceKey, std::shared_ptr<const TFontFace>>& KnownFaces() {
  static std::map<TFaceKey, std::shared_ptr<const TFontFace>> known;
  return known;
}

// A bundled face is read from the data it is registered with. A regular
// face also serves bold requests: an emboldened face keeps the cell of the
// face it comes from.
void RememberBundledFace(int id, QByteArray data) {
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  if (families.isEmpty()) return;
  std::shared_ptr<const TFontFace> face = TFontFace::FromData(data.toStdString());
  if (!face) return;
  const bool bold = face->Metrics().WeightClass >= 700;
  KnownFaces().emplace(TFaceKey{families.front(), bold}, face);
  if (!bold) KnownFaces().emplace(TFaceKey{families.front(), true}, face);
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

std::shared_ptr<const TFontFace> FaceOf(const QFont& font) {
  // Before a GUI application exists the bundled faces are not known yet, so
  // nothing is looked up, lest another face be kept in their place.
  if (!qGuiApp) return nullptr;
  RegisterBundledFonts();
  const TFaceKey key{font.family(), font.weight() >= QFont::Bold};
  if (const auto found = KnownFaces().find(key); found != KnownFaces().end()) return found->second;
  const std::optional<TFaceFile> file = MatchedFaceFile(key.first.toStdString(), key.second);
  std::shared_ptr<const TFontFace> face = file ? TFontFace::FromFile(file->Path, file->Index) : nullptr;
  KnownFaces().emplace(key, face);
  return face;
}
