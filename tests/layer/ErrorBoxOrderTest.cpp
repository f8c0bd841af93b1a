#include <gtest/gtest.h>

#include "Application.h"
#include "ErrorBoxWatcher.h"
#include "Exception.h"
#include "ShownTestForm.h"
#include "TestDriver.h"
#include "TestForm.h"

namespace {

using ErrorBoxOrder = ShownTestForm;

// What the boxes were like at one moment.
struct BoxesNow {
  int Open = -1;
  int Focused = -1;
  int Top = -1;
  bool FirstAcceptsInput = false;
};

BoxesNow Look(const ErrorBoxWatcher& watcher) {
  return {watcher.OpenBoxes(), watcher.FocusedBox(), watcher.TopBox(), watcher.BoxAcceptsInput(0)};
}

}  // namespace

// An error while an error box is open (a timer tick's) shows its box at
// once, on top of the first, owned by it and holding it off. The newest is
// confirmed first; the first is then still open, with the focus in it, and
// once it is confirmed the focus is back on the control that had it.
TEST_F(ErrorBoxOrder, BoxRaisedWhileAnotherIsOpenIsConfirmedFirst) {
  Focus(form.Memo2);
  form.OnButtonClick = [] { throw EFOpenError(u"První chyba"); };
  bool tickFails = false;
  form.OnTimerTick = [&] {
    if (!tickFails) return;
    tickFails = false;
    throw EFOpenError(u"Druhá chyba");
  };
  ErrorBoxWatcher watcher;
  BoxesNow whileBoth, afterTheSecond;
  bool secondCameAndWent = false;
  watcher.WhileOpen = [&] {
    if (watcher.Seen().size() == 2) {  // the second box, open on the first
      RunUntil([&] { return watcher.FocusedBox() == 1; });
      whileBoth = Look(watcher);
      return;
    }
    tickFails = true;
    // The second box opens, and is answered, within the wait.
    secondCameAndWent = RunUntil([&] { return watcher.Seen().size() == 2 && watcher.OpenBoxes() == 1; });
    RunUntil([&] { return watcher.FocusedBox() == 0; });
    afterTheSecond = Look(watcher);
  };
  form.Button1.Click();

  ASSERT_EQ(watcher.Seen().size(), 2u);
  const ErrorBoxWatcher::SeenBox& first = watcher.Seen()[0];
  const ErrorBoxWatcher::SeenBox& second = watcher.Seen()[1];
  EXPECT_EQ(first.Text, u"První chyba.");
  EXPECT_EQ(first.Owner, u"Zkušební okno");
  EXPECT_EQ(first.OwnerBox, -1);
  EXPECT_EQ(second.Text, u"Druhá chyba.");
  EXPECT_EQ(second.Caption, Application->Title());
  EXPECT_EQ(second.OwnerBox, 0) << "owned by the first box";

  EXPECT_EQ(whileBoth.Open, 2) << "shown at once, the first still open";
  EXPECT_EQ(whileBoth.Focused, 1);
  EXPECT_EQ(whileBoth.Top, 1) << "on top of the first";
  EXPECT_FALSE(whileBoth.FirstAcceptsInput) << "modal to the first";

  EXPECT_TRUE(secondCameAndWent) << "the newest is shown and confirmed while the first is open";
  EXPECT_EQ(afterTheSecond.Open, 1) << "the newest is confirmed first";
  EXPECT_EQ(afterTheSecond.Focused, 0) << "the focus back in the first";
  EXPECT_EQ(afterTheSecond.Top, 0);
  EXPECT_TRUE(afterTheSecond.FirstAcceptsInput);

  EXPECT_EQ(watcher.OpenBoxes(), 0);
  EXPECT_TRUE(RunUntil([&] { return AcceptsInput(form); }));
  EXPECT_TRUE(RunUntil([&] { return Focused() == u"Memo2"; }));
}
