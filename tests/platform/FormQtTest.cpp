#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include "Application.h"
#include "TestFormQt.h"
#include "qt/FontQt.h"

namespace {

struct Bounds {
  const char16_t* Name;
  int Left, Top, Width, Height;
};

QRect WhereItStands(TControl& control) {
  if (QWidget* widget = NativeWidget(control)) return widget->geometry();
  return QRect(control.Left(), control.Top(), control.Width(), control.Height());
}

TControl& ControlNamed(TTestForm& form, const String& name) { return form.Find<TControl>(name); }

}  // namespace

// At 96 dpi with Tahoma measuring 13 pixels nothing is scaled: every control
// stands at its described pixels, and the label at the size of its caption.
TEST(FormQt, ComponentsStandAtTheirDescribedBounds) {
  TTestForm form;
  ShowAndActivate(form);
  const Bounds expected[] = {
      {u"Button1", 8, 8, 100, 40},    {u"Memo2", 240, 80, 150, 60}, {u"Label1", 20, 150, 52, 116},
      {u"Image1", 120, 150, 100, 80}, {u"Memo1", 240, 8, 150, 60},  {u"CheckBox1", 8, 260, 150, 17},
  };
  for (const Bounds& b : expected) {
    TControl& control = ControlNamed(form, b.Name);
    EXPECT_EQ(WhereItStands(control), QRect(b.Left, b.Top, b.Width, b.Height)) << StringToUtf8(b.Name);
    EXPECT_EQ(QRect(control.Left(), control.Top(), control.Width(), control.Height()),
              QRect(b.Left, b.Top, b.Width, b.Height))
        << StringToUtf8(b.Name);
  }
  EXPECT_EQ(form.ClientWidth(), 400);
  EXPECT_EQ(form.ClientHeight(), 300);
  EXPECT_EQ(NativeWidget(form)->windowTitle(), QStringLiteral("Zkušební okno"));
}

// The size set before the window is shown is its outer size once the frame
// is known: the client area is that less the frame. A larger window moves
// and resizes no control.
TEST(FormQt, OuterSizeIsSetAndControlsStayAnchored) {
  TTestForm form;
  form.SetWidth(500);
  form.SetHeight(350);
  ShowAndActivate(form);
  QWidget* window = NativeWidget(form);
  EXPECT_EQ(window->frameGeometry().size(), QSize(500, 350));
  EXPECT_EQ(form.Width(), 500);
  EXPECT_EQ(form.Height(), 350);
  EXPECT_EQ(form.ClientWidth(), 500 - (window->frameGeometry().width() - window->width()));
  EXPECT_EQ(form.ClientHeight(), 350 - (window->frameGeometry().height() - window->height()));
  EXPECT_EQ(NativeWidget(form.Memo1)->geometry(), QRect(240, 8, 150, 60));
  EXPECT_EQ(NativeWidget(form.CheckBox1)->geometry(), QRect(8, 260, 150, 17));
}

TEST(FormQt, LabelSizesToItsCaptionKeepingItsLeftEdge) {
  TTestForm form;
  const TFont& font = form.Label1.Font();
  for (const String caption : {u"10", u"7", u"123"}) {
    form.Label1.SetCaption(caption);
    EXPECT_EQ(form.Label1.Left(), 20);
    EXPECT_EQ(form.Label1.Top(), 150);
    EXPECT_EQ(form.Label1.Width(), TextWidth(font, caption));
    EXPECT_EQ(form.Label1.Height(), 116);
  }
}

// A description designed with a text twice as high as the screen's font
// measures is scaled by half: bounds, fonts and the client size.
TEST(FormQt, ScalesByMeasuredOverDesignedTextHeight) {
  static const TFormDescription large = [] {
    TFormDescription d = TestFormDescription();
    d.TextHeight = 26;
    return d;
  }();
  TTestForm form(large);
  EXPECT_EQ(NativeWidget(form.Button1)->geometry(), QRect(4, 4, 50, 20));
  EXPECT_EQ(NativeWidget(form.Memo1)->geometry(), QRect(120, 4, 75, 30));
  EXPECT_EQ(form.Image1.Left(), 60);
  EXPECT_EQ(form.Image1.Width(), 50);
  EXPECT_EQ(form.Label1.Font().Height, -48);
  EXPECT_EQ(NativeWidget(form.Button1)->font().pixelSize(), 8);
  EXPECT_EQ(form.ClientWidth(), 200);
  EXPECT_EQ(form.ClientHeight(), 150);
  // The form's own font is the screen's and stays as designed.
  EXPECT_EQ(form.Font().Height, -11);
}

// The first control in tab order has the focus when the window first
// becomes active, whatever order the controls were created in; Tab and
// Shift+Tab cycle in tab order, and the label and image never take it.
TEST(FormQt, TabOrderAndFocus) {
  TTestForm form;
  ShowAndActivate(form);
  ASSERT_TRUE(WaitUntil([&] { return form.Memo1.Focused(); }));
  const std::vector<QWidget*> cycle = {NativeWidget(form.Memo1), NativeWidget(form.Memo2),
                                       NativeWidget(form.Button1), NativeWidget(form.CheckBox1)};
  for (std::size_t step = 1; step <= cycle.size(); ++step) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), cycle[step % cycle.size()]) << "Tab step " << step;
  }
  for (std::size_t step = 1; step <= cycle.size(); ++step) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), cycle[(cycle.size() - step) % cycle.size()])
        << "Shift+Tab step " << step;
  }
  // Focusing a memo from the keyboard selects nothing.
  EXPECT_FALSE(static_cast<QPlainTextEdit*>(cycle[0])->textCursor().hasSelection());
  QWidget* surface = NativeWidget(form);
  QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(30, 160));   // on the label
  QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(130, 160));  // on the image
  EXPECT_TRUE(form.Memo1.Focused());
}

// The loop shows the main form and ends when that form is closed.
TEST(ApplicationQt, RunShowsTheMainFormAndEndsWhenItCloses) {
  TTestForm* form = nullptr;
  Application->CreateForm(form);
  ASSERT_EQ(Application->MainForm(), form);
  EXPECT_FALSE(form->Visible());
  bool shownWhileRunning = false;
  QTimer::singleShot(50, [&] {
    shownWhileRunning = form->Visible();
    form->Close();
  });
  Application->Run();
  EXPECT_TRUE(shownWhileRunning);
  EXPECT_FALSE(form->Visible());
}
