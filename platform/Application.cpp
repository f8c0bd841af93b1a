#include "Application.h"

#include "ErrorReport.h"
#include "Exception.h"
#include "MessageBox.h"

TApplication* Application = nullptr;

// The forms go first, while the backend's part that they live in is still there.
TApplication::~TApplication() {
  forms_.clear();
  Application = nullptr;
}

void TApplication::Initialize() {}

void TApplication::ShowException(const std::exception& error) {
  ++openErrorBoxes_;
  ShowErrorBox(ErrorBoxText(MessageOf(error)), Title(), [this] {
    if (--openErrorBoxes_ > 0) return;
    std::vector<std::function<void()>> actions = std::move(afterErrorBoxes_);
    afterErrorBoxes_.clear();
    for (auto& action : actions) action();
  });
}

void TApplication::WhenNoErrorBox(std::function<void()> action) {
  if (openErrorBoxes_ == 0)
    action();
  else
    afterErrorBoxes_.push_back(std::move(action));
}
