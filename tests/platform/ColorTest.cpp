/*
 * Checks how colour values become QColor and plain RGB numbers, both for literal colours and for
 * system colours that are looked up in the application's palette. The palette tests share a
 * fixture that swaps that palette around each test.
 */
#include "qt/ColorQt.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>

namespace {

TEST(ColorQt, PlainColoursHaveRedInTheLowestByte) {
  EXPECT_EQ(ToQColor(0x0000FF), QColor(0xFF, 0, 0));
  EXPECT_EQ(ToQColor(0x00FF00), QColor(0, 0xFF, 0));
  EXPECT_EQ(ToQColor(0xFF0000), QColor(0, 0, 0xFF));
  EXPECT_EQ(ToQColor(RGBColor(0x12, 0x34, 0x56)), QColor(0x12, 0x34, 0x56));
  // The first argument lands in the lowest byte, so 0x12, 0x34, 0x56 reads backwards as 0x563412.
  EXPECT_EQ(ColorToRGB(RGBColor(0x12, 0x34, 0x56)), 0x563412u);
}

// Swaps in a palette of unmistakable colours and restores the old one.
class ChangedPalette : public testing::Test {
 protected:
  ChangedPalette() : saved_(QGuiApplication::palette()) {
    QPalette palette = saved_;
    palette.setColor(QPalette::Button, QColor(0x11, 0x22, 0x33));
    palette.setColor(QPalette::WindowText, QColor(0x44, 0x55, 0x66));
    palette.setColor(QPalette::Base, QColor(0x77, 0x88, 0x99));
    QGuiApplication::setPalette(palette);
  }
  // The palette belongs to the whole application, so later tests would see these colours if it
  // stayed.
  ~ChangedPalette() override { QGuiApplication::setPalette(saved_); }

  QPalette saved_;
};

TEST_F(ChangedPalette, SystemColoursAreLookedUpWhenUsed) {
  EXPECT_EQ(ColorToRGB(clBtnFace), RGBColor(0x11, 0x22, 0x33));
  EXPECT_EQ(ColorToRGB(clWindowText), RGBColor(0x44, 0x55, 0x66));
  EXPECT_EQ(ColorToRGB(clWindow), RGBColor(0x77, 0x88, 0x99));
  EXPECT_EQ(ToQColor(clBtnFace), QColor(0x11, 0x22, 0x33));
}

TEST(ColorQt, UnknownSystemColourIsBlack) { EXPECT_EQ(ColorToRGB(SystemColorFlag | 200), clBlack); }

}  // namespace
