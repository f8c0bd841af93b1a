#include "FontFacesWeb.h"

namespace {

// The values of the faces that the site serves, which WebFaces.py reads from
// the whole files at build time: fonts-wine's tahoma.ttf as ServedFace.py
// writes it (these values kept, its other line metrics made the same), and
// fonts-liberation2's LiberationMono-Regular.ttf served under the name
// "Courier New", for which it stands in. Every subset the page fetches
// carries the same values.
constexpr TServedFace ServedFaces[] = {
#include "ServedFaces.inc"
};

}  // namespace

const TServedFace* ServedFace(const String& name) {
  for (const TServedFace& face : ServedFaces)
    if (name == face.Name) return &face;
  return nullptr;
}
