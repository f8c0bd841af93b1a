// The application on Win32.
//
// [x] the executable's module file name, for the title
// [x] a hidden application window, owner of error boxes at start-up
// [x] the message loop runs until it is asked to quit (PostQuitMessage)
// [x] the dialog keys by IsDialogMessageW; Tab without selecting, keys for the focused control first
// [x] Esc does nothing in a form's controls

#include "ApplicationWin32.h"

#include <string>

#include "Application.h"
#include "Backend.h"
#include "FormWin32.h"
#include "StringWin32.h"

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

class ApplicationDriverWin32 final : public TApplicationDriver {
 public:
  ~ApplicationDriverWin32() override {
    if (window) DestroyWindow(window);
  }

  String ExecutablePath() const override { return ModuleFileName(); }

  void RunEventLoop() override {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DeliverMessage(message);
  }

  void QuitEventLoop() override { PostQuitMessage(0); }

  HWND window = nullptr;
};

}  // namespace

std::unique_ptr<TApplicationDriver> MakeApplicationDriver(int&, char**) {
  return std::make_unique<ApplicationDriverWin32>();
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
  HWND& window = static_cast<ApplicationDriverWin32&>(Application->Driver()).window;
  if (!window)
    window = CreateWindowExW(0, L"STATIC", WideOf(Application->Title()), WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
  return window;
}

