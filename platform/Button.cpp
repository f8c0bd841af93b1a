/*
 * Gives the native button two callbacks that both end in Click, the one for Enter only if
 * EnterClicks accepts the press.
 */
#include "Button.h"

#include "Backend.h"
#include "FormDescription.h"
#include "HeldKeys.h"

TButton::TButton(TForm& owner, const TComponentDescription& description)
    : TWinControl(owner, description), caption_(description.Text) {
  SetDriver(MakeButtonDriver(owner, *this, description, [this] { Click(); },
                              [this](bool repeated) {
                                if (EnterClicks(repeated)) Click();
                              }));
}
