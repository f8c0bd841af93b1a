#include "MemoLoading.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "CheckBox.h"
#include "Exception.h"
#include "WorkingFolder.h"
#include "Form.h"
#include "FragmentFiles.h"
#include "Memo.h"
#include "ShowFragment.h"
#include "TestDriver.h"

using namespace std::string_literals;

namespace {

const TFormDescription kPaneFormDescription{
    .Name = u"PaneForm",
    .Caption = u"Panes",
    .ClientWidth = 400,
    .ClientHeight = 200,
    .Font = TFont{},
    .OnCreate = u"",
    .Components = {
        {.Class = TComponentClass::Memo, .Name = u"Memo1", .Left = 8, .Top = 8, .Width = 380,
         .Height = 60, .Text = u"Memo1", .Font = std::nullopt,
         .TabOrder = 0, .OnEvent = u""},
        {.Class = TComponentClass::CheckBox, .Name = u"CheckBox1", .Left = 8, .Top = 80,
         .Width = 200, .Height = 17, .Text = u"Zobrazit fragmenty zdrojového kódu",
         .Font = std::nullopt, .TabOrder = 1, .OnEvent = u""},
    },
};

// A window with one pane and the fragment check box.
class TPaneForm : public TForm {
 public:
  TPaneForm() : TForm(kPaneFormDescription) {}
  TMemo& Memo1 = Find<TMemo>(u"Memo1");
  TCheckBox& CheckBox1 = Find<TCheckBox>(u"CheckBox1");
};

// Each test runs in a fresh temporary directory, made the current one, as
// the program loads its files relative to its working directory.
class MemoLoadingTest : public testing::Test {
 protected:
  static void Write(const std::string& name, const std::string& bytes) { WorkingFolder::Write(name, bytes); }
  // The message LoadFromFile throws, or "no error".
  std::string LoadError(const String& name) {
    try {
      LoadFromFile(form_.Memo1, name);
    } catch (const EFOpenError& error) {
      return StringToUtf8(error.Message());
    }
    return "no error";
  }

  TPaneForm form_;
  TMemo& memo_ = form_.Memo1;
  WorkingFolder folder_{"panes-memo"};
  // A file of the folder as an error message names it.
  std::string PathOf(const std::string& name) const { return StringToUtf8(folder_.PathOf(name)); }
};

TEST_F(MemoLoadingTest, ReplacesTheWholeTextCaretAtStart) {
  Write("t10_uvod.txt", "\xEF\xBB\xBFŘádek jedna\nŘádek dva\n");
  memo_.SetSelStart(3);
  LoadFromFile(memo_, u"t10_uvod.txt");
  EXPECT_EQ(memo_.Text(), u"Řádek jedna\r\nŘádek dva\r\n");
  EXPECT_EQ(memo_.SelStart(), 0);
}

// A second load of the same file (a double click on the chart, a repeated
// button press) must not throw the reader back to the start of the text.
TEST_F(MemoLoadingTest, UnchangedTextKeepsCaretAndScrollPosition) {
  std::string lines = "\xEF\xBB\xBF";
  for (int line = 1; line <= 60; ++line) lines += "řádek " + std::to_string(line) + "\r\n";
  Write("t10_Img1.txt", lines);
  ShowAndActivate(form_);
  LoadFromFile(memo_, u"t10_Img1.txt");
  const int caret = int(memo_.Text().size()) - 2;
  memo_.SetSelStart(caret);
  ScrollToCaret(form_, memo_);
  ProcessEvents();
  const int scrolled = FirstVisibleLine(form_, memo_);
  ASSERT_GT(scrolled, 0);

  LoadFromFile(memo_, u"t10_Img1.txt");
  ProcessEvents();
  EXPECT_EQ(memo_.SelStart(), caret);
  EXPECT_EQ(FirstVisibleLine(form_, memo_), scrolled);

  Write("t10_Img1.txt", lines + "další\r\n");
  LoadFromFile(memo_, u"t10_Img1.txt");
  ProcessEvents();
  EXPECT_EQ(memo_.SelStart(), 0);
  EXPECT_EQ(FirstVisibleLine(form_, memo_), 0);
}

// Nothing is cached: every load reads the file as it is now, and it also
// puts back a text that the user has edited in the pane.
TEST_F(MemoLoadingTest, EveryLoadReadsTheFileAgain) {
  Write("t10_Butt1.txt", "old");
  LoadFromFile(memo_, u"t10_Butt1.txt");
  Write("t10_Butt1.txt", "new\n");
  LoadFromFile(memo_, u"t10_Butt1.txt");
  EXPECT_EQ(memo_.Text(), u"new\r\n");
  memo_.SetText(u"typed by the user");
  LoadFromFile(memo_, u"t10_Butt1.txt");
  EXPECT_EQ(memo_.Text(), u"new\r\n");
}

TEST_F(MemoLoadingTest, EmptyFileOrMarkAloneEmptiesThePane) {
  for (const std::string& bytes : {""s, "\xEF\xBB\xBF"s, "\xFF\xFE"s}) {
    memo_.SetText(u"before");
    Write("empty.txt", bytes);
    LoadFromFile(memo_, u"empty.txt");
    EXPECT_EQ(memo_.Text(), u"") << bytes.size() << " bytes";
  }
}

TEST_F(MemoLoadingTest, FailedLoadLeavesThePaneUntouched) {
  ASSERT_TRUE(std::filesystem::create_directory("t10_Img1_dole.txt"));
  const struct {
    String name;
    std::string message;
  } cases[] = {
      {u"t10_uvod.txt", "Cannot open file \"" + PathOf("t10_uvod.txt") + "\". " + StringToUtf8(MissingFileReason())},
      {u"t10_Img1_dole.txt",
       "Cannot open file \"" + PathOf("t10_Img1_dole.txt") + "\". " + StringToUtf8(FolderAsFileReason())},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(StringToUtf8(c.name));
    memo_.SetText(u"Memo1\r\nline two");
    memo_.SetSelStart(7);
    EXPECT_EQ(LoadError(c.name), c.message);
    EXPECT_EQ(memo_.Text(), u"Memo1\r\nline two");
    EXPECT_EQ(memo_.SelStart(), 7);
  }
}

// Unticked, ShowFragment must neither read the file (a missing one would
// throw) nor change the pane; ticked, it loads; unticking again keeps the
// last fragment shown.
TEST_F(MemoLoadingTest, ShowFragmentOnlyWhileTicked) {
  memo_.SetText(u"");
  EXPECT_NO_THROW(ShowFragment(form_.CheckBox1, memo_, ButtonFragmentFile));
  EXPECT_EQ(memo_.Text(), u"");

  Write("t10_Img1.txt", "sloupce");
  form_.CheckBox1.SetChecked(true);
  ShowFragment(form_.CheckBox1, memo_, ChartAboveFragmentFile);
  EXPECT_EQ(memo_.Text(), u"sloupce");
  EXPECT_THROW(ShowFragment(form_.CheckBox1, memo_, ButtonFragmentFile), EFOpenError);
  EXPECT_EQ(memo_.Text(), u"sloupce");

  form_.CheckBox1.SetChecked(false);
  Write("t10_Img1.txt", "changed");
  ShowFragment(form_.CheckBox1, memo_, ChartAboveFragmentFile);
  EXPECT_EQ(memo_.Text(), u"sloupce");
}

}  // namespace
