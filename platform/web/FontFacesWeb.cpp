#include "FontFacesWeb.h"

namespace {

// The values of the files that the site folder carries (the build copies
// them): fonts-wine's tahoma.ttf, which ServedFace.py writes with these
// values kept and its other line metrics made the same, and
// fonts-liberation2's LiberationMono-Regular.ttf served under the name
// "Courier New", for which it stands in. tests/web checks them against the
// served files.
constexpr TServedFace ServedFaces[] = {
    {u"Tahoma", 2048, 2049, 423},
    {u"Courier New", 2048, 1705, 615},
};

}  // namespace

const TServedFace* ServedFace(const String& name) {
  for (const TServedFace& face : ServedFaces)
    if (name == face.Name) return &face;
  return nullptr;
}
