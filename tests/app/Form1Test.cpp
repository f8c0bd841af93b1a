#include <QApplication>
#include <QDir>
#include <QTest>
#include <QWidget>

#include "Application.h"
#include "Button.h"
#include "CreditTicker.h"
#include "CheckBox.h"
#include "DigitChart.h"
#include "Form1Fixture.h"
#include "Image.h"
#include "Label.h"
#include "Memo.h"
#include "NativeQt.h"
#include "Random.h"

namespace {

using Form1Test = Form1Fixture;

TEST_F(Form1Test, StartsWithTheIntroductionAnEmptyLowerPaneAndTheChartFrame) {
  Start(StandardFiles());
  EXPECT_EQ(form->Width(), 800);
  EXPECT_EQ(form->Height(), 600);
  EXPECT_EQ(form->Caption(), u"Náhodná čísla");
  EXPECT_EQ(Caption(), "0");
  EXPECT_EQ(StringToUtf8(form->Memo1->Text()), "Úvod do náhodných čísel\r\n");
  EXPECT_EQ(Memo2Text(), "");
  EXPECT_FALSE(form->CheckBox1->Checked());
  EXPECT_TRUE(form->Memo1->Focused());
  EXPECT_EQ(ChartPixel(20, 150), clBlack);
  EXPECT_EQ(ChartPixel(469, 150), clBlack);
  EXPECT_EQ(ChartPixel(20, 11), clBlack);
  EXPECT_TRUE(errorBoxes.Seen().empty());
}

TEST_F(Form1Test, EachClickShowsTheNewDigitAndGrowsItsBarByTwoPixels) {
  Start(StandardFiles());
  // From state 0 the generator gives 0, 0, 8.
  ClickButton();
  EXPECT_EQ(Caption(), "0");
  EXPECT_EQ(ChartPixel(35, 148), clBlack);
  ClickButton();
  EXPECT_EQ(ChartPixel(35, 146), clBlack);
  EXPECT_EQ(ChartPixel(40, 148), clWhite);
  ClickButton();
  EXPECT_EQ(Caption(), "8");
  EXPECT_EQ(DigitChart.Counts[0], 2);
  EXPECT_EQ(DigitChart.Counts[8], 1);
  EXPECT_EQ(ChartPixel(35 + 45 * 8, 148), clBlack);
  EXPECT_EQ(ChartPixel(35 + 45 * 8, 147), clWhite);
}

TEST_F(Form1Test, SpaceAndEnterOnTheButtonDrawWhileEnterInAMemoBreaksTheLine) {
  Start(StandardFiles());
  form->Button1->SetFocus();
  QTest::keyClick(NativeWidget(*form->Button1), Qt::Key_Space);
  QTest::keyClick(NativeWidget(*form->Button1), Qt::Key_Return);
  QTest::keyClick(NativeWidget(*form->Button1), Qt::Key_Escape);
  EXPECT_EQ(DigitChart.Counts[0], 2);
  form->Memo1->SetFocus();
  QTest::keyClick(NativeWidget(*form->Memo1), Qt::Key_Return);
  EXPECT_EQ(StringToUtf8(form->Memo1->Text()), "\r\nÚvod do náhodných čísel\r\n");
  EXPECT_EQ(DigitChart.Counts[0], 2);
}

TEST_F(Form1Test, TabCyclesThePanesTheButtonAndTheCheckBox) {
  Start(StandardFiles());
  QWidget* const order[] = {NativeWidget(*form->Memo1), NativeWidget(*form->Memo2),
                            NativeWidget(*form->Button1), NativeWidget(*form->CheckBox1)};
  for (int step = 1; step <= 4; ++step) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), order[step % 4]) << "after Tab " << step;
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), order[3]);
}

struct FragmentCase {
  const char* name;
  int y;
  Qt::MouseButton button;
  const char* shown;
};

// Names the case in test listings instead of its bytes.
std::ostream& operator<<(std::ostream& out, const FragmentCase& c) { return out << c.name; }

class Form1FragmentTest : public Form1Fixture, public testing::WithParamInterface<FragmentCase> {};

TEST_P(Form1FragmentTest, ChartPressShowsTheFragmentOfItsSideOfTheBaseline) {
  const FragmentCase& c = GetParam();
  Start(StandardFiles());
  TickCheckBox();
  ASSERT_TRUE(form->CheckBox1->Checked());
  PressOnImage(300, c.y, c.button);
  EXPECT_EQ(Memo2Text(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, Form1FragmentTest,
    testing::Values(FragmentCase{"BaselineRow", 150, Qt::LeftButton, "Fragment sloupců\r\n"},
                    FragmentCase{"RowBelowBaseline", 151, Qt::LeftButton, "Fragment os\r\n"},
                    FragmentCase{"TopRow", 0, Qt::LeftButton, "Fragment sloupců\r\n"},
                    FragmentCase{"RightButton", 20, Qt::RightButton, "Fragment sloupců\r\n"},
                    FragmentCase{"MiddleButton", 180, Qt::MiddleButton, "Fragment os\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Form1Test, FragmentsFollowTheCheckBoxReadAtEachEvent) {
  Start(StandardFiles());
  ClickButton();
  PressOnImage(10, 10);
  EXPECT_EQ(Memo2Text(), "") << "unticked: nothing is shown";
  TickCheckBox();
  EXPECT_EQ(Memo2Text(), "") << "ticking alone shows nothing";
  ClickButton();
  EXPECT_EQ(Memo2Text(), "Fragment tlačítka\r\n");
  WriteFile("t10_Butt1.txt", "\xEF\xBB\xBFUpravený fragment\n");
  ClickButton();
  EXPECT_EQ(Memo2Text(), "Upravený fragment\r\n") << "every press reads the file again";
  TickCheckBox();
  RemoveFile("t10_Butt1.txt");
  ClickButton();
  EXPECT_EQ(Memo2Text(), "Upravený fragment\r\n") << "unticking keeps the last fragment";
  EXPECT_TRUE(errorBoxes.Seen().empty()) << "unticked: the file system is not touched";
}

TEST_F(Form1Test, MissingFragmentIsReportedAfterTheDigitIsShownCountedAndDrawn) {
  TextFiles files = StandardFiles();
  files.erase("t10_Butt1.txt");
  Start(files);
  TickCheckBox();
  RandSeed = 1;  // the next digit is not the label's initial 0
  ClickButton();
  QTest::qWait(100);
  ASSERT_EQ(errorBoxes.Seen().size(), 1u);
  const QString expected = "Cannot open file \"" + QDir::current().absoluteFilePath("t10_Butt1.txt") +
                           "\". No such file or directory.";
  EXPECT_EQ(errorBoxes.Seen()[0].text, expected);
  const int digit = DigitChart.LastDigit;
  EXPECT_EQ(Caption(), std::to_string(digit));
  EXPECT_EQ(DigitChart.Counts[digit], 1);
  EXPECT_EQ(ChartPixel(35 + 45 * digit, 148), clBlack);
  EXPECT_EQ(Memo2Text(), "");
}

TEST_F(Form1Test, MissingIntroductionIsReportedBeforeTheWindowAndTheChartIsStillReady) {
  TextFiles files = StandardFiles();
  files.erase("t10_uvod.txt");
  CreditTicker = TCreditTicker{};
  int positionWhileOpen = -1;
  errorBoxes.WhileOpen = [&] {
    QTest::qWait(350);  // the ticker goes on while the box is open
    positionWhileOpen = CreditTicker.TickerPosition;
  };
  Start(files);
  EXPECT_GE(positionWhileOpen, 2);
  ASSERT_EQ(errorBoxes.Seen().size(), 1u);
  const auto& box = errorBoxes.Seen()[0];
  EXPECT_EQ(box.text, "Cannot open file \"" + QDir::current().absoluteFilePath("t10_uvod.txt") +
                          "\". No such file or directory.");
  EXPECT_EQ(box.caption, QString::fromStdString(StringToUtf8(Application->Title())));
  EXPECT_EQ(box.icon, QMessageBox::Critical);
  EXPECT_EQ(box.buttonCount, 1);
  EXPECT_FALSE(box.hadVisibleParent) << "shown before the main window";
  EXPECT_TRUE(NativeWidget(*form)->isVisible());
  EXPECT_EQ(StringToUtf8(form->Memo1->Text()), "Memo1");
  EXPECT_EQ(Memo2Text(), "");
  EXPECT_EQ(DigitChart.OriginY, 150);
  EXPECT_EQ(ChartPixel(20, 150), clBlack) << "the chart frame is drawn all the same";
  ClickButton();
  EXPECT_EQ(ChartPixel(35, 148), clBlack);
}

}  // namespace
