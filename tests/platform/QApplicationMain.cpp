#include <QApplication>
#include <gtest/gtest.h>

// A bare GUI application, without the layer's application object, so that
// fonts, palettes and painting are tested on their own. CTest runs it on the
// offscreen platform.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
