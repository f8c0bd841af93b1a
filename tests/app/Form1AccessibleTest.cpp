// The program's window as Qt's accessibility describes it to a screen
// reader's bridge, asked in the test's own process. Qt's offscreen platform
// has no bridge and so sends no events; the test of the tree read through
// AT-SPI (tests/accessibility) sees those.

#include <QAccessible>
#include <QTest>
#include <QWidget>

#include "Button.h"
#include "CheckBox.h"
#include "Form1Fixture.h"
#include "Image.h"
#include "Label.h"
#include "Memo.h"
#include "NativeQt.h"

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

}  // namespace
