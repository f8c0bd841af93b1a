#pragma once

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ErrorBoxWatcher.h"
#include "MonkeyStep.h"
#include "StepGenerator.h"
#include "TextFileModel.h"
#include "Unit1.h"
#include "WorkingFolder.h"

// One run of the program's window under the monkey: a fresh window in a
// working folder of its own, the steps played on it one by one, and after
// each the window's promises checked against what the monkey knows it did.
class MonkeyRun {
 public:
  explicit MonkeyRun(std::uint32_t programSeed);
  ~MonkeyRun();
  MonkeyRun(const MonkeyRun&) = delete;
  MonkeyRun& operator=(const MonkeyRun&) = delete;

  // Plays the step; the first promise it finds broken then, or nothing.
  std::optional<std::string> Play(const MonkeyStep& step);

  WindowLayout Layout();
  int Presses() const { return presses_; }
  int ErrorBoxes() const { return errorBoxesSeen_; }

 private:
  // What a pane must hold: the text of its last load, and between so many
  // UTF-16 units more, typed since.
  struct PaneModel {
    String Loaded;
    int TypedAtLeast = 0, TypedAtMost = 0;
  };

  void Execute(const MonkeyStep& step);
  void ClickAt(int x, int y, int button, bool doubleClick);
  void PressKeyModelled(TKey key, int repeats);
  void PlayInBox(const std::vector<BoxStep>& steps);
  void MoveFocus(bool backwards, int times);

  // The model's side of what the user did.
  void Press();
  void ChartPress(int chartY);
  void Load(const char* file);
  void Typed(int atLeast, int atMost);
  bool LoadFails(const char* file) const;

  void Check();
  void CheckCounts();
  void CheckBars();
  void CheckPanes();
  void CheckErrorBoxes();
  void CheckFocusAndBox();
  void CheckCreditLine();
  void Fail(const std::string& what);

  bool Visible(int x, int y);
  PaneModel* FocusedPane();

  std::optional<WorkingFolder> folder_;
  std::optional<TextFileModel> files_;
  ErrorBoxWatcher errorBoxes_;
  std::unique_ptr<TForm1> form_;

  int presses_ = 0;
  int errorBoxesSeen_ = 0;
  std::array<int, 10> counts_{};
  PaneModel memo1_, memo2_;
  // Rows where the credit line has been drawn since the whole window was last repainted.
  std::set<int> creditRows_;

  // What has the focus and whether the box is ticked, as the model
  // predicts them from the steps played, never read from the window
  // before a step: a wrong Tab order, a press that does not focus or a
  // double toggle shows as a difference after the step.
  String focus_ = u"Memo1";
  bool checked_ = false;
  // Where the focus may also be after a press of the right or the middle
  // button on the button or the check box, which some systems' controls
  // take the focus from and others do not.
  std::optional<String> focusMayBe_;

  // The step being played.
  std::vector<String> boxesExpected_;
  String focusAfterBox_;
  std::optional<std::string> failure_;
};
