// The application object on Win32.
//
// [x] the title from the executable's module file name
// [x] a hidden application window, owner of error boxes at start-up
// [x] the message loop runs until the main form is destroyed (PostQuitMessage)
// [x] the dialog keys by IsDialogMessageW; Tab without selecting, keys for the focused control first
// [x] Esc does nothing in a form's controls
// [x] the default error report as one modal box

#include "ApplicationWin32.h"

#include <string>

#include "Application.h"
#include "ErrorReport.h"
#include "Exception.h"
#include "FormWin32.h"
#include "MessageBox.h"
#include "StringWin32.h"

struct TApplication::Impl {
  ~Impl() {
    if (window) DestroyWindow(window);
  }
  HWND window = nullptr;
};

namespace {

String ModuleFileName() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
    if (length == 0) return String();
    if (length < path.size()) return StringOf(path.data(), length);
    path.resize(path.size() * 2);
  }
}

// Esc in a form's control is dropped before anything sees it. The dialog
// keys would turn it into a cancel command, and a multi-line edit that the
// dialog keys have once asked for its keys (WM_GETDLGCODE with a message)
// counts itself in a dialog and posts WM_CLOSE to its parent on Esc, which
// would end the program. A form has no cancel button, and no control here
// does anything with Esc.
bool DropEscape(const MSG& message) {
  if (message.message != WM_KEYDOWN || message.wParam != VK_ESCAPE) return false;
  return FormOf(GetAncestor(message.hwnd, GA_ROOT)) != nullptr;
}

}  // namespace

TApplication::TApplication(int&, char**)
    : impl_(new Impl()), title_(ApplicationTitleFrom(ModuleFileName())) {
  Application = this;
}

void TApplication::Run() {
  TForm* main = MainForm();
  if (!main || !main->Native().hwnd) return;
  main->Show();
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DeliverMessage(message);
}

void DeliverMessage(MSG& message) {
  if (DropEscape(message) || KeyForControl(message) || MoveFocusOnTab(message)) return;
  if (TForm::Impl* form = FormOf(GetAncestor(message.hwnd, GA_ROOT)))
    if (IsDialogMessageW(form->hwnd, &message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

HWND ApplicationWindow() {
  if (!Application) return nullptr;
  HWND& window = Application->Native().window;
  if (!window)
    window = CreateWindowExW(0, L"STATIC", WideOf(Application->Title()), WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
  return window;
}

void TApplication::ImplDeleter::operator()(Impl* impl) const { delete impl; }
