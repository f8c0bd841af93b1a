#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <stdexcept>

#include "Application.h"
#include "ErrorBoxWatcher.h"
#include "ErrorReport.h"
#include "Exception.h"
#include "TestFormQt.h"
#include "qt/FontQt.h"

namespace {

class WidgetsQt : public testing::Test {
 protected:
  void SetUp() override { ShowAndActivate(form); }
  TTestForm form;
};

}  // namespace

// Presses on the image arrive with the image's own coordinates; the second
// press of a double click comes marked as one. Presses beside it do not.
TEST_F(WidgetsQt, ImageReportsPressesInItsOwnPixels) {
  QWidget* surface = NativeWidget(form);
  QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(130, 155));
  QTest::mouseClick(surface, Qt::RightButton, {}, QPoint(120, 150));
  QTest::mouseClick(surface, Qt::MiddleButton, {}, QPoint(219, 229));
  QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(119, 150));  // just left of it
  QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(220, 229));  // just right of it
  // A double click reaches a widget as a press followed by a double-click event.
  QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(150, 200));
  QTest::mouseDClick(surface, Qt::LeftButton, {}, QPoint(150, 200));
  const struct {
    TMouseButton Button;
    bool Double;
    int X, Y;
  } expected[] = {
      {TMouseButton::mbLeft, false, 10, 5},    {TMouseButton::mbRight, false, 0, 0},
      {TMouseButton::mbMiddle, false, 99, 79}, {TMouseButton::mbLeft, false, 30, 50},
      {TMouseButton::mbLeft, true, 30, 50},
  };
  ASSERT_EQ(form.MouseDowns.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const MouseDown& seen = form.MouseDowns[i];
    EXPECT_EQ(seen.Button, expected[i].Button) << "press " << i;
    EXPECT_EQ(seen.Double, expected[i].Double) << "press " << i;
    EXPECT_EQ(QPoint(seen.X, seen.Y), QPoint(expected[i].X, expected[i].Y)) << "press " << i;
  }
}

// With the focus on the button, Space and Enter click it and Esc does not.
TEST_F(WidgetsQt, ButtonClicksOnSpaceAndEnterOnly) {
  const struct {
    Qt::Key Key;
    int Clicks;
  } cases[] = {{Qt::Key_Space, 1}, {Qt::Key_Return, 1}, {Qt::Key_Enter, 1}, {Qt::Key_Escape, 0}};
  form.Button1.SetFocus();
  ASSERT_TRUE(WaitUntil([&] { return form.Button1.Focused(); }));
  for (const auto& c : cases) {
    form.Clicks = 0;
    QTest::keyClick(NativeWidget(form.Button1), c.Key);
    EXPECT_EQ(form.Clicks, c.Clicks) << QTest::toString(c.Key);
  }
  EXPECT_TRUE(form.Button1.Focused());
}

// Enter in a memo breaks the line there and clicks no button.
TEST_F(WidgetsQt, EnterInMemoInsertsLineBreak) {
  form.Memo1.SetText(u"ab");
  form.Memo1.SetSelStart(1);
  QTest::keyClick(NativeWidget(form.Memo1), Qt::Key_Return);
  QTest::keyClick(NativeWidget(form.Memo1), Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(form.Memo1.Text(), u"a\r\n\r\nb");
  EXPECT_EQ(form.Memo1.SelStart(), 5);
  EXPECT_EQ(form.Clicks, 0);
}

// The text goes in and comes out with CR LF line breaks, the caret at its
// start; the caret's place counts each CR LF as two characters.
TEST_F(WidgetsQt, MemoTextRoundTripsWithCrLf) {
  const String text = u"První řádek\r\n\r\nTřetí\r\n";
  form.Memo2.SetSelStart(3);
  form.Memo2.SetText(text);
  EXPECT_EQ(form.Memo2.Text(), text);
  EXPECT_EQ(form.Memo2.SelStart(), 0);
  const struct {
    int Set, Read;
  } places[] = {{0, 0}, {11, 11}, {12, 11}, {13, 13}, {15, 15}, {20, 20}, {22, 22}, {99, 22}};
  for (const auto& place : places) {
    form.Memo2.SetSelStart(place.Set);
    EXPECT_EQ(form.Memo2.SelStart(), place.Read) << "set " << place.Set;
  }
  form.Memo2.SetText(u"");
  EXPECT_EQ(form.Memo2.Text(), u"");
}

// A long text fills the pane from its top with no scroll bars, and the
// words wrap at the pane's width.
TEST_F(WidgetsQt, MemoWrapsWithoutScrollBars) {
  String text;
  for (int i = 0; i < 200; ++i) text += u"slovo ";
  form.Memo1.SetText(text);
  auto* memo = static_cast<QPlainTextEdit*>(NativeWidget(form.Memo1));
  EXPECT_FALSE(memo->verticalScrollBar()->isVisible());
  EXPECT_FALSE(memo->horizontalScrollBar()->isVisible());
  EXPECT_EQ(memo->verticalScrollBar()->value(), 0);
  EXPECT_GT(memo->document()->firstBlock().layout()->lineCount(), 10);
}

TEST_F(WidgetsQt, CheckBoxHasTwoStatesAndStartsClear) {
  EXPECT_FALSE(form.CheckBox1.Checked());
  form.CheckBox1.SetFocus();
  ASSERT_TRUE(WaitUntil([&] { return form.CheckBox1.Focused(); }));
  QTest::keyClick(NativeWidget(form.CheckBox1), Qt::Key_Space);
  EXPECT_TRUE(form.CheckBox1.Checked());
  QTest::keyClick(NativeWidget(form.CheckBox1), Qt::Key_Space);
  EXPECT_FALSE(form.CheckBox1.Checked());
  EXPECT_EQ(form.Clicks, 0);
}

// A handler's error ends that handler and shows one modal box; the timer
// goes on ticking while it is open, and the program goes on afterwards.
TEST_F(WidgetsQt, ErrorInHandlerShowsBoxAndProgramGoesOn) {
  int started = 0;
  form.OnButtonClick = [&] {
    if (++started == 1) throw EFOpenError(u"Soubor nelze otevřít");
  };
  int ticksWhileOpen = 0;
  ErrorBoxWatcher watcher;
  watcher.WhileOpen = [&] {
    const int before = form.Ticks;
    WaitUntil([&] { return form.Ticks > before + 1; });
    ticksWhileOpen = form.Ticks - before;
  };
  form.Button1.Click();
  ASSERT_EQ(watcher.Seen().size(), 1u);
  const ErrorBoxWatcher::SeenBox& box = watcher.Seen().front();
  EXPECT_EQ(box.text, QStringLiteral("Soubor nelze otevřít."));
  EXPECT_EQ(box.caption, ToQString(Application->Title()));
  EXPECT_EQ(box.icon, QMessageBox::Critical);
  EXPECT_EQ(box.buttonCount, 1);
  EXPECT_TRUE(box.hadVisibleParent);
  EXPECT_GT(ticksWhileOpen, 1);
  EXPECT_EQ(form.Clicks, 0);
  form.Button1.Click();
  EXPECT_EQ(form.Clicks, 1);
}

// Before any window is shown the box has no owner to sit on.
TEST(ErrorBoxQt, BeforeAnyWindowIsShownHasNoOwner) {
  ErrorBoxWatcher watcher;
  Dispatch([] { throw std::runtime_error("bad state"); });
  ASSERT_EQ(watcher.Seen().size(), 1u);
  EXPECT_EQ(watcher.Seen().front().text, QStringLiteral("bad state."));
  EXPECT_FALSE(watcher.Seen().front().hadVisibleParent);
}

// A tick due before the shown window's first paint waits for that paint.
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
  ASSERT_TRUE(WaitUntil([&] { return form.Ticks > 0; }));
  EXPECT_GT(paintsAtFirstTick, 0);
}
