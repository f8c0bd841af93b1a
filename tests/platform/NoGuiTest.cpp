#include <gtest/gtest.h>

#include <QGuiApplication>

#include "qt/ColorQt.h"
#include "Font.h"

// Before the GUI application exists there is no palette and no screen; the
// layer then answers with the classic Windows values.
namespace {

TEST(NoGuiApplication, SystemColoursHaveClassicDefaults) {
  ASSERT_EQ(qGuiApp, nullptr);
  EXPECT_EQ(ColorToRGB(clBtnFace), RGBColor(0xF0, 0xF0, 0xF0));
  EXPECT_EQ(ColorToRGB(clWindowText), clBlack);
  EXPECT_EQ(ColorToRGB(clWindow), clWhite);
}

TEST(NoGuiApplication, DefaultFontIsTahomaAtNinetySixDpi) {
  ASSERT_EQ(qGuiApp, nullptr);
  const TFont font = DefaultFont();
  EXPECT_EQ(font.Name, u"Tahoma");
  EXPECT_EQ(font.Height, -11);
}

}  // namespace
