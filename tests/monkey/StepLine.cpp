/*
 * Turns a step into a line of words and such a line back into a step. Both directions take the
 * fields in one order: action, button, point, the action's own values, then the box steps after
 * the bar. They share the name tables and the tests for which actions have a button or a point, so
 * a change to the format has to be made in the writer and the reader together.
 */
#include "StepLine.h"

#include <iterator>
#include <sstream>
#include <stdexcept>

#include "TextFileModel.h"

namespace {

// A step holds only an index into these tables, so their order carries meaning: the key tables
// follow HeldKeyOf and BoxKeyOf, and button 0 is the left one, as the generator takes it.
constexpr const char* kButtons[] = {"left", "right", "middle"};
constexpr const char* kHeldKeys[] = {"Space", "Enter", "Escape", "Tab"};
constexpr const char* kBoxKeys[] = {"Enter", "Space", "Escape"};

template <std::size_t N>
int IndexIn(const char* const (&names)[N], const std::string& word) {
  for (std::size_t i = 0; i < N; ++i)
    if (word == names[i]) return int(i);
  throw std::invalid_argument("not one of the names a step has: " + word);
}

int FileIndex(const std::string& word) {
  for (std::size_t i = 0; i < TextFileModel::kNames.size(); ++i)
    if (word == TextFileModel::kNames[i]) return int(i);
  throw std::invalid_argument("not one of the text files: " + word);
}

// Resize is left out although it uses X and Y: they are a size there, which is never written as
// "none".
bool HasPoint(Act act) {
  switch (act) {
    case Act::ClickButton:
    case Act::ClickChart:
    case Act::ClickCheckBox:
    case Act::OtherButtonChart:
    case Act::DoubleClickChart:
    case Act::DoubleClickButton:
    case Act::ClickAnywhere:
    case Act::DoubleClickAnywhere: return true;
    default: return false;
  }
}

bool HasButton(Act act) { return act == Act::OtherButtonChart || act == Act::ClickAnywhere; }

std::string PointWords(int x, int y) {
  return x < 0 ? std::string("none") : std::to_string(x) + " " + std::to_string(y);
}

std::string BoxStepWords(const BoxStep& step) {
  switch (step.Act) {
    case BoxAct::RepeatKey: return std::string("held-key ") + kBoxKeys[step.A % 3] + " " + std::to_string(step.B);
    case BoxAct::ClickWindow: return "click-window " + PointWords(step.A, step.B) + " " + kButtons[step.C % 3];
    case BoxAct::Wait: return "wait " + std::to_string(step.A);
  }
  // Reached only when Act holds none of the three values above.
  return "wait 0";
}

// Reads the next word, which must be there.
std::string Word(std::istream& words) {
  std::string word;
  if (!(words >> word)) throw std::invalid_argument("a step line ends too early");
  return word;
}

int Number(std::istream& words) {
  const std::string word = Word(words);
  std::size_t used = 0;
  const int value = std::stoi(word, &used);
  // stoi stops at the first character that is no digit, so "12x" would pass as 12 without this
  // comparison.
  if (used != word.size()) throw std::invalid_argument("not a number: " + word);
  return value;
}

// A point, or (-1, -1) for "none".
void ReadPoint(std::istream& words, int& x, int& y) {
  const std::string first = Word(words);
  if (first == "none") {
    x = y = -1;
    return;
  }
  // The first word is already taken from the stream, so it gets a stream of its own to pass
  // through the same check as y.
  std::istringstream number(first);
  x = Number(number);
  y = Number(words);
}

BoxStep ParseBoxStep(const std::string& text) {
  std::istringstream words(text);
  const std::string kind = Word(words);
  BoxStep step;
  if (kind == "held-key") {
    step.Act = BoxAct::RepeatKey;
    step.A = IndexIn(kBoxKeys, Word(words));
    step.B = Number(words);
  } else if (kind == "click-window") {
    step.Act = BoxAct::ClickWindow;
    ReadPoint(words, step.A, step.B);
    step.C = IndexIn(kButtons, Word(words));
  } else if (kind == "wait") {
    // Act is not set here: a wait relies on the value a new BoxStep starts with.
    step.A = Number(words);
  } else {
    throw std::invalid_argument("no box step is called " + kind);
  }
  return step;
}

}  // namespace

std::string StepLine(const MonkeyStep& step) {
  std::string line = NameOf(step.Action);
  const auto add = [&line](const std::string& words) { line += " " + words; };
  // The button goes before the point, as the generator draws them: button 1 at 500, 20 gives
  // "click-anywhere right 500 20".
  if (HasButton(step.Action)) add(kButtons[step.Button % 3]);
  if (HasPoint(step.Action)) add(PointWords(step.X, step.Y));
  switch (step.Action) {
    case Act::TypeCharacter: add(std::string(1, char(step.N))); break;
    // A held key keeps its index in Button and its count in N, so "hold-key Tab 1" is Button 3, N
    // 1.
    case Act::HoldKey: add(std::string(kHeldKeys[step.Button % 4]) + " " + std::to_string(step.N)); break;
    case Act::Resize: add(std::to_string(step.X) + " " + std::to_string(step.Y)); break;
    case Act::Wait: add(std::to_string(step.N)); break;
    // Unlike the key and button indexes, N is not wrapped here and must be a valid index into
    // kNames.
    case Act::ChangeFile: add(std::string(TextFileModel::kNames[std::size_t(step.N)]) + " " + NameOf(step.Change)); break;
    default: break;
  }
  for (std::size_t i = 0; i < step.InBox.size(); ++i) line += (i == 0 ? " | " : ", ") + BoxStepWords(step.InBox[i]);
  return line;
}

MonkeyStep ParseStepLine(const std::string& line) {
  // Without a bar, find gives npos and substr takes the whole line.
  const std::size_t bar = line.find('|');
  std::istringstream words(line.substr(0, bar));
  MonkeyStep step;
  step.Action = ActNamed(Word(words));
  if (HasButton(step.Action)) step.Button = IndexIn(kButtons, Word(words));
  if (HasPoint(step.Action)) ReadPoint(words, step.X, step.Y);
  switch (step.Action) {
    case Act::TypeCharacter: step.N = Word(words).at(0); break;
    case Act::HoldKey:
      step.Button = IndexIn(kHeldKeys, Word(words));
      step.N = Number(words);
      break;
    case Act::Resize:
      step.X = Number(words);
      step.Y = Number(words);
      break;
    case Act::Wait: step.N = Number(words); break;
    case Act::ChangeFile:
      step.N = FileIndex(Word(words));
      step.Change = FileChangeNamed(Word(words));
      break;
    default: break;
  }
  std::string rest;
  // Catches surplus words before the bar, such as the 6 in "wait 5 6".
  if (words >> rest) throw std::invalid_argument("more words than the step has: " + line);
  if (bar == std::string::npos) return step;
  std::istringstream boxSteps(line.substr(bar + 1));
  // The space after each comma stays in text, and reading by words skips it.
  for (std::string text; std::getline(boxSteps, text, ',');) step.InBox.push_back(ParseBoxStep(text));
  return step;
}
