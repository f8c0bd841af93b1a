/*
 * Checks the off-screen drawing surface pixel by pixel: when it comes into being, which calls it
 * reports, and what lines, rectangles and text leave on it. Tests draw through the canvas and read
 * back with Pixel, while the driver gives the image's size, format and state. SmallSurface turns
 * its image into rows of characters, which the Lines and Rectangles cases compare with pictures
 * typed by hand. TextCell paints its surface green first to find the edges of the text's
 * background, and the tests with exact Tahoma shapes are skipped where that font is missing.
 */
#include "Backend.h"
#include "qt/BitmapCanvasQt.h"

#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <string>
#include <vector>

#include "qt/FontQt.h"

namespace {

constexpr TColor Red = RGBColor(0xFF, 0, 0);
constexpr TColor Blue = RGBColor(0, 0, 0xFF);

// A small surface with a red pen and a blue brush, read back as rows of
// characters: '.' white, '#' pen, 'o' brush, '?' anything else.
class SmallSurface : public testing::Test {
 protected:
  // The callback holds a pointer to this fixture and counts the reported drawing calls. The
  // surface is a member, so it does not outlive the counter by more than the fixture's own
  // destruction.
  SmallSurface() : surface_(MakeBitmapCanvas(8, 6, [this] { ++changes_; })) {
    Canvas().Pen.Color = Red;
    Canvas().Brush.Color = Blue;
  }

  TCanvas& Canvas() { return *surface_.Canvas; }
  const TBitmapCanvasDriver& Driver() const { return *surface_.Driver; }

  // Takes its size from the image, not from the 8 by 6 asked for, so a surface resized before
  // creation gives a picture of its real size.
  std::vector<std::string> Picture() const {
    std::vector<std::string> rows;
    for (int y = 0; y < Driver().Image().height(); ++y) {
      std::string row;
      for (int x = 0; x < Driver().Image().width(); ++x) {
        const TColor c = surface_.Canvas->Pixel(x, y);
        // No expected picture contains '?', so a blended or otherwise unexpected colour always
        // fails the comparison.
        row += c == clWhite ? '.' : c == Red ? '#' : c == Blue ? 'o' : '?';
      }
      rows.push_back(row);
    }
    return rows;
  }

  BitmapCanvasQt surface_;
  int changes_ = 0;
};

TEST_F(SmallSurface, DoesNotExistUntilTheFirstDrawingCall) {
  // Moving the pen paints nothing, so it neither creates the image nor reports a change, and Pixel
  // answers white without an image.
  Canvas().MoveTo(3, 3);
  EXPECT_FALSE(Driver().Created());
  EXPECT_EQ(Canvas().Pixel(3, 3), clWhite);
  EXPECT_EQ(changes_, 0);

  // Even a rectangle without area is a drawing call: it makes the surface.
  Canvas().Rectangle(2, 1, 2, 5);
  // Must be an ASSERT, because the checks below read the image.
  ASSERT_TRUE(Driver().Created());
  EXPECT_EQ(Driver().Image().size(), QSize(8, 6));
  EXPECT_EQ(Driver().Image().format(), QImage::Format_RGB32);
  EXPECT_EQ(Picture(), std::vector<std::string>(6, "........"));
  EXPECT_EQ(changes_, 1);
}

TEST_F(SmallSurface, ReportsEveryDrawingCall) {
  Canvas().LineTo(4, 0);
  Canvas().Rectangle(1, 1, 3, 3);
  Canvas().TextOut(0, 0, u"");
  Canvas().MoveTo(5, 5);
  Canvas().LineTo(5, 5);
  // The four are the two LineTo calls, the Rectangle and the TextOut. A line of no length and an
  // empty text count although they paint nothing; MoveTo does not count.
  EXPECT_EQ(changes_, 4);
}

TEST_F(SmallSurface, SizeSetBeforeCreationIsUsedAndLaterIgnored) {
  surface_.Driver->SetSize(3, 2);
  // Creates the image at 3 by 2, so the size set next comes too late. The line runs from the pen's
  // starting place at (0,0) and leaves out (1,0), which gives the single pixel in the picture.
  Canvas().LineTo(1, 0);
  surface_.Driver->SetSize(10, 10);
  EXPECT_EQ(Driver().Image().size(), QSize(3, 2));
  EXPECT_EQ(Picture(), (std::vector<std::string>{"#..", "..."}));
}

TEST_F(SmallSurface, PixelsOutsideTheSurfaceReadWhite) {
  // Covers the whole surface, so that white at the outside points cannot be confused with
  // unpainted pixels. The last pixel, (7,5), belongs to the red outline.
  Canvas().Rectangle(0, 0, 8, 6);
  EXPECT_EQ(Canvas().Pixel(-1, 0), clWhite);
  EXPECT_EQ(Canvas().Pixel(8, 0), clWhite);
  EXPECT_EQ(Canvas().Pixel(0, 6), clWhite);
  EXPECT_EQ(Canvas().Pixel(7, 5), Red);
}

struct LineCase {
  const char* name;
  int x0, y0, x1, y1;
  std::vector<std::string> picture;
};

// GoogleTest finds this by argument type and prints the case's name in a failure instead of the
// bytes of the struct.
void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }

class Lines : public SmallSurface, public testing::WithParamInterface<LineCase> {};

TEST_P(Lines, LeaveOutTheEndPointAndClipAtTheEdges) {
  const LineCase& line = GetParam();
  // From (1,2) to (5,2) the line paints columns 1 to 4, and drawn the other way columns 5 to 2.
  // The start is painted and the end is not, so the direction matters.
  Canvas().MoveTo(line.x0, line.y0);
  Canvas().LineTo(line.x1, line.y1);
  EXPECT_EQ(Picture(), line.picture);
  // The pen ends at the given point even when that lies off the surface or nothing was painted, so
  // the next LineTo continues from there.
  EXPECT_EQ(Canvas().PenX(), line.x1);
  EXPECT_EQ(Canvas().PenY(), line.y1);
}

// Ties are traced from the exact position at each step: from (0,0) to (4,2) the heights are 0,
// 0.5, 1 and 1.5, which give rows 0, 0, 1 and 1. Clipping must not shift the remaining pixels, so
// the diagonal from (-2,-2) still passes through (0,0), (1,1) and (2,2). The lambda makes the case
// name part of the test name, so names must be unique and contain no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    BitmapCanvas, Lines,
    testing::Values(
        LineCase{"RightwardsEndsBeforeX1", 1, 2, 5, 2,
                 {"........", "........", ".####...", "........", "........", "........"}},
        LineCase{"LeftwardsEndsAfterX1", 5, 2, 1, 2,
                 {"........", "........", "..####..", "........", "........", "........"}},
        LineCase{"DownwardsEndsAboveY1", 3, 0, 3, 4,
                 {"...#....", "...#....", "...#....", "...#....", "........", "........"}},
        LineCase{"UpwardsEndsBelowY1", 3, 5, 3, 1,
                 {"........", "........", "...#....", "...#....", "...#....", "...#...."}},
        LineCase{"Diagonal", 0, 0, 4, 4,
                 {"#.......", ".#......", "..#.....", "...#....", "........", "........"}},
        // A step halfway between two pixels takes the upper or left one.
        LineCase{"ShallowSlopeDownwardsTiesGoUp", 0, 0, 4, 2,
                 {"##......", "..##....", "........", "........", "........", "........"}},
        LineCase{"ShallowSlopeUpwardsTiesGoUp", 0, 4, 4, 2,
                 {"........", "........", "...#....", ".##.....", "#.......", "........"}},
        LineCase{"SteepSlopeLeftwardsTiesGoLeft", 4, 0, 2, 4,
                 {"....#...", "...#....", "...#....", "..#.....", "........", "........"}},
        LineCase{"SteepSlope", 6, 0, 5, 5,
                 {"......#.", "......#.", "......#.", ".....#..", ".....#..", "........"}},
        LineCase{"ZeroLengthPaintsNothing", 3, 3, 3, 3,
                 {"........", "........", "........", "........", "........", "........"}},
        LineCase{"CrossingTheSurfaceIsCut", -100, 3, 100, 3,
                 {"........", "........", "........", "########", "........", "........"}},
        LineCase{"DiagonalEnteringFromAboveLeft", -2, -2, 3, 3,
                 {"#.......", ".#......", "..#.....", "........", "........", "........"}},
        LineCase{"EntirelyOutsidePaintsNothing", -5, -1, 20, -1,
                 {"........", "........", "........", "........", "........", "........"}},
        LineCase{"FarBeyondTheSurfaceStillCut", -1000000, 1, 1000000, 1,
                 {"........", "########", "........", "........", "........", "........"}}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

struct RectangleCase {
  const char* name;
  // Two opposite corners in either order. The larger coordinate on each axis is exclusive.
  int x1, y1, x2, y2;
  std::vector<std::string> picture;
};

void PrintTo(const RectangleCase& c, std::ostream* out) { *out << c.name; }

class Rectangles : public SmallSurface, public testing::WithParamInterface<RectangleCase> {};

TEST_P(Rectangles, OutlineTheHalfOpenAreaAndFillItsInside) {
  const RectangleCase& rect = GetParam();
  // For (1,1) to (6,5) the area is columns 1 to 5 and rows 1 to 4: a ring of pen colour around 3
  // by 2 pixels of brush. Swapped corners must give the same picture.
  Canvas().Rectangle(rect.x1, rect.y1, rect.x2, rect.y2);
  EXPECT_EQ(Picture(), rect.picture);
}

// Clipping cuts the outline together with the area and does not draw a new one at the surface's
// edge. With (-1,-1) to (9,7) the ring lies on columns -1 and 8 and rows -1 and 6, all outside, so
// only brush colour is seen. A width of one or two pixels leaves no room for an inside.
INSTANTIATE_TEST_SUITE_P(
    BitmapCanvas, Rectangles,
    testing::Values(
        RectangleCase{"CoversLeftToRightMinusOne", 1, 1, 6, 5,
                      {"........", ".#####..", ".#ooo#..", ".#ooo#..", ".#####..", "........"}},
        RectangleCase{"LowerCornerFirst", 1, 5, 6, 1,
                      {"........", ".#####..", ".#ooo#..", ".#ooo#..", ".#####..", "........"}},
        RectangleCase{"RightCornerFirst", 6, 1, 1, 5,
                      {"........", ".#####..", ".#ooo#..", ".#ooo#..", ".#####..", "........"}},
        RectangleCase{"TwoByTwoIsAllOutline", 2, 2, 4, 4,
                      {"........", "........", "..##....", "..##....", "........", "........"}},
        RectangleCase{"OnePixelWide", 2, 1, 3, 4,
                      {"........", "..#.....", "..#.....", "..#.....", "........", "........"}},
        RectangleCase{"ZeroWidthPaintsNothing", 3, 0, 3, 6,
                      {"........", "........", "........", "........", "........", "........"}},
        RectangleCase{"ZeroHeightPaintsNothing", 0, 2, 8, 2,
                      {"........", "........", "........", "........", "........", "........"}},
        RectangleCase{"CutAtTheTopLeft", -3, -3, 4, 3,
                      {"ooo#....", "ooo#....", "####....", "........", "........", "........"}},
        RectangleCase{"CutAtTheBottomRight", 5, 3, 12, 9,
                      {"........", "........", "........", ".....###", ".....#oo", ".....#oo"}},
        RectangleCase{"LargerThanTheSurface", -1, -1, 9, 7,
                      {"oooooooo", "oooooooo", "oooooooo", "oooooooo", "oooooooo", "oooooooo"}},
        RectangleCase{"EntirelyAboveTheSurface", 2, -10, 5, 0,
                      {"........", "........", "........", "........", "........", "........"}}),
    [](const testing::TestParamInfo<RectangleCase>& info) { return std::string(info.param.name); });

TEST_F(SmallSurface, PensAndBrushesInSystemColoursUseTheirCurrentValue) {
  Canvas().Pen.Color = clWindowText;
  Canvas().Brush.Color = clWindow;
  Canvas().Rectangle(0, 0, 3, 3);
  // Compared with ColorToRGB and not with a fixed colour, since the value of a system colour is
  // not fixed. In a 3 by 3 rectangle (0,0) is outline and (1,1) is the only inside pixel.
  EXPECT_EQ(Canvas().Pixel(0, 0), ColorToRGB(clWindowText));
  EXPECT_EQ(Canvas().Pixel(1, 1), ColorToRGB(clWindow));
}

bool TahomaInstalled() { return QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf")); }

// Text on a surface painted green first, so that the opaque cell shows.
class TextCell : public testing::Test {
 protected:
  static constexpr TColor Green = RGBColor(0, 0x80, 0);

  // Pen and brush are both green for the fill, so that no outline of another colour remains. The
  // brush then turns white and the font red, which lets a test tell background, cell and glyph
  // apart.
  TextCell() : surface_(MakeBitmapCanvas(80, 30)) {
    TCanvas& canvas = *surface_.Canvas;
    canvas.Pen.Color = Green;
    canvas.Brush.Color = Green;
    canvas.Rectangle(0, 0, 80, 30);
    canvas.Brush.Color = clWhite;
    canvas.Font.Color = Red;
  }

  TCanvas& Canvas() { return *surface_.Canvas; }

  BitmapCanvasQt surface_;
};

TEST_F(TextCell, IsFilledWithTheBrushAndHoldsOnlyTheCell) {
  Canvas().TextOut(5, 4, u"0123456789");
  // Measured with the canvas's own font, so the test holds for whatever font is installed. The
  // cell then spans columns 5 to 4 + width and rows 4 to 3 + height.
  const int width = TextWidth(Canvas().Font, u"0123456789");
  const int height = TextCellHeight(Canvas().Font);
  ASSERT_GT(width, 0);
  int textPixels = 0;
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 80; ++x) {
      const bool inCell = x >= 5 && x < 5 + width && y >= 4 && y < 4 + height;
      const TColor pixel = Canvas().Pixel(x, y);
      if (!inCell) {
        EXPECT_EQ(pixel, Green) << "outside the cell at " << x << "," << y;
      } else {
        EXPECT_NE(pixel, Green) << "cell not opaque at " << x << "," << y;
        // Adds one for every pixel in the cell that is not white, so smoothed edges count as text
        // too.
        textPixels += pixel != clWhite;
      }
    }
  }
  // A loose lower bound: it proves that glyphs were drawn for the ten digits without depending on
  // their exact shapes.
  EXPECT_GT(textPixels, 20);
}

TEST_F(TextCell, SmallTahomaIsCrispAndSitsOnTheBaseline) {
  if (!TahomaInstalled()) GTEST_SKIP() << "Tahoma from fonts-wine is not installed";
  const int x = 5, y = 4;
  Canvas().TextOut(x, y, u"0");
  // The rows expected below hold only for a cell 13 pixels high, so the test stops here if the
  // font has other metrics.
  ASSERT_EQ(TextCellHeight(Canvas().Font), 13);
  // Start values beyond both ends of the surface: the first red pixel replaces them, and with no
  // red pixel at all the final checks fail.
  int top = 30, bottom = -1;
  for (int row = y; row < y + 13; ++row) {
    for (int column = x; column < x + TextWidth(Canvas().Font, u"0"); ++column) {
      const TColor pixel = Canvas().Pixel(column, row);
      // No grey edges: small Tahoma is drawn without smoothing.
      ASSERT_TRUE(pixel == Red || pixel == clWhite) << column << "," << row;
      if (pixel == Red) {
        top = std::min(top, row);
        bottom = std::max(bottom, row);
      }
    }
  }
  // The baseline lies one ascent (11) below the cell's top; a digit stands on
  // it and is 8 pixels tall at this size.
  EXPECT_EQ(bottom, y + 11 - 1);
  // With y = 4 the digit fills rows 7 to 14, which is eight rows, the last one directly above the
  // baseline at 15.
  EXPECT_EQ(top, y + 11 - 8);
}

// The button's caption, at its size and at twice it (a screen of twice the
// resolution): bold must come out with heavier strokes than regular. The
// bold file of fonts-wine has the regular outlines, and only its hinting
// thickens them at some sizes, so drawing from it fails this at the larger.
TEST_F(TextCell, BoldTahomaIsHeavierThanRegular) {
  if (!TahomaInstalled()) GTEST_SKIP() << "Tahoma from fonts-wine is not installed";
  // Draws the caption on a new surface at each call, so no ink carries over. Only pixels with a
  // green part below 128 count, which leaves out the faint pixels of smoothed edges.
  const auto inkOf = [](int height, bool bold) {
    BitmapCanvasQt surface = MakeBitmapCanvas(420, 45);
    surface.Canvas->Font.Height = height;
    surface.Canvas->Font.Bold = bold;
    surface.Canvas->TextOut(0, 0, u"Vygeneruj náhodné číslo");
    int ink = 0;
    for (int y = 0; y < 45; ++y) {
      for (int x = 0; x < 420; ++x) ink += GreenOf(surface.Canvas->Pixel(x, y)) < 128;
    }
    return ink;
  };
  for (const int height : {-16, -32}) {
    const int regular = inkOf(height, false);
    // Without this check a regular text that failed to draw would count as 0 and let almost any
    // bold result pass.
    EXPECT_GT(regular, 0) << height;
    // Bold must have more than a quarter more ink. Multiplying before the integer division keeps
    // the bound close: 401 pixels give 2005 / 4 = 501.
    EXPECT_GT(inkOf(height, true), regular * 5 / 4) << "at " << -height << " pixels per em";
  }
}

}  // namespace
