#include <gtest/gtest.h>

#include "Application.h"

// The tests run inside the layer's application object, as the program does:
// it brings the title, the hidden owner of error boxes and the default error report.
int main(int argc, char** argv) {
  TApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
