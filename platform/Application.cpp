#include "Application.h"

#include "Backend.h"
#include "ErrorReport.h"
#include "Exception.h"
#include "WinControl.h"

TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv)
    : driver_(MakeApplicationDriver(argc, argv)), title_(ApplicationTitleFrom(driver_->ExecutablePath())) {
  Application = this;
}

// The forms go first, while the backend's part that they live in is still there.
TApplication::~TApplication() {
  forms_.clear();
  Application = nullptr;
}

void TApplication::Initialize() {}

void TApplication::Run() {
  TForm* main = MainForm();
  if (!main) return;
  AfterErrorBoxes([main] { main->Show(); });
  driver_->RunEventLoop();
}

void TApplication::Terminate() { driver_->QuitEventLoop(); }

void TApplication::ShowException(const std::exception& error) {
  TWinControl* focused = FocusedControl();
  ++openErrorBoxes_;
  ShowErrorBox(ErrorBoxText(MessageOf(error)), Title(), [this, focused] { ErrorBoxConfirmed(focused); });
}

void TApplication::AfterErrorBoxes(std::function<void()> action) {
  if (openErrorBoxes_ == 0)
    action();
  else
    afterErrorBoxes_.push_back(std::move(action));
}

TWinControl* TApplication::FocusedControl() const {
  for (const auto& form : forms_)
    for (const auto& component : form->Components())
      if (auto* control = dynamic_cast<TWinControl*>(component.get()); control && control->Focused()) return control;
  return nullptr;
}

void TApplication::ErrorBoxConfirmed(TWinControl* focused) {
  --openErrorBoxes_;
  if (focused && !focused->Focused()) focused->SetFocus();
  if (openErrorBoxes_ > 0) return;
  auto actions = std::move(afterErrorBoxes_);
  afterErrorBoxes_.clear();
  for (auto& action : actions) action();
}
