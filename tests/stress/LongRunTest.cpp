#include <QCoreApplication>
#include <QTimer>
#include <QTimerEvent>
#include <string>

#include "CheckBox.h"
#include "CreditTicker.h"
#include "Form1Fixture.h"
#include "NativeQt.h"
#include "ProcessFigures.h"
#include "ResidentMemory.h"
#include "Timer.h"

namespace {

constexpr int kLoads = 20000;
constexpr int kTicksPerLoad = 10;
// The loads after which resident memory is the baseline of the run.
constexpr int kWarmUpLoads = 1000;
// How often the run lets the event loop repaint, in loads.
constexpr int kLoadsPerLoopTurn = 10;

using namespace std::string_literals;

class LongRunTest : public Form1Fixture {
 protected:
  // Three fragments, each in another encoding and of different text, so
  // that every load decodes afresh and replaces the pane.
  static TextFiles LongRunFiles() {
    TextFiles files = StandardFiles();
    files["t10_Butt1.txt"] = "\xEF\xBB\xBF" "Fragment tlačítka\nvoid Button1Click()\n";
    files["t10_Img1.txt"] = "Sloupce \x96 DrawBar\r\n";
    files["t10_Img1_dole.txt"] = "\xFF\xFE" "O\0s\0y\0\n\0"s;
    return files;
  }

  // One tick delivered as the event loop delivers it: a timer event to the
  // timer of Timer1, which dispatches to its tick handler.
  void Tick() {
    QTimer* timer = NativeTimer(*form->Timer1);
    QTimerEvent event(timer->timerId());
    QCoreApplication::sendEvent(timer, &event);
  }
};

TEST_F(LongRunTest, TicksAndFragmentLoadsKeepMemoryFlatAndCloseEveryFile) {
  Start(LongRunFiles());
  TickCheckBox();
  ASSERT_TRUE(form->CheckBox1->Checked());
  const char* const shown[] = {"Fragment tlačítka\r\nvoid Button1Click()\r\n", "Sloupce – DrawBar\r\n",
                               "Osy\r\n"};
  const auto filesBefore = OpenFiles();
  long residentAfterWarmUp = 0;
  int ticks = 0;
  for (int load = 1; load <= kLoads; ++load) {
    for (int k = 0; k < kTicksPerLoad; ++k, ++ticks) {
      const int position = CreditTicker.TickerPosition;
      Tick();
      ASSERT_EQ(CreditTicker.TickerPosition, position % 20 + 1) << "tick " << ticks;
    }
    const int which = load % 3;
    if (which == 0) ClickButton();
    else PressOnImage(100, which == 1 ? 10 : 180);
    ASSERT_EQ(Memo2Text(), shown[which]) << "load " << load;
    if (load % kLoadsPerLoopTurn == 0) QCoreApplication::processEvents();
    if (load == kWarmUpLoads) residentAfterWarmUp = ResidentMemoryKiB();
  }
  const long growth = ResidentMemoryKiB() - residentAfterWarmUp;
  const std::string leaked = NewOpenFiles(filesBefore, OpenFiles());

  EXPECT_TRUE(errorBoxes.Seen().empty());
  EXPECT_EQ(leaked, "") << "files left open";
  EXPECT_LE(growth, 1024) << "KiB more resident after the run than after " << kWarmUpLoads << " loads";
  WriteFigure("longrun", "long run: " + std::to_string(ticks) + " ticks, " + std::to_string(kLoads) +
                             " fragment loads, rss " + MiBDelta(growth) + " after the first " +
                             std::to_string(kWarmUpLoads) + " loads; " + std::to_string(filesBefore.size()) +
                             " files open before, " + (leaked.empty() ? "none" : "some") + " more after");
}

}  // namespace
