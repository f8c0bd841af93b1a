#include "CreditTicker.h"

#include <gtest/gtest.h>

#include <optional>

#include "Button.h"
#include "Form.h"
#include "Label.h"
#include "Memo.h"
#include "Random.h"
#include "TestDriver.h"

namespace {

// A window with a label and a memo where the credit line runs at 800 × 600:
// the line's characters 1–3 fall on the label, 11–20 on the memo. The
// focus starts on a button far from the line, so that no blinking caret
// changes the screen between two ticks.
const TFormDescription TickerFormDescription{
    .Name = u"TickerForm",
    .Caption = u"Ticker",
    .ClientWidth = 792,
    .ClientHeight = 566,
    .Font = TFont{},
    .Components = {
        {.Class = TComponentClass::Label, .Name = u"Label1", .Left = 262, .Top = 549, .Width = 40,
         .Height = 13, .Text = u"00000"},
        {.Class = TComponentClass::Memo, .Name = u"Memo1", .Left = 400, .Top = 540, .Width = 150,
         .Height = 40, .Text = u"Memo1", .TabOrder = 1},
        {.Class = TComponentClass::Button, .Name = u"Button1", .Left = 8, .Top = 8, .Width = 75, .Height = 25,
         .Text = u"Button1", .TabOrder = 0},
    },
};

class TickerForm : public TForm {
 public:
  TickerForm() : TForm(TickerFormDescription) {}
};

constexpr int kCellHeight = 13;

struct Box {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  bool Empty() const { return right < 0; }
};

class CreditTickerTest : public testing::Test {
 protected:
  void SetUp() override {
    CreditTicker = TCreditTicker{};
    form.SetWidth(800);
    form.SetHeight(600);
    ShowAndActivate(form);
    RunFor(50);
  }
  TScreenArea Screen() { return ReadScreen(form, 0, 0, form.ClientWidth(), form.ClientHeight()); }
  // Runs one tick and returns the pixels it changed on screen.
  Box Tick(std::optional<TColor>* inkColour = nullptr) {
    const TScreenArea before = Screen();
    TickerStep(form);
    RunFor(5);
    const TScreenArea after = Screen();
    Box changed;
    for (int y = 0; y < std::min(before.Height, after.Height); ++y)
      for (int x = 0; x < std::min(before.Width, after.Width); ++x)
        if (before.At(x, y) != after.At(x, y)) {
          changed = {std::min(changed.left, x), std::min(changed.top, y), std::max(changed.right, x),
                     std::max(changed.bottom, y)};
          if (inkColour) *inkColour = after.At(x, y);
        }
    return changed;
  }

  TickerForm form;
};

TEST_F(CreditTickerTest, CreditLineIsTwentyCharacters) {
  EXPECT_EQ(std::u16string_view(CreditLine).size(), 20u);
}

TEST_F(CreditTickerTest, TypesOneCellATickAlongTheLineAndWrapsInANewRed) {
  RandSeed = 0xFFFFFFFFu;  // the reds of passes 2 and 3: 247 and 51
  const TColor passColours[] = {RGBColor(0, 0, 0), RGBColor(247, 0, 0), RGBColor(51, 0, 0)};
  for (int tick = 1; tick <= 60; ++tick) {
    const int position = (tick - 1) % 20 + 1;
    std::optional<TColor> ink;
    const Box changed = Tick(&ink);
    ASSERT_EQ(CreditTicker.TickerPosition, position);
    const int x = 800 / 2 - 150 + 14 * position;
    const bool onFreeSurface = position >= 4 && position <= 10;
    // A blank drawn over the same blank changes nothing on screen.
    if (!onFreeSurface || CreditLine[position - 1] == u' ') continue;
    ASSERT_FALSE(changed.Empty()) << "tick " << tick;
    EXPECT_GE(changed.left, x) << "tick " << tick;
    EXPECT_LT(changed.right, x + 14) << "tick " << tick;
    EXPECT_GE(changed.top, 552) << "tick " << tick;
    EXPECT_LT(changed.bottom, 552 + kCellHeight) << "tick " << tick;
    // The last changed pixel of a glyph cell is ink in the pass's colour.
    EXPECT_EQ(*ink, passColours[(tick - 1) / 20]) << "tick " << tick;
  }
  EXPECT_EQ(RandSeed, std::uint32_t(0xFFFFFFFFu * 134775813u * 134775813u + 134775813u + 1u))
      << "exactly two values taken, one for each pass after the first";
}

TEST_F(CreditTickerTest, PositionFollowsTheWindowSizeReadAtEachTick) {
  struct SizeCase {
    int width, height, x, y;
  };
  for (const SizeCase c : {SizeCase{801, 600, 264, 552}, SizeCase{802, 600, 265, 552},
                           SizeCase{700, 500, 214, 452}}) {
    CreditTicker.TickerPosition = 0;
    form.SetWidth(c.width);
    form.SetHeight(c.height);
    RunFor(20);
    CreditTicker.TickerPosition = 2;  // the next character, "N", has ink
    const Box changed = Tick();
    ASSERT_FALSE(changed.Empty()) << c.width << "x" << c.height;
    EXPECT_GE(changed.left, c.x + 28) << c.width << "x" << c.height;
    EXPECT_LT(changed.right, c.x + 42) << c.width << "x" << c.height;
    EXPECT_GE(changed.top, c.y) << c.width << "x" << c.height;
    EXPECT_LT(changed.bottom, c.y + kCellHeight) << c.width << "x" << c.height;
  }
}

TEST_F(CreditTickerTest, NeverDrawsOnAWindowedControl) {
  CreditTicker.TickerPosition = 10;
  for (int position = 11; position <= 20; ++position)
    EXPECT_TRUE(Tick().Empty()) << "character " << position << " lands on the memo";
}

TEST_F(CreditTickerTest, CharacterOverTheLabelIsWipedWhenTheLabelRepaints) {
  const auto redPixelsOnTheLabel = [this] {
    const TScreenArea screen = ReadScreen(form, 262, 549, 40, kCellHeight);
    int count = 0;
    for (TColor pixel : screen.Pixels) count += RedOf(pixel) > 100 && GreenOf(pixel) < 50;
    return count;
  };
  RandSeed = 0xFFFFFFFFu;
  CreditTicker.TickerPosition = 20;  // the next tick starts a pass in red 247
  Tick();
  EXPECT_GT(redPixelsOnTheLabel(), 0) << "the first character is painted over the label";
  form.Find<TLabel>(u"Label1").SetCaption(u"11111");
  RunFor(20);
  EXPECT_EQ(redPixelsOnTheLabel(), 0);
}

}  // namespace
