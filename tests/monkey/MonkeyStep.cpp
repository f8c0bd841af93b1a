/*
 * Translates actions and file changes between their enum values and their names, and prints a step
 * as a C++ initializer. Both directions search the same two tables, so a name read and a name
 * printed cannot differ. An unknown name throws, while a value without an entry prints as a
 * question mark.
 */
#include "MonkeyStep.h"

#include <stdexcept>

namespace {

struct ActName {
  Act act;
  const char* name;
};

// The order here is free, since lookups compare entries and never index; an action left out could
// not be found by name.
constexpr ActName kActNames[] = {
    {Act::ClickButton, "click-button"},
    {Act::ClickChart, "click-chart"},
    {Act::ClickCheckBox, "click-check-box"},
    {Act::OtherButtonChart, "other-button-chart"},
    {Act::DoubleClickChart, "double-click-chart"},
    {Act::DoubleClickButton, "double-click-button"},
    {Act::ClickAnywhere, "click-anywhere"},
    {Act::DoubleClickAnywhere, "double-click-anywhere"},
    {Act::KeyTab, "key-tab"},
    {Act::KeyShiftTab, "key-shift-tab"},
    {Act::KeySpace, "key-space"},
    {Act::KeyEnter, "key-enter"},
    {Act::KeyShiftEnter, "key-shift-enter"},
    {Act::KeyEscape, "key-escape"},
    {Act::TypeCharacter, "type-character"},
    {Act::HoldKey, "hold-key"},
    {Act::Resize, "resize"},
    {Act::RestoreSize, "restore-size"},
    {Act::CoverAndUncover, "cover-and-uncover"},
    {Act::Wait, "wait"},
    {Act::ChangeFile, "change-file"},
};

struct ChangeName {
  FileChange change;
  const char* name;
};

constexpr ChangeName kChangeNames[] = {
    {FileChange::Remove, "remove"},          {FileChange::Restore, "restore"},
    {FileChange::OtherText, "other-text"},   {FileChange::Empty, "empty"},
    {FileChange::MarkOnly, "mark-only"},     {FileChange::InvalidUtf8, "invalid-utf8"},
    {FileChange::LongLine, "long-line"},     {FileChange::Folder, "folder"},
    {FileChange::Edit, "edit"},
};

const char* BoxActName(BoxAct act) {
  switch (act) {
    case BoxAct::RepeatKey: return "BoxAct::RepeatKey";
    case BoxAct::ClickWindow: return "BoxAct::ClickWindow";
    case BoxAct::Wait: return "BoxAct::Wait";
  }
  // Reached only by a value outside the enumerators.
  return "BoxAct::Wait";
}

}  // namespace

Act ActNamed(const std::string& name) {
  for (const ActName& entry : kActNames)
    if (name == entry.name) return entry.act;
  throw std::invalid_argument("no action is called " + name);
}

FileChange FileChangeNamed(const std::string& name) {
  for (const ChangeName& entry : kChangeNames)
    if (name == entry.name) return entry.change;
  throw std::invalid_argument("no file change is called " + name);
}

const char* NameOf(Act act) {
  for (const ActName& entry : kActNames)
    if (act == entry.act) return entry.name;
  return "?";
}

const char* NameOf(FileChange change) {
  for (const ChangeName& entry : kChangeNames)
    if (change == entry.change) return entry.name;
  return "?";
}

// The values follow the order in which MonkeyStep declares its fields, as the initializer is
// positional. A wait of 50 prints as {Act(19), 0, 0, 0, 50, FileChange(1), {}}, with its name
// after it. The numbers are enumerator positions, so reordering either enum changes what lines
// printed earlier mean.
std::ostream& operator<<(std::ostream& out, const MonkeyStep& step) {
  out << "{Act(" << int(step.Action) << "), " << step.X << ", " << step.Y << ", " << step.Button << ", " << step.N
      << ", FileChange(" << int(step.Change) << "), {";
  for (const BoxStep& box : step.InBox)
    out << "{" << BoxActName(box.Act) << ", " << box.A << ", " << box.B << ", " << box.C << "}, ";
  // The names stand in a trailing comment, so the line still compiles when pasted; the change is
  // named only where the action uses it.
  return out << "}},  // " << NameOf(step.Action) << (step.Action == Act::ChangeFile ? " " : "")
             << (step.Action == Act::ChangeFile ? NameOf(step.Change) : "");
}
