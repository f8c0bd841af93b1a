#include <gtest/gtest.h>

#include "LinePixels.h"
#include "TestDriver.h"
#include "TestForm.h"

namespace {

constexpr TColor Red = RGBColor(255, 0, 0);

// The canvas draws a red "W" in a cell of the form's colour; these count
// what of it the screen shows in an area.
class FormCanvas : public testing::Test {
 protected:
  void SetUp() override {
    ShowAndActivate(form);
    form.Canvas().Font.Color = Red;
  }

  void Draw(int x, int y) {
    form.Canvas().TextOut(x, y, u"W");
    ProcessEvents();
  }

  int RedPixels(int left, int top, int width, int height) {
    return ReadScreen(form, left, top, width, height).Count(Red);
  }
  int RedPixelsInCell(int x, int y) { return RedPixels(x, y, 12, 13); }

  // Lets a repaint that was asked for reach the screen.
  void Settle() {
    ProcessEvents();
    RunFor(50);
  }

  TTestForm form;
};

}  // namespace

TEST_F(FormCanvas, StartsWithFormFontAndColour) {
  TTestForm fresh;
  EXPECT_EQ(fresh.Canvas().Font, fresh.Font());
  EXPECT_EQ(fresh.Canvas().Brush.Color, clBtnFace);
}

// Text shows at once on an opaque cell of the brush colour; reading the
// surface back, or reading a pixel, wipes nothing.
TEST_F(FormCanvas, TextAppearsOnAnOpaqueCell) {
  Draw(300, 200);
  EXPECT_GT(RedPixelsInCell(300, 200), 5);
  EXPECT_EQ(RedPixels(0, 0, 400, 300), RedPixelsInCell(300, 200));
  const TScreenArea cell = ReadScreen(form, 300, 200, 12, 13);
  EXPECT_EQ(cell.Count(Red) + cell.Count(clBtnFace), 12 * 13) << "the cell shows only text and background";
  bool sawRed = false;
  for (int x = 300; x < 312; ++x) sawRed |= form.Canvas().Pixel(x, 206) == Red;
  EXPECT_TRUE(sawRed);
  Settle();
  EXPECT_GT(RedPixelsInCell(300, 200), 5);
}

// A new caption repaints the label's area, and a repaint of the whole
// window repaints all: what the canvas drew there is gone. The caption the
// label has already changes nothing.
TEST_F(FormCanvas, EveryOtherRepaintWipesWhatWasDrawn) {
  Draw(30, 200);   // on the label
  Draw(300, 200);  // beside everything
  ASSERT_GT(RedPixelsInCell(30, 200), 5);
  form.Label1.SetCaption(form.Label1.Caption());
  Settle();
  EXPECT_GT(RedPixelsInCell(30, 200), 5) << "the same caption repainted the label";
  form.Label1.SetCaption(u"1");
  Settle();
  EXPECT_EQ(RedPixelsInCell(30, 200), 0);
  EXPECT_GT(RedPixelsInCell(300, 200), 5);
  RepaintWindow(form);
  Settle();
  EXPECT_EQ(RedPixelsInCell(300, 200), 0);
}

// Drawing on the chart's raster repaints the image's area only.
TEST_F(FormCanvas, ImageChangeWipesOnlyTheImageArea) {
  Draw(150, 180);  // on the image
  Draw(300, 200);
  form.Image1.Canvas().MoveTo(0, 0);
  form.Image1.Canvas().LineTo(10, 0);
  Settle();
  EXPECT_EQ(RedPixelsInCell(150, 180), 0);
  EXPECT_GT(RedPixelsInCell(300, 200), 5);
  EXPECT_EQ(form.Canvas().Pixel(125, 150), clBlack);
}

// The memos, the button and the check box are cut out of the surface: a
// cell drawn across the label's bottom and the check box's top shows only
// above the check box, and one across a memo's lower edge only below it.
TEST_F(FormCanvas, NothingLandsOnWindowedControls) {
  Draw(250, 20);
  Draw(20, 20);
  Draw(30, 255);
  form.Canvas().TextOut(250, 135, u"WWWWWWWW");  // across Memo2's lower edge at 140
  Settle();
  EXPECT_EQ(RedPixels(240, 8, 150, 60), 0) << "Memo1";
  EXPECT_EQ(RedPixels(240, 80, 150, 60), 0) << "Memo2";
  EXPECT_EQ(RedPixels(8, 8, 100, 40), 0) << "Button1";
  EXPECT_EQ(RedPixels(8, 260, 150, 17), 0) << "CheckBox1";
  EXPECT_GT(RedPixels(30, 255, 12, 5), 0);
  EXPECT_GT(RedPixels(250, 140, 100, 8), 0);
}

// Shrinking the window repaints nothing, and enlarging it repaints only what
// it uncovers, so a drawing inside the old area stays.
TEST_F(FormCanvas, ResizingKeepsWhatItDoesNotUncover) {
  Draw(300, 200);
  form.SetWidth(350);
  form.SetHeight(250);
  Settle();
  EXPECT_GT(RedPixelsInCell(300, 200), 5);
  form.SetWidth(400);
  form.SetHeight(300);
  Settle();
  EXPECT_GT(RedPixelsInCell(300, 200), 5);
}

// A hidden window shows nothing, so nothing drawn on it turns up later.
// Sloped lines on the form's surface take the pixels of the shared line
// rule, which GDI's are held to: each from the middle of a cell of its own,
// in every octant, with steps that tie halfway between two pixels.
TEST_F(FormCanvas, LinesTakeTheSharedLinePixels) {
  const int left = 124, top = 60, width = 84, height = 28;  // clear of every control and the label
  struct End {
    int dx, dy;
  };
  const End ends[] = {{4, 2},  {4, -2}, {-4, 2}, {-4, -2}, {2, 4},  {2, -4},
                      {-2, 4}, {-2, -4}, {2, 1},  {1, 2},   {-6, 3}, {3, -6}};
  std::vector<bool> expected(std::size_t(width * height), false);
  form.Canvas().Pen.Color = Red;
  for (int i = 0; i < int(std::size(ends)); ++i) {
    const int x = left + 14 * (i % 6) + 7, y = top + 14 * (i / 6) + 7;
    form.Canvas().MoveTo(x, y);
    form.Canvas().LineTo(x + ends[i].dx, y + ends[i].dy);
    for (const TLinePixel& pixel : LinePixels(x, y, x + ends[i].dx, y + ends[i].dy, 400, 300))
      expected[std::size_t((pixel.Y - top) * width + (pixel.X - left))] = true;
  }
  Settle();
  const TScreenArea shown = ReadScreen(form, left, top, width, height);
  int wrong = 0;
  for (int y = top; y < top + height; ++y)
    for (int x = left; x < left + width; ++x)
      if ((shown.At(x, y) == Red) != expected[std::size_t((y - top) * width + (x - left))] && ++wrong <= 10)
        ADD_FAILURE() << "pixel (" << x << ", " << y << ")";
  EXPECT_EQ(wrong, 0);
}

TEST(FormCanvasHidden, DrawingBeforeShowIsNotKept) {
  TTestForm form;
  form.Canvas().Font.Color = Red;
  form.Canvas().TextOut(300, 200, u"W");
  ShowAndActivate(form);
  RunFor(50);
  EXPECT_EQ(ReadScreen(form, 300, 200, 12, 13).Count(Red), 0);
}
