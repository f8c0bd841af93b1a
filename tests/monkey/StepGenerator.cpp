#include "StepGenerator.h"

#include <algorithm>
#include <stdexcept>

#include "Unit1.h"

namespace {

// The window's outer size as designed, around the design's client area.
constexpr int kDesignWidth = 800, kDesignHeight = 600;

// How far from a windowed control's edge a point must be: nearer, whether
// the point hits the control is each system's own frame and hit test.
constexpr int kEdge = 4;
// The client area's corner where the page's window has its resize grip:
// a point drawn there is drawn again, so many times at most, in both monkeys.
constexpr int kGripInside = 17;
constexpr int kRedraws = 8;
// How many points click-anywhere draws at most to find one it may press.
constexpr int kLandingTries = 100;

constexpr char kTypedCharacters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kMaxRepeats = 8;
constexpr int kMaxWaitMs = 250;
constexpr int kMaxBoxWaitMs = 100;

struct Point {
  int X, Y;
};
constexpr Point kNoPoint{-1, -1};

TBounds DesignBounds(const char16_t* name) {
  for (const TComponentDescription& component : Form1Description.Components)
    if (component.Name == name) return {component.Left, component.Top, component.Width, component.Height};
  throw std::logic_error("the design has no part of that name");
}

TBounds Inset(const TBounds& b, int by) { return {b.Left + by, b.Top + by, b.Width - 2 * by, b.Height - 2 * by}; }

// The part of the bounds inside the client area, or nothing.
bool VisiblePart(const TBounds& b, const TBounds& client, TBounds& part) {
  const int left = std::max(b.Left, client.Left), top = std::max(b.Top, client.Top);
  const int right = std::min(b.Left + b.Width, client.Left + client.Width);
  const int bottom = std::min(b.Top + b.Height, client.Top + client.Height);
  part = {left, top, right - left, bottom - top};
  return right > left && bottom > top;
}

bool UnderGrip(const WindowLayout& layout, int x, int y) {
  return x >= layout.Client.Width - kGripInside && y >= layout.Client.Height - kGripInside;
}

Point PointIn(SplitMix64& random, const TBounds& b) {
  const int x = b.Left + random.Below(b.Width);
  return {x, b.Top + random.Below(b.Height)};
}

// A point of the visible part of the bounds that is not under the grip.
Point DrawIn(SplitMix64& random, const WindowLayout& layout, const TBounds& b) {
  TBounds part;
  if (!VisiblePart(b, layout.Client, part)) return kNoPoint;
  for (int tries = 0; tries < kRedraws; ++tries) {
    const Point p = PointIn(random, part);
    if (!UnderGrip(layout, p.X, p.Y)) return p;
  }
  return kNoPoint;
}

bool NearAnEdge(const WindowLayout& layout, int x, int y) {
  for (const TBounds* control : {&layout.Button, &layout.CheckBox, &layout.Memo1, &layout.Memo2})
    if (Inside(*control, x, y, -kEdge) && !Inside(*control, x, y, kEdge)) return true;
  return false;
}

// Whether a press there means the same on every backend: not under the
// grip, not at the edge of a windowed control, not on the check box outside
// its square, and in a pane a single press of the left button only (the
// others open its menu or paste, and a double click selects a word, which
// typing replaces).
bool Landable(const WindowLayout& layout, int x, int y, int button, bool doubleClick) {
  if (!Inside(layout.Client, x, y) || UnderGrip(layout, x, y) || NearAnEdge(layout, x, y)) return false;
  if (Inside(layout.CheckBox, x, y, -kEdge) && !Inside(CheckBoxSquare(layout), x, y)) return false;
  const bool inPane = Inside(layout.Memo1, x, y) || Inside(layout.Memo2, x, y);
  return !inPane || (button == 0 && !doubleClick);
}

Point DrawLanding(SplitMix64& random, const WindowLayout& layout, int button, bool doubleClick) {
  for (int tries = 0; tries < kLandingTries; ++tries) {
    const Point p = PointIn(random, layout.Client);
    if (Landable(layout, p.X, p.Y, button, doubleClick)) return p;
  }
  return kNoPoint;
}

std::vector<BoxStep> DrawBoxSteps(SplitMix64& random, const WindowLayout& layout) {
  std::vector<BoxStep> steps(std::size_t(random.Below(4)));
  for (BoxStep& step : steps) {
    step.Act = BoxAct(random.Below(3));
    switch (step.Act) {
      case BoxAct::RepeatKey: step.A = random.Below(3), step.B = random.Between(1, kMaxRepeats); break;
      case BoxAct::ClickWindow: {
        const Point p = PointIn(random, layout.Client);
        step.A = p.X, step.B = p.Y, step.C = random.Below(3);
        break;
      }
      case BoxAct::Wait: step.A = random.Between(0, kMaxBoxWaitMs); break;
    }
  }
  return steps;
}

}  // namespace

WindowLayout DesignLayout(int width, int height) {
  const int frameWidth = kDesignWidth - Form1Description.ClientWidth;
  const int frameHeight = kDesignHeight - Form1Description.ClientHeight;
  return {{0, 0, width - frameWidth, height - frameHeight},
          DesignBounds(u"Button1"),
          DesignBounds(u"Image1"),
          DesignBounds(u"CheckBox1"),
          DesignBounds(u"Memo1"),
          DesignBounds(u"Memo2"),
          DesignBounds(u"Label1")};
}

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

MonkeyStep StepGenerator::Next() {
  const WindowLayout layout = DesignLayout(width_, height_);
  MonkeyStep step;
  step.Action = ActNamed(table_.Actions.Draw(random_));
  Point p{0, 0};
  switch (step.Action) {
    case Act::ClickButton:
    case Act::DoubleClickButton: p = DrawIn(random_, layout, Inset(layout.Button, kEdge)); break;
    case Act::ClickChart:
    case Act::DoubleClickChart: p = DrawIn(random_, layout, layout.Chart); break;
    case Act::ClickCheckBox: p = DrawIn(random_, layout, CheckBoxSquare(layout)); break;
    case Act::OtherButtonChart:
      step.Button = random_.Between(1, 2);
      p = DrawIn(random_, layout, layout.Chart);
      break;
    case Act::ClickAnywhere:
      step.Button = random_.Below(3);
      p = DrawLanding(random_, layout, step.Button, false);
      break;
    case Act::DoubleClickAnywhere: p = DrawLanding(random_, layout, 0, true); break;
    case Act::TypeCharacter: step.N = kTypedCharacters[random_.Below(int(sizeof kTypedCharacters) - 1)]; break;
    case Act::HoldKey:
      step.Button = random_.Below(4);
      step.N = random_.Between(1, kMaxRepeats);
      break;
    case Act::Resize: p = {random_.Between(160, 1000), random_.Between(120, 760)}; break;
    case Act::Wait: step.N = random_.Between(0, kMaxWaitMs); break;
    case Act::ChangeFile:
      step.N = random_.Below(4);
      step.Change = FileChangeNamed(table_.FileChanges.Draw(random_));
      break;
    default: break;
  }
  step.X = p.X, step.Y = p.Y;
  step.InBox = DrawBoxSteps(random_, layout);
  if (step.Action == Act::Resize) width_ = step.X, height_ = step.Y;
  if (step.Action == Act::RestoreSize) width_ = kDesignWidth, height_ = kDesignHeight;
  return step;
}
