/*
 * Passes focus calls on to the control's driver, which stays null until SetDriver, so Focused and
 * SetFocus must come after it.
 */
#include "WinControl.h"

#include "Backend.h"
#include "FormDescription.h"

TWinControl::TWinControl(TForm& owner, const TComponentDescription& description)
    : TControl(owner, description), tabOrder_(description.TabOrder) {}

TWinControl::~TWinControl() = default;

bool TWinControl::Focused() const { return driver_->Focused(); }

void TWinControl::SetFocus() { driver_->SetFocus(); }

void TWinControl::SetDriver(std::unique_ptr<TWinControlDriver> driver) { driver_ = std::move(driver); }
