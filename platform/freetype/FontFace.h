#pragma once

// A TrueType or OpenType face as FreeType reads it: the design values that
// the classic raster APIs measure and draw text by. The Qt backend draws
// with Qt and measures with these; which file holds a face is found
// elsewhere (fontconfig/FaceFile.h).

#include <memory>
#include <string>

struct TFaceMetrics {
  int UnitsPerEm = 0;
  // usWinAscent and usWinDescent of the OS/2 table: a text cell's height.
  int WinAscent = 0;
  int WinDescent = 0;
  // usWeightClass of the OS/2 table: 400 regular, 700 bold.
  int WeightClass = 0;
};

class TFontFace {
 public:
  // A face from font file data, kept for the face's life; nothing when the
  // data is no face FreeType reads or lacks the OS/2 or head table.
  static std::shared_ptr<const TFontFace> FromData(std::string data);
  // The face at that index of a font file; nothing when the file cannot be
  // read as such a face or lacks the OS/2 or head table.
  static std::shared_ptr<const TFontFace> FromFile(const std::string& path, int index);

  ~TFontFace();
  TFontFace(const TFontFace&) = delete;
  TFontFace& operator=(const TFontFace&) = delete;

  const TFaceMetrics& Metrics() const { return metrics_; }
  // Whether the face's gasp table asks for grey-scale smoothing at this size;
  // the classic raster APIs follow it, which keeps small text aliased.
  // Without a table, smoothing is on.
  bool SmoothAt(int pixelsPerEm) const;

 private:
  struct Face;
  TFontFace(std::unique_ptr<Face> face, TFaceMetrics metrics);
  static std::shared_ptr<const TFontFace> Opened(std::unique_ptr<Face> face);

  std::unique_ptr<Face> face_;
  TFaceMetrics metrics_;
};
