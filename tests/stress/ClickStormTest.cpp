#include <QCoreApplication>
#include <QImage>
#include <QWidget>
#include <array>

#include "BitmapCanvasQt.h"
#include "ChartDrawing.h"
#include "DigitChart.h"
#include "Form1Fixture.h"
#include "Image.h"
#include "NativeQt.h"
#include "ProcessFigures.h"
#include "ResidentMemory.h"

namespace {

constexpr int kPresses = 100000;
// The presses after which resident memory is the baseline of the storm.
constexpr int kWarmUpPresses = 1000;
// Early enough that the bars still differ in height on the chart.
constexpr int kEarlyCheckPresses = 300;
// How often the storm lets the event loop repaint and tick, in presses.
constexpr int kPressesPerLoopTurn = 50;

class ClickStormTest : public Form1Fixture {
 protected:
  // The chart as it must look for the current counts: a fresh raster with
  // the frame and each drawn digit's bar at its final height.
  QImage RebuiltChart() {
    BitmapCanvasQt fresh = MakeBitmapCanvas(form->Image1->Width(), form->Image1->Height());
    DrawChartFrame(*fresh.Canvas);
    const int lastDigit = DigitChart.LastDigit;
    for (int digit = 0; digit < 10; ++digit) {
      if (DigitChart.Counts[digit] == 0) continue;
      DigitChart.LastDigit = digit;
      DrawBar(*fresh.Canvas);
    }
    DigitChart.LastDigit = lastDigit;
    return fresh.Driver->Image().convertToFormat(QImage::Format_RGB32);
  }

  // The raster of the window's chart image, pixel by pixel.
  QImage ChartRaster() {
    QImage raster(form->Image1->Width(), form->Image1->Height(), QImage::Format_RGB32);
    for (int y = 0; y < raster.height(); ++y)
      for (int x = 0; x < raster.width(); ++x) {
        const TColor c = ChartPixel(x, y);
        raster.setPixel(x, y, qRgb(c & 0xFF, c >> 8 & 0xFF, c >> 16 & 0xFF));
      }
    return raster;
  }

  // The chart as the window shows it on screen.
  QImage ChartOnScreen() {
    QCoreApplication::processEvents();
    const QRect area(form->Image1->Left(), form->Image1->Top(), form->Image1->Width(), form->Image1->Height());
    return NativeWidget(*form)->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
  }

  void ExpectChartShowsCounts(const char* when) {
    const QImage expected = RebuiltChart();
    EXPECT_TRUE(ChartRaster() == expected) << "chart raster " << when;
    EXPECT_TRUE(ChartOnScreen() == expected) << "chart on screen " << when;
  }
};

TEST_F(ClickStormTest, EveryPressIsCountedDrawnAndMemoryStaysFlat) {
  Start(StandardFiles());
  std::array<int, 10> drawn{};
  long residentAfterWarmUp = 0;
  for (int press = 1; press <= kPresses; ++press) {
    ClickButton();
    const int digit = DigitChart.LastDigit;
    ASSERT_TRUE(digit >= 0 && digit <= 9) << "press " << press;
    ++drawn[digit];
    ASSERT_EQ(DigitChart.Counts[digit], drawn[digit]) << "press " << press;
    ASSERT_EQ(Caption(), std::to_string(digit)) << "press " << press;
    if (press % kPressesPerLoopTurn == 0) QCoreApplication::processEvents();
    if (press == kEarlyCheckPresses) ExpectChartShowsCounts("after the first presses");
    if (press == kWarmUpPresses) residentAfterWarmUp = ResidentMemoryKiB();
  }
  const long residentAfterStorm = ResidentMemoryKiB();

  int sum = 0;
  for (int digit = 0; digit < 10; ++digit) {
    EXPECT_EQ(DigitChart.Counts[digit], drawn[digit]) << "digit " << digit;
    sum += DigitChart.Counts[digit];
  }
  EXPECT_EQ(sum, kPresses);
  ExpectChartShowsCounts("after the storm");
  EXPECT_TRUE(errorBoxes.Seen().empty());
  const long growth = residentAfterStorm - residentAfterWarmUp;
  EXPECT_LE(growth, 1024) << "KiB more resident after the storm than after " << kWarmUpPresses << " presses";

  WriteFigure("storm", "storm: " + std::to_string(kPresses) + " presses, counts sum " + std::to_string(sum) +
                           ", rss " + MiBDelta(growth) + " after the first " + std::to_string(kWarmUpPresses));
}

}  // namespace
