#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTest>
#include <QTimer>

#include "TestDriver.h"
#include "TestForm.h"
#include "qt/NativeQt.h"

// A long text fills the pane from its top with no scroll bars, and the
// words wrap at the pane's width. Qt only: it reads the QPlainTextEdit's
// scroll bars and text layout.
TEST(MemoQt, WrapsWithoutScrollBars) {
  TTestForm form;
  ShowAndActivate(form);
  String text;
  for (int i = 0; i < 200; ++i) text += u"slovo ";
  form.Memo1.SetText(text);
  auto* memo = static_cast<QPlainTextEdit*>(NativeWidget(form.Memo1));
  EXPECT_FALSE(memo->verticalScrollBar()->isVisible());
  EXPECT_FALSE(memo->horizontalScrollBar()->isVisible());
  EXPECT_EQ(memo->verticalScrollBar()->value(), 0);
  EXPECT_GT(memo->document()->firstBlock().layout()->lineCount(), 10);
}

// A tick due before the shown window's first paint waits for that paint.
// Qt only: the Qt backend holds the tick back itself, where Windows always
// delivers WM_PAINT ahead of WM_TIMER.
TEST(TimerQt, FirstTickComesAfterFirstPaint) {
  TTestForm form;
  QWidget* surface = NativeWidget(form);
  int paints = 0, paintsAtFirstTick = -1;
  struct PaintCounter : QObject {
    int& count;
    explicit PaintCounter(int& c) : count(c) {}
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) ++count;
      return false;
    }
  } counter(paints);
  surface->installEventFilter(&counter);
  form.OnTimerTick = [&] {
    if (paintsAtFirstTick < 0) paintsAtFirstTick = paints;
  };
  // A zero interval makes the tick due at once, ahead of the paint.
  NativeTimer(form.Timer1)->setInterval(0);
  form.Show();
  ASSERT_TRUE(RunUntil([&] { return form.Ticks > 0; }));
  EXPECT_GT(paintsAtFirstTick, 0);
}

namespace {

// Stands for Qt's accessibility bridge: an application event filter, here
// installed after the application started, as the bridge's is, and so run
// before the filters installed earlier. It counts the key presses that
// come from the window system.
struct BridgeStandIn : QObject {
  int presses = 0;
  BridgeStandIn() { QCoreApplication::instance()->installEventFilter(this); }
  ~BridgeStandIn() override { QCoreApplication::instance()->removeEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && event->spontaneous()) ++presses;
    return false;
  }
};

struct HeldKeyCase {
  const char* name;
  const char16_t* focused;
  Qt::Key key;
  int pressesSeen, clicks;
  bool checked;
};

}  // namespace

// A key held down, as an X server with detectable auto-repeat reports it:
// presses, none marked repeated, then one release. The repeats that do
// nothing where they go reach neither the controls nor any event filter
// (a screen reader would echo each); the others go on as presses. Qt only:
// Windows and the browsers mark their repeats themselves.
TEST(KeyRepeatsQt, RepeatsThatDoNothingReachNoFilter) {
  const HeldKeyCase cases[] = {{"Space on the button", u"Button1", Qt::Key_Space, 1, 1, false},
                               {"Enter on the button", u"Button1", Qt::Key_Return, 1, 1, false},
                               {"Space on the check box", u"CheckBox1", Qt::Key_Space, 1, 0, true},
                               {"Down in a pane", u"Memo1", Qt::Key_Down, 4, 0, false}};
  for (const HeldKeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    TTestForm form;
    ShowAndActivate(form);
    auto& focused = form.Find<TWinControl>(c.focused);
    focused.SetFocus();
    ProcessEvents();
    QWidget* target = NativeWidget(focused);
    BridgeStandIn bridge;
    for (int press = 0; press < 4; ++press) QTest::keyPress(target, c.key);
    QTest::keyRelease(target, c.key);
    ProcessEvents();
    EXPECT_EQ(bridge.presses, c.pressesSeen);
    EXPECT_EQ(form.Clicks, c.clicks);
    EXPECT_EQ(form.CheckBox1.Checked(), c.checked);
  }
}
