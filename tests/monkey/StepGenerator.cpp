#include "StepGenerator.h"

namespace {

// How far from a windowed control's edge a point must be: nearer, whether
// the point hits the control is each system's own frame and hit test.
constexpr int kEdge = 4;

constexpr char kTypedCharacters[] = "abcdefghijklmnopqrstuvwxyz0123456789";

struct Point {
  int X, Y;
};

Point PointIn(SplitMix64& generator, const TBounds& b, int inset = 0) {
  return {generator.Between(b.Left + inset, b.Left + b.Width - 1 - inset),
          generator.Between(b.Top + inset, b.Top + b.Height - 1 - inset)};
}

bool NearAnEdge(const WindowLayout& layout, int x, int y) {
  for (const TBounds* control : {&layout.Button, &layout.Memo1, &layout.Memo2})
    if (Inside(*control, x, y, -kEdge) && !Inside(*control, x, y, kEdge)) return true;
  return false;
}

// Whether a press there means the same on every backend: not at the edge
// of a windowed control, not on the check box outside its square, and with
// the left button only on a memo (the others open its system menu or paste),
// and no double click in a memo (it selects a word, which typing replaces).
bool PlainPoint(const WindowLayout& layout, int x, int y, int button, bool doubleClick) {
  if (NearAnEdge(layout, x, y)) return false;
  if (Inside(layout.CheckBox, x, y, -kEdge) && !Inside(CheckBoxSquare(layout), x, y)) return false;
  const bool onMemo = Inside(layout.Memo1, x, y) || Inside(layout.Memo2, x, y);
  return !onMemo || (button == 0 && !doubleClick);
}

void DrawAnywhere(SplitMix64& generator, const WindowLayout& layout, MonkeyStep& step, bool doubleClick) {
  for (int attempt = 0; attempt < 20; ++attempt) {
    step.Button = doubleClick ? 0 : generator.Below(3);
    const Point p = PointIn(generator, layout.Client);
    step.X = p.X, step.Y = p.Y;
    if (PlainPoint(layout, p.X, p.Y, step.Button, doubleClick)) return;
  }
  step.Action = Act::Wait;
  step.N = 0;
}

std::vector<BoxStep> DrawBoxSteps(SplitMix64& generator) {
  std::vector<BoxStep> steps(std::size_t(generator.Below(4)));
  for (BoxStep& step : steps) {
    step.Act = BoxAct(generator.Below(3));
    switch (step.Act) {
      case BoxAct::RepeatKey: step.A = generator.Below(3), step.B = generator.Between(1, 4); break;
      case BoxAct::ClickWindow: step.A = generator.Below(792), step.B = generator.Below(566), step.C = generator.Below(3); break;
      case BoxAct::Wait: step.A = generator.Between(0, 100); break;
    }
  }
  return steps;
}

}  // namespace

bool Inside(const TBounds& b, int x, int y, int inset) {
  return x >= b.Left + inset && x < b.Left + b.Width - inset && y >= b.Top + inset && y < b.Top + b.Height - inset;
}

TBounds CheckBoxSquare(const WindowLayout& layout) {
  return {layout.CheckBox.Left + 2, layout.CheckBox.Top + 2, 11, 13};
}

TKey HeldKeyOf(int index) {
  constexpr TKey keys[] = {TKey::Space, TKey::Enter, TKey::Escape, TKey::Tab};
  return keys[index % 4];
}

TKey BoxKeyOf(int index) {
  constexpr TKey keys[] = {TKey::Enter, TKey::Space, TKey::Escape};
  return keys[index % 3];
}

MonkeyStep DrawStep(SplitMix64& generator, const ActionTable& table, const WindowLayout& layout) {
  MonkeyStep step;
  step.Action = ActNamed(table.Actions.Draw(generator));
  Point p{0, 0};
  switch (step.Action) {
    case Act::ClickButton:
    case Act::DoubleClickButton: p = PointIn(generator, layout.Button, kEdge); break;
    case Act::ClickChart:
    case Act::DoubleClickChart: p = PointIn(generator, layout.Chart); break;
    case Act::OtherButtonChart:
      p = PointIn(generator, layout.Chart);
      step.Button = generator.Between(1, 2);
      break;
    case Act::ClickCheckBox: p = PointIn(generator, CheckBoxSquare(layout)); break;
    case Act::ClickAnywhere:
    case Act::DoubleClickAnywhere:
      DrawAnywhere(generator, layout, step, step.Action == Act::DoubleClickAnywhere);
      p = {step.X, step.Y};
      break;
    case Act::TypeCharacter: step.N = kTypedCharacters[generator.Below(int(sizeof kTypedCharacters) - 1)]; break;
    case Act::HoldKey:
      step.Button = generator.Below(4);
      step.N = generator.Between(1, 8);
      break;
    case Act::Resize: p = {generator.Between(160, 1000), generator.Between(120, 760)}; break;
    case Act::Wait: step.N = generator.Between(0, 250); break;
    case Act::ChangeFile:
      step.N = generator.Below(4);
      step.Change = FileChangeNamed(table.FileChanges.Draw(generator));
      break;
    default: break;
  }
  step.X = p.X, step.Y = p.Y;
  step.InBox = DrawBoxSteps(generator);
  return step;
}
