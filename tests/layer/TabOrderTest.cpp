#include "TabOrder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Order = TTabOrder<std::string>;

// Added in another order than the tab order, with a tie and a control that
// takes no part, as a description may list them.
Order Controls() {
  Order order;
  order.Add(2, "Button1");
  order.Add(0, "Memo1");
  order.Add(-1, "Label1");
  order.Add(3, "CheckBox1");
  order.Add(1, "Memo2");
  order.Add(3, "CheckBox2");
  return order;
}

TEST(TabOrder, SortsByTabOrderKeepingTiesInTheOrderAdded) {
  EXPECT_EQ(Controls().Controls(),
            (std::vector<std::string>{"Memo1", "Memo2", "Button1", "CheckBox1", "CheckBox2"}));
  EXPECT_EQ(Controls().First(), "Memo1");
}

TEST(TabOrder, TabAndShiftTabWalkRoundInBothDirections) {
  const Order order = Controls();
  struct Step {
    std::string from;
    bool backwards;
    std::string to;
  };
  for (const Step& step : {Step{"Memo1", false, "Memo2"}, Step{"Button1", false, "CheckBox1"},
                           Step{"CheckBox2", false, "Memo1"}, Step{"Memo1", true, "CheckBox2"},
                           Step{"Button1", true, "Memo2"},
                           // From a control outside the order: the first, or backwards the last.
                           Step{"Label1", false, "Memo1"}, Step{"Label1", true, "CheckBox2"}})
    EXPECT_EQ(order.Next(step.from, step.backwards), step.to) << step.from << (step.backwards ? " back" : "");
}

TEST(TabOrder, WithoutControlsThereIsNothingToFocus) {
  Order order;
  order.Add(-1, "Label1");
  EXPECT_TRUE(order.Empty());
  EXPECT_EQ(order.First(), "");
  EXPECT_EQ(order.Next("Label1", false), "");
}

}  // namespace
