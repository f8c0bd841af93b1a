// The rules suite's own page: the layer's small test window, whose button's
// handler fails, so that an error box opens, and whose timer then fails once
// at its next tick, while that box is open, so that a second box comes on
// top of it. The suite calls the functions below from the page to arrange
// the rest: a box raised from within a box's confirmation, and a spare
// window that it makes and destroys, to see what a destroyed window leaves
// behind in the page.

#include <emscripten.h>

#include <memory>
#include <string>

#include "Application.h"
#include "ErrorReport.h"
#include "Exception.h"
#include "TestForm.h"

namespace {

TTestForm* Main = nullptr;
int presses = 0;
bool tickFollowsPress = true;
bool tickRaises = false;

std::unique_ptr<TTestForm> spare;
int sparePresses = 0;

String Numbered(const char* what, int number) { return Utf8ToString(what + std::to_string(number)); }

// The test window's description under another name, so that both windows
// can stand in the page together.
const TFormDescription& SpareDescription() {
  static const TFormDescription description = [] {
    TFormDescription d = TestFormDescription();
    d.Name = u"SpareForm";
    return d;
  }();
  return description;
}

}  // namespace

// Whether a press of the main window's button makes its timer fail at the next tick.
extern "C" EMSCRIPTEN_KEEPALIVE void RulesPageTickFollowsPress(bool follows) { tickFollowsPress = follows; }

// The presses of the main window's button so far.
extern "C" EMSCRIPTEN_KEEPALIVE int RulesPagePresses() { return presses; }

// Once the open boxes are confirmed, a box is raised from within that
// confirmation; at once when none is open.
extern "C" EMSCRIPTEN_KEEPALIVE void RulesPageRaiseWhenConfirmed() {
  Application->AfterErrorBoxes([] { Dispatch([] { throw Exception(u"Po potvrzení"); }); });
}

// A spare window, shown, whose button counts its presses.
extern "C" EMSCRIPTEN_KEEPALIVE void RulesPageBuildSpare() {
  spare = std::make_unique<TTestForm>(SpareDescription());
  spare->OnButtonClick = [] { ++sparePresses; };
  spare->Show();
}

extern "C" EMSCRIPTEN_KEEPALIVE void RulesPageDropSpare() { spare.reset(); }

// A new caption of the spare window's label, which screen readers are told.
extern "C" EMSCRIPTEN_KEEPALIVE void RulesPageSpareCaption(int digit) {
  spare->Label1.SetCaption(Utf8ToString(std::to_string(digit)));
}

// The presses of every spare window's button so far.
extern "C" EMSCRIPTEN_KEEPALIVE int RulesPageSparePresses() { return sparePresses; }

int main(int argc, char** argv) {
  TApplication application(argc, argv);
  Application->CreateForm(Main);
  Main->OnButtonClick = [] {
    ++presses;
    tickRaises = tickFollowsPress;
    throw Exception(Numbered("Stisk ", presses));
  };
  Main->OnTimerTick = [] {
    if (!tickRaises) return;
    tickRaises = false;
    throw Exception(Numbered("Tik po stisku ", presses));
  };
  Application->Run();
  return 0;
}
