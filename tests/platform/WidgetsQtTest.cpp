#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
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
