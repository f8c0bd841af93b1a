// The memo on Win32: a multi-line EDIT control.
//
// [x] ES_MULTILINE | ES_WANTRETURN, word-wrapped (no ES_AUTOHSCROLL), no scroll bars
// [x] sunken client edge, no length limit, selection hidden without the focus
// [x] SetText in one WM_SETTEXT with redrawing suspended, caret at the start

#include "Memo.h"

#include "Exception.h"
#include "StringWin32.h"
#include "WinControlWin32.h"

namespace {

constexpr DWORD kMemoStyle = WS_TABSTOP | ES_LEFT | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL;

// Suspends the control's redrawing while it lives, then repaints it once.
class RedrawSuspended {
 public:
  explicit RedrawSuspended(HWND control) : control_(control) { SendMessageW(control_, WM_SETREDRAW, FALSE, 0); }
  ~RedrawSuspended() {
    SendMessageW(control_, WM_SETREDRAW, TRUE, 0);
    RedrawWindow(control_, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE);
  }
  RedrawSuspended(const RedrawSuspended&) = delete;
  RedrawSuspended& operator=(const RedrawSuspended&) = delete;

 private:
  HWND control_;
};

bool StoreText(HWND control, const String& text) {
  return SendMessageW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(WideOf(text))) != FALSE;
}

}  // namespace

struct TMemo::Impl final : TWinControl::Window {
  Impl(TMemo& memo, TForm& owner, const TComponentDescription& d)
      : Window(owner, memo, d, L"EDIT", kMemoStyle, WS_EX_CLIENTEDGE) {
    // Zero lifts the limit to the most the control can hold.
    SendMessageW(Handle(), EM_SETLIMITTEXT, 0, 0);
  }
};

TMemo::TMemo(TForm& owner, const TComponentDescription& d) : TWinControl(owner, d) {
  SetWindow(std::unique_ptr<Window, WindowDeleter>(new Impl(*this, owner, d)));
}

TMemo::Impl& TMemo::Native() { return static_cast<Impl&>(NativeWindow()); }

String TMemo::Text() const {
  const HWND control = NativeWindow().Handle();
  const int length = GetWindowTextLengthW(control);
  String text(std::size_t(length) + 1, u'\0');
  const int copied = GetWindowTextW(control, reinterpret_cast<wchar_t*>(text.data()), length + 1);
  text.resize(std::size_t(copied));
  return text;
}

void TMemo::SetText(const String& text) {
  const HWND control = NativeWindow().Handle();
  bool stored;
  {
    RedrawSuspended suspended(control);
    const String previous = Text();
    stored = StoreText(control, text);
    // A refused text leaves the pane with what it had.
    if (!stored) StoreText(control, previous);
    SendMessageW(control, EM_SETSEL, 0, 0);
    SendMessageW(control, EM_SCROLLCARET, 0, 0);
  }
  if (!stored) throw EOutOfResources(u"Text exceeds memo capacity");
}

int TMemo::SelStart() const {
  DWORD start = 0;
  SendMessageW(NativeWindow().Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
  return int(start);
}

void TMemo::SetSelStart(int position) {
  const int place = CaretPlace(Text(), position);
  SendMessageW(NativeWindow().Handle(), EM_SETSEL, WPARAM(place), LPARAM(place));
  SendMessageW(NativeWindow().Handle(), EM_SCROLLCARET, 0, 0);
}
