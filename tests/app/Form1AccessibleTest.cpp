// The program's window as Qt's accessibility describes it to a screen
// reader's bridge, asked in the test's own process, and the order and the
// hit-testing of a window's children on the shared test window. Qt's
// offscreen platform has no bridge and so sends no events; the test of the
// tree read through AT-SPI (tests/accessibility) sees those.

#include <QAccessible>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "Button.h"
#include "CheckBox.h"
#include "Form1Fixture.h"
#include "Image.h"
#include "Label.h"
#include "Memo.h"
#include "NativeQt.h"
#include "TestForm.h"

namespace {

class Form1AccessibleTest : public Form1Fixture {
 protected:
  QAccessibleInterface* Window() { return QAccessible::queryAccessibleInterface(NativeWidget(*form)); }

  // The form's child of that role; null if it has none.
  QAccessibleInterface* ChildOfRole(QAccessible::Role role) {
    QAccessibleInterface* window = Window();
    for (int i = 0; i < window->childCount(); ++i)
      if (QAccessibleInterface* child = window->child(i); child && child->role() == role) return child;
    return nullptr;
  }
};

TEST_F(Form1AccessibleTest, TheLabelAndTheChartAreChildrenOfTheWindowThatKnowTheirParent) {
  Start(StandardFiles());
  QAccessibleInterface* window = Window();
  EXPECT_EQ(window->role(), QAccessible::Window);
  EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Náhodná čísla"));
  for (QAccessible::Role role : {QAccessible::StaticText, QAccessible::Graphic}) {
    QAccessibleInterface* part = ChildOfRole(role);
    ASSERT_NE(part, nullptr) << role;
    EXPECT_EQ(part->parent(), window);
    EXPECT_EQ(window->child(window->indexOfChild(part)), part);
    EXPECT_FALSE(part->state().focusable);
  }
  EXPECT_EQ(ChildOfRole(QAccessible::StaticText)->rect(),
            QRect(NativeWidget(*form)->mapToGlobal(QPoint(form->Label1->Left(), form->Label1->Top())),
                  QSize(form->Label1->Width(), form->Label1->Height())));
}

TEST_F(Form1AccessibleTest, EachPressNamesTheLabelByItsDigitAndRedescribesTheChart) {
  Start(StandardFiles());
  QAccessibleInterface* label = ChildOfRole(QAccessible::StaticText);
  QAccessibleInterface* chart = ChildOfRole(QAccessible::Graphic);
  ASSERT_TRUE(label && chart);
  EXPECT_EQ(chart->text(QAccessible::Description), QStringLiteral("Zatím nebylo vylosováno žádné číslo."));
  struct Step {
    const char* digit;
    const char* description;
  };
  // From state 0 the generator gives 0, 0, 8.
  const Step steps[] = {
      {"0", "Četnosti: 0: 1, 1: 0, 2: 0, 3: 0, 4: 0, 5: 0, 6: 0, 7: 0, 8: 0, 9: 0; celkem 1"},
      {"0", "Četnosti: 0: 2, 1: 0, 2: 0, 3: 0, 4: 0, 5: 0, 6: 0, 7: 0, 8: 0, 9: 0; celkem 2"},
      {"8", "Četnosti: 0: 2, 1: 0, 2: 0, 3: 0, 4: 0, 5: 0, 6: 0, 7: 0, 8: 1, 9: 0; celkem 3"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.description);
    ClickButton();
    EXPECT_EQ(label->text(QAccessible::Name), QString::fromUtf8(step.digit));
    EXPECT_EQ(chart->text(QAccessible::Description), QString::fromUtf8(step.description));
  }
}

TEST_F(Form1AccessibleTest, APointOnTheDigitFindsTheLabelAndOneWhereTheCheckBoxLiesOverItFindsTheCheckBox) {
  Start(StandardFiles());
  QWidget* window = NativeWidget(*form);
  const TLabel& label = *form->Label1;
  const TCheckBox& box = *form->CheckBox1;
  ASSERT_LT(box.Top(), label.Top() + label.Height());
  const QPoint onDigit = window->mapToGlobal(QPoint(label.Left() + label.Width() / 2, label.Top() + 10));
  EXPECT_EQ(Window()->childAt(onDigit.x(), onDigit.y()), ChildOfRole(QAccessible::StaticText));
  const QPoint onBoth = window->mapToGlobal(QPoint(label.Left() + 2, box.Top() + 1));
  EXPECT_EQ(Window()->childAt(onBoth.x(), onBoth.y()), ChildOfRole(QAccessible::CheckBox));
}

// The shared test window with its image moved left over the label's right
// part, and every control named for screen readers by its own name, so that
// each child of the window tells which control it is.
class AccessibleChildrenTest : public testing::Test {
 protected:
  static const TFormDescription& OverlappingPartsDescription() {
    static const TFormDescription description = [] {
      TFormDescription d = TestFormDescription();
      for (TComponentDescription& component : d.Components)
        if (component.Name == u"Image1") component.Left = 40;
      return d;
    }();
    return description;
  }

  void SetUp() override {
    for (const auto& component : form.Components())
      if (auto* control = dynamic_cast<TControl*>(component.get())) control->SetAccessibleName(control->Name());
  }

  QAccessibleInterface* Window() { return QAccessible::queryAccessibleInterface(NativeWidget(form)); }

  // The name of the child at a point of the form's client area; empty where there is none.
  std::string NameAt(int x, int y) {
    const QPoint point = NativeWidget(form)->mapToGlobal(QPoint(x, y));
    QAccessibleInterface* child = Window()->childAt(point.x(), point.y());
    return child ? child->text(QAccessible::Name).toStdString() : std::string();
  }

  TTestForm form{OverlappingPartsDescription()};
};

// The test window describes its controls in another order than Tab visits
// them, with the painted parts among the windowed controls.
TEST_F(AccessibleChildrenTest, TheWindowedControlsComeInTabOrderThenThePaintedPartsAsPainted) {
  QAccessibleInterface* window = Window();
  std::vector<std::string> names;
  for (int i = 0; i < window->childCount(); ++i) {
    QAccessibleInterface* child = window->child(i);
    ASSERT_NE(child, nullptr) << i;
    names.push_back(child->text(QAccessible::Name).toStdString());
    EXPECT_EQ(window->indexOfChild(child), i) << names.back();
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Memo1", "Memo2", "Button1", "CheckBox1", "Label1", "Image1"}));
}

TEST_F(AccessibleChildrenTest, APointFindsTheWindowedControlOverThePaintedPartsAndThePartPaintedLast) {
  const TRect label = form.Label1.Bounds(), image = form.Image1.Bounds(), box = form.CheckBox1.Bounds();
  ASSERT_LT(image.Left, label.Right);
  ASSERT_LT(box.Top, label.Bottom);
  struct Case {
    const char* where;
    int x, y;
    const char* found;
  };
  const Case cases[] = {
      {"the label alone", label.Left + 2, label.Top + 10, "Label1"},
      {"the image over the label", image.Left + 1, label.Top + 10, "Image1"},
      {"the check box over the label", label.Left + 2, box.Top + 1, "CheckBox1"},
      {"the image alone", image.Right - 2, image.Bottom - 2, "Image1"},
      {"the memo", form.Memo1.Left() + 5, form.Memo1.Top() + 5, "Memo1"},
      {"no child", 300, 250, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(NameAt(c.x, c.y), c.found) << c.where;
}

}  // namespace
