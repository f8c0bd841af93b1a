#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include "LinePixels.h"
#include "TestFormQt.h"
#include "qt/ColorQt.h"

namespace {

constexpr TColor Red = RGBColor(255, 0, 0);

// The canvas draws a red "W" in a cell of the form's colour; these count
// what of it the screen shows in an area.
class FormCanvasQt : public testing::Test {
 protected:
  void SetUp() override {
    ShowAndActivate(form);
    form.Canvas().Font.Color = Red;
  }

  void Draw(int x, int y) {
    form.Canvas().TextOut(x, y, u"W");
    QCoreApplication::processEvents();
  }

  int RedPixels(const QRect& area) const {
    const QImage shown = NativeWidget(const_cast<TTestForm&>(form))->grab(area).toImage();
    int count = 0;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x) count += shown.pixel(x, y) == qRgb(255, 0, 0);
    return count;
  }

  // Lets a repaint that was asked for reach the screen.
  void Settle() {
    QCoreApplication::processEvents();
    QTest::qWait(50);
  }

  QRect Cell(int x, int y) const { return QRect(x, y, 12, 13); }

  TTestForm form;
};

}  // namespace

TEST_F(FormCanvasQt, StartsWithFormFontAndColour) {
  TTestForm fresh;
  EXPECT_EQ(fresh.Canvas().Font, fresh.Font());
  EXPECT_EQ(fresh.Canvas().Brush.Color, clBtnFace);
}

// Text shows at once on an opaque cell of the brush colour; reading the
// surface back, or reading a pixel, wipes nothing.
TEST_F(FormCanvasQt, TextAppearsOnAnOpaqueCell) {
  Draw(300, 200);
  EXPECT_GT(RedPixels(Cell(300, 200)), 5);
  EXPECT_EQ(RedPixels(QRect(0, 0, 400, 300)), RedPixels(Cell(300, 200)));
  const QImage cell = NativeWidget(form)->grab(Cell(300, 200)).toImage();
  const QRgb face = ToQColor(clBtnFace).rgb();
  int other = 0;
  for (int y = 0; y < cell.height(); ++y)
    for (int x = 0; x < cell.width(); ++x)
      other += cell.pixel(x, y) != face && cell.pixel(x, y) != qRgb(255, 0, 0);
  EXPECT_EQ(other, 0) << "the cell shows only text and background";
  bool sawRed = false;
  for (int x = 300; x < 312; ++x) sawRed |= form.Canvas().Pixel(x, 206) == Red;
  EXPECT_TRUE(sawRed);
  Settle();
  EXPECT_GT(RedPixels(Cell(300, 200)), 5);
}

// A new caption repaints the label's area, and a repaint for the window
// system repaints all: what the canvas drew there is gone.
TEST_F(FormCanvasQt, EveryOtherRepaintWipesWhatWasDrawn) {
  Draw(30, 200);   // on the label
  Draw(300, 200);  // beside everything
  ASSERT_GT(RedPixels(Cell(30, 200)), 5);
  form.Label1.SetCaption(u"1");
  Settle();
  EXPECT_EQ(RedPixels(Cell(30, 200)), 0);
  EXPECT_GT(RedPixels(Cell(300, 200)), 5);
  NativeWidget(form)->update();
  Settle();
  EXPECT_EQ(RedPixels(Cell(300, 200)), 0);
}

// Drawing on the chart's raster repaints the image's area only.
TEST_F(FormCanvasQt, ImageChangeWipesOnlyTheImageArea) {
  Draw(150, 180);  // on the image
  Draw(300, 200);
  form.Image1.Canvas().MoveTo(0, 0);
  form.Image1.Canvas().LineTo(10, 0);
  Settle();
  EXPECT_EQ(RedPixels(Cell(150, 180)), 0);
  EXPECT_GT(RedPixels(Cell(300, 200)), 5);
  EXPECT_EQ(form.Canvas().Pixel(125, 150), clBlack);
}

// The memos, the button and the check box are cut out of the surface: a
// cell drawn across the label's bottom and the check box's top shows only
// above the check box.
TEST_F(FormCanvasQt, NothingLandsOnWindowedControls) {
  const QRect memo(240, 8, 150, 60), button(8, 8, 100, 40), checkBox(8, 260, 150, 17);
  Draw(250, 20);
  Draw(20, 20);
  Draw(30, 255);
  Settle();
  EXPECT_EQ(RedPixels(memo), 0);
  EXPECT_EQ(RedPixels(button), 0);
  EXPECT_EQ(RedPixels(checkBox), 0);
  EXPECT_GT(RedPixels(QRect(30, 255, 12, 5)), 0);
}

// Shrinking the window repaints nothing, and enlarging it repaints only what
// it uncovers, so a drawing inside the old area stays.
TEST_F(FormCanvasQt, ResizingKeepsWhatItDoesNotUncover) {
  Draw(300, 200);
  form.SetWidth(350);
  form.SetHeight(250);
  Settle();
  EXPECT_GT(RedPixels(Cell(300, 200)), 5);
  form.SetWidth(400);
  form.SetHeight(300);
  Settle();
  EXPECT_GT(RedPixels(Cell(300, 200)), 5);
}

// Sloped lines on the form's surface take the pixels of the shared line
// rule, which GDI's are held to: each from the middle of a cell of its own,
// in every octant, with steps that tie halfway between two pixels.
TEST_F(FormCanvasQt, LinesTakeTheSharedLinePixels) {
  const QRect area(124, 60, 84, 28);  // clear of every control and the label
  const QPoint ends[] = {{4, 2},  {4, -2}, {-4, 2}, {-4, -2}, {2, 4},  {2, -4},
                         {-2, 4}, {-2, -4}, {2, 1},  {1, 2},   {-6, 3}, {3, -6}};
  QImage expected(area.size(), QImage::Format_RGB32);
  expected.fill(Qt::white);
  form.Canvas().Pen.Color = Red;
  for (int i = 0; i < int(std::size(ends)); ++i) {
    const int x = area.left() + 14 * (i % 6) + 7, y = area.top() + 14 * (i / 6) + 7;
    form.Canvas().MoveTo(x, y);
    form.Canvas().LineTo(x + ends[i].x(), y + ends[i].y());
    for (const TLinePixel& pixel : LinePixels(x, y, x + ends[i].x(), y + ends[i].y(), 400, 300))
      expected.setPixel(pixel.X - area.left(), pixel.Y - area.top(), qRgb(255, 0, 0));
  }
  Settle();
  const QImage shown = NativeWidget(form)->grab(area).toImage();
  int wrong = 0;
  for (int y = 0; y < area.height(); ++y)
    for (int x = 0; x < area.width(); ++x)
      if ((shown.pixel(x, y) == qRgb(255, 0, 0)) != (expected.pixel(x, y) == qRgb(255, 0, 0)) && ++wrong <= 10)
        ADD_FAILURE() << "pixel (" << area.left() + x << ", " << area.top() + y << ")";
  EXPECT_EQ(wrong, 0);
}

// A hidden window shows nothing, so nothing drawn on it turns up later.
TEST(FormCanvasHiddenQt, DrawingBeforeShowIsNotKept) {
  TTestForm form;
  form.Canvas().Font.Color = Red;
  form.Canvas().TextOut(300, 200, u"W");
  ShowAndActivate(form);
  QTest::qWait(50);
  const QImage shown = NativeWidget(form)->grab(QRect(300, 200, 12, 13)).toImage();
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) ASSERT_NE(shown.pixel(x, y), qRgb(255, 0, 0));
}
