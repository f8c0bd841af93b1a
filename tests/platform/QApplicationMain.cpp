#include <QApplication>
#include <gtest/gtest.h>

// A bare GUI application, without the layer's application object, so that
// fonts, palettes and painting are tested on their own. CTest runs it on the
// offscreen platform; listing the tests needs no GUI, which lets CTest's test
// discovery run where there is no display at all.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
