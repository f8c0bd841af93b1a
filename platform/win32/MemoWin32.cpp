// The memo on Win32: a multi-line EDIT control.
//
// [x] ES_MULTILINE | ES_WANTRETURN, word-wrapped (no ES_AUTOHSCROLL), no scroll bars
// [x] sunken client edge, no length limit, selection hidden without the focus
// [x] the text stored in one WM_SETTEXT with redrawing suspended, caret at the start

#include "Backend.h"
#include "Memo.h"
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

bool SendText(HWND control, const String& text) {
  return SendMessageW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(WideOf(text))) != FALSE;
}

class MemoDriverWin32 final : public WindowDriver<TMemoDriver> {
 public:
  MemoDriverWin32(TForm& owner, const TMemo& memo, const TComponentDescription& d)
      : TWindowDriver(owner, memo, d, L"EDIT", kMemoStyle, WS_EX_CLIENTEDGE, String()) {
    // Zero lifts the limit to the most the control can hold.
    SendMessageW(Handle(), EM_SETLIMITTEXT, 0, 0);
  }

  String Text() const override {
    const int length = GetWindowTextLengthW(Handle());
    String text(std::size_t(length) + 1, u'\0');
    const int copied = GetWindowTextW(Handle(), reinterpret_cast<wchar_t*>(text.data()), length + 1);
    text.resize(std::size_t(copied));
    return text;
  }

  bool StoreText(const String& text) override {
    RedrawSuspended suspended(Handle());
    const String previous = Text();
    const bool stored = SendText(Handle(), text);
    // A refused text leaves the pane with what it had.
    if (!stored) SendText(Handle(), previous);
    SendMessageW(Handle(), EM_SETSEL, 0, 0);
    SendMessageW(Handle(), EM_SCROLLCARET, 0, 0);
    return stored;
  }

  int CaretPosition() const override {
    DWORD start = 0;
    SendMessageW(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
    return int(start);
  }

  void PlaceCaret(int position) override {
    SendMessageW(Handle(), EM_SETSEL, WPARAM(position), LPARAM(position));
    SendMessageW(Handle(), EM_SCROLLCARET, 0, 0);
  }
};

}  // namespace

std::unique_ptr<TMemoDriver> MakeMemoDriver(TForm& owner, const TMemo& memo, const TComponentDescription& description) {
  return std::make_unique<MemoDriverWin32>(owner, memo, description);
}
