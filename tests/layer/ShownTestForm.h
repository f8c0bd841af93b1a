#pragma once

#include <gtest/gtest.h>

#include "TestDriver.h"
#include "TestForm.h"

// The shared test window, shown and active for each test of the fixture.
class ShownTestForm : public testing::Test {
 protected:
  void SetUp() override { ShowAndActivate(form); }

  // Gives a control the focus and waits until the window system has moved it there.
  void Focus(TWinControl& control) {
    control.SetFocus();
    ASSERT_TRUE(RunUntil([&] { return Focused() == control.Name(); }));
  }

  // The name of the window's control that has the focus, empty for none.
  String Focused() { return FocusedControl(form, TestFormDescription()); }

  TTestForm form;
};
