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
  ShowErrorBox(ErrorBoxText(MessageOf(error)), Title());
}
