#pragma once

#include <ostream>
#include <string>
#include <vector>

// One concrete step of a monkey's run, with everything it needs drawn
// already, so that a run can be replayed step by step, or in part.
enum class Act {
  ClickButton, ClickChart, ClickCheckBox, OtherButtonChart, DoubleClickChart, DoubleClickButton,
  ClickAnywhere, DoubleClickAnywhere, KeyTab, KeyShiftTab, KeySpace, KeyEnter, KeyShiftEnter, KeyEscape,
  TypeCharacter, HoldKey, Resize, RestoreSize, CoverAndUncover, Wait, ChangeFile
};

// What the monkey does while an error box is open: the rest of a key held
// since before it opened, a click on the window beneath it, or a wait.
enum class BoxAct { RepeatKey, ClickWindow, Wait };

struct BoxStep {
  BoxAct Act = BoxAct::Wait;
  int A = 0, B = 0, C = 0;  // key and repeats; a point; milliseconds
};

enum class FileChange { Remove, Restore, OtherText, Empty, MarkOnly, InvalidUtf8, LongLine, Folder, Edit };

struct MonkeyStep {
  Act Action = Act::Wait;
  // A point, a mouse button (0 left, 1 right, 2 middle), a key, a count of
  // repeats, a character, a size, milliseconds, a file and its change:
  // whichever the action needs.
  int X = 0, Y = 0, Button = 0, N = 0;
  FileChange Change = FileChange::Restore;
  // Played in each error box that the step opens.
  std::vector<BoxStep> InBox;
};

Act ActNamed(const std::string& name);
FileChange FileChangeNamed(const std::string& name);
const char* NameOf(Act act);
const char* NameOf(FileChange change);

// The step as a line of C++ that a plain test can replay.
std::ostream& operator<<(std::ostream& out, const MonkeyStep& step);
