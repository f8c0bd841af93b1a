// The memo on Win32: a multi-line EDIT control.
//
// [x] ES_MULTILINE | ES_WANTRETURN, word-wrapped (no ES_AUTOHSCROLL), no scroll bars
// [x] sunken client edge, no length limit, selection hidden without the focus
// [x] SetText in one WM_SETTEXT with redrawing suspended, caret at the start

#include "Memo.h"

#include "Exception.h"
#include "FormDescription.h"
#include "FormWin32.h"
#include "NativeWin32.h"
#include "StringWin32.h"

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

struct TMemo::Impl {
  Impl(TForm::Impl& form, const TComponentDescription& d)
      : window(form, L"EDIT", kMemoStyle, WS_EX_CLIENTEDGE, d, d.Text) {
    // Zero lifts the limit to the most the control can hold.
    SendMessageW(window.Handle(), EM_SETLIMITTEXT, 0, 0);
  }
  TChildWindow window;
};

TMemo::TMemo(TForm& owner, const TComponentDescription& description)
    : TControl(description.Name), impl_(std::make_unique<Impl>(owner.Native(), description)) {
  const RECT b = ChildBounds(impl_->window.Handle());
  SetBoundsRecord(b.left, b.top, b.right - b.left, b.bottom - b.top);
}

TMemo::~TMemo() = default;

String TMemo::Text() const {
  const HWND control = impl_->window.Handle();
  const int length = GetWindowTextLengthW(control);
  String text(std::size_t(length) + 1, u'\0');
  const int copied = GetWindowTextW(control, reinterpret_cast<wchar_t*>(text.data()), length + 1);
  text.resize(std::size_t(copied));
  return text;
}

void TMemo::SetText(const String& text) {
  const HWND control = impl_->window.Handle();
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
  SendMessageW(impl_->window.Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
  return int(start);
}

void TMemo::SetSelStart(int position) {
  SendMessageW(impl_->window.Handle(), EM_SETSEL, WPARAM(position), LPARAM(position));
  SendMessageW(impl_->window.Handle(), EM_SCROLLCARET, 0, 0);
}

bool TMemo::Focused() const { return impl_->window.Focused(); }

void TMemo::SetFocus() { impl_->window.SetFocus(); }

HWND NativeWindow(TMemo& memo) { return memo.Native().window.Handle(); }
