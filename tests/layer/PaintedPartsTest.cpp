/*
 * Checks how presses on a surface are handed to the parts painted on it, using two overlapping
 * recording parts. A press goes through the collection to at most one part, which keeps it for the
 * test to read.
 */
#include "PaintedParts.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct Press {
  TMouseButton button;
  bool isDouble;
  int x, y;
};

class Part final : public TPaintedPart {
 public:
  explicit Part(TRect bounds) : bounds_(bounds) {}
  TRect Bounds() const override { return bounds_; }
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override {
    pressed = Press{button, shift.Double, x, y};
  }
  // Stays empty until a press arrives, so a test can tell no press from one at (0, 0); a later
  // press overwrites it.
  std::optional<Press> pressed;

 private:
  TRect bounds_;
};

// A label whose bottom rows lie under an image added after it, as on the
// program's window.
struct Surface {
  Part label{{88, 311, 140, 427}};
  Part image{{130, 224, 684, 417}};
  TPaintedParts<Part> parts;
  Surface() {
    // The order matters: the part added last wins where the two overlap, x 130 to 139 and y 311 to
    // 416.
    parts.Add(&label);
    parts.Add(&image);
  }
};

TEST(PaintedParts, APressGoesToThePartOnTopInItsOwnPixels) {
  Surface surface;
  TShiftState doubleClick;
  doubleClick.Double = true;
  // Both parts cover (135, 400); the image gets it less its own corner: 135 - 130 = 5, 400 - 224 =
  // 176.
  surface.parts.MouseDown(TMouseButton::mbRight, doubleClick, 135, 400);
  ASSERT_TRUE(surface.image.pressed);
  EXPECT_FALSE(surface.label.pressed);
  EXPECT_EQ(surface.image.pressed->button, TMouseButton::mbRight);
  EXPECT_TRUE(surface.image.pressed->isDouble);
  EXPECT_EQ(surface.image.pressed->x, 5);
  EXPECT_EQ(surface.image.pressed->y, 176);
}

TEST(PaintedParts, BoundsCoverTheirLeftAndTopEdgesButNotTheRightAndBottom) {
  Surface surface;
  EXPECT_EQ(surface.parts.At(88, 311), &surface.label);
  EXPECT_EQ(surface.parts.At(129, 420), &surface.label);
  EXPECT_EQ(surface.parts.At(140, 420), nullptr);
  EXPECT_EQ(surface.parts.At(684, 300), nullptr);
  EXPECT_EQ(surface.parts.At(683, 416), &surface.image);
  EXPECT_EQ(surface.parts.At(300, 417), nullptr);
}

TEST(PaintedParts, APressWhereNoPartStandsIsLostAndARemovedPartGetsNone) {
  Surface surface;
  surface.parts.MouseDown(TMouseButton::mbLeft, {}, 10, 10);
  surface.parts.Remove(&surface.image);
  // Only the image covered (300, 300), so once it is removed the press reaches nobody.
  surface.parts.MouseDown(TMouseButton::mbLeft, {}, 300, 300);
  EXPECT_FALSE(surface.label.pressed);
  EXPECT_FALSE(surface.image.pressed);
}

}  // namespace
