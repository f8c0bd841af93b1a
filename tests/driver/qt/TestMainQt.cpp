#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

#include "Application.h"

// Tests that draw or build windows run inside the layer's application
// object, as the program does: it brings the GUI application, the program's
// fonts and the default error report. CTest runs it on the offscreen platform.
int main(int argc, char** argv) {
  // CTest lists the test cases without the tests' environment: headless
  // unless a display is asked for by name.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
  TApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
