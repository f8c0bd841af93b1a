/*
 * Opens font faces through one shared FreeType library and keeps the design values needed for
 * measuring. FromData and FromFile each load a face, then hand it to Opened, which reads the
 * tables and refuses a face without them.
 */
#include "FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GASP_H
#include FT_TRUETYPE_TABLES_H

namespace {

// One FreeType library for the process; faces are only ever read from the
// user-interface thread.
FT_Library Library() {
  static FT_Library library = [] {
    FT_Library made = nullptr;
    return FT_Init_FreeType(&made) == 0 ? made : nullptr;
  }();
  return library;
}

}  // namespace

// The FreeType face, with the data it reads from when it came from memory.
struct TFontFace::Face {
  // This body runs before the members are destroyed, so the face is closed while its bytes still
  // exist.
  ~Face() {
    if (face) FT_Done_Face(face);
  }
  std::string data;
  FT_Face face = nullptr;
};

TFontFace::TFontFace(std::unique_ptr<Face> face, TFaceMetrics metrics)
    : face_(std::move(face)), metrics_(metrics) {}

TFontFace::~TFontFace() = default;

std::shared_ptr<const TFontFace> TFontFace::Opened(std::unique_ptr<Face> face) {
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face->face, FT_SFNT_OS2));
  const auto* head = static_cast<const TT_Header*>(FT_Get_Sfnt_Table(face->face, FT_SFNT_HEAD));
  // A zero em size is refused too, since it serves as a divisor when metrics are scaled.
  if (!os2 || !head || head->Units_Per_EM == 0) return nullptr;
  const TFaceMetrics metrics{head->Units_Per_EM, os2->usWinAscent, os2->usWinDescent, os2->usWeightClass};
  return std::shared_ptr<const TFontFace>(new TFontFace(std::move(face), metrics));
}

std::shared_ptr<const TFontFace> TFontFace::FromData(std::string data) {
  if (!Library()) return nullptr;
  auto face = std::make_unique<Face>();
  // FreeType does not copy the bytes, so they must reach their final place in the heap-allocated
  // Face before it is opened.
  face->data = std::move(data);
  if (FT_New_Memory_Face(Library(), reinterpret_cast<const FT_Byte*>(face->data.data()),
                         FT_Long(face->data.size()), 0, &face->face) != 0) {
    face->face = nullptr;
    return nullptr;
  }
  return Opened(std::move(face));
}

std::shared_ptr<const TFontFace> TFontFace::FromFile(const std::string& path, int index) {
  if (!Library()) return nullptr;
  auto face = std::make_unique<Face>();
  if (FT_New_Face(Library(), path.c_str(), index, &face->face) != 0) {
    face->face = nullptr;
    return nullptr;
  }
  return Opened(std::move(face));
}

bool TFontFace::SmoothAt(int pixelsPerEm) const {
  const FT_Int flags = FT_Get_Gasp(face_->face, FT_UInt(pixelsPerEm));
  // The no-table value is -1, with every bit set, so it is compared whole before the grey bit is
  // tested.
  return flags == FT_GASP_NO_TABLE || (flags & FT_GASP_DO_GRAY) != 0;
}
