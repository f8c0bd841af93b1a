// What screen readers are told, on Win32: Microsoft Active Accessibility.
//
// [x] the form's client object, answering WM_GETOBJECT: the system's own,
//     with the form's children in their order (AccessibleChildren.h) as
//     children ids 1, 2, ...: a windowed control as its window's object, a
//     painted part as a simple child answered by the form
// [x] a label a static text named by its digit, an image a graphic with
//     its name and description; neither is focusable
// [x] a windowed control's name and description, where the program gives
//     them, over the system's object of that control
// [x] EVENT_OBJECT_NAMECHANGE and EVENT_OBJECT_DESCRIPTIONCHANGE, but no
//     description change of the focused control
// [x] a point's child found by the layer's rule
// [x] oleacc, ole32 and oleaut32 loaded only when a screen reader first
//     asks, so that a start without one costs nothing

#include "Backend.h"
#include "WindowsWin32.h"

#include <commctrl.h>
#include <oleacc.h>

#include <memory>
#include <optional>
#include <vector>

#include "Accessible.h"
#include "AccessibleChildren.h"
#include "Control.h"
#include "DelegatingAccessibleWin32.h"
#include "Form.h"
#include "FormWin32.h"
#include "NativeWin32.h"
#include "StringWin32.h"

namespace {

// A form's window and its children as the system knows them: for each
// child a windowed control's window, or null for a painted part, which the
// form answers for itself. The accessible objects handed out share it and
// may outlive the form.
struct FormNative {
  HWND hwnd = nullptr;
  std::shared_ptr<const TAccessibleChildren> children;
  std::vector<HWND> windows;
};

// Which of its form's children a windowed control's window is.
struct ControlNative {
  std::shared_ptr<const TAccessibleChildren> children;
  std::size_t index;
  const TAccessibleChild& Told() const { return (*children)[index]; }
};

// The few entries of the accessibility libraries the backend needs, from
// the system's DLLs at the first request of a screen reader.
struct Libraries {
  decltype(&::LresultFromObject) LresultFromObject = nullptr;
  decltype(&::CreateStdAccessibleObject) CreateStdAccessibleObject = nullptr;
  decltype(&::AccessibleObjectFromWindow) AccessibleObjectFromWindow = nullptr;
  decltype(&::SysAllocString) SysAllocString = nullptr;
  bool loaded = false;
};

template <class Function>
void Load(Function& function, HMODULE library, const char* name) {
  if (library) function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

const Libraries& Oleacc() {
  static const Libraries libraries = [] {
    Libraries l;
    // Marshalling an object to another process needs COM on this thread.
    const HMODULE ole32 = LoadLibraryW(L"ole32.dll");
    using CoInitializeExFunction = HRESULT(WINAPI*)(void*, DWORD);
    CoInitializeExFunction coInitializeEx = nullptr;
    Load(coInitializeEx, ole32, "CoInitializeEx");
    if (!coInitializeEx || FAILED(coInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return l;
    const HMODULE oleacc = LoadLibraryW(L"oleacc.dll");
    Load(l.LresultFromObject, oleacc, "LresultFromObject");
    Load(l.CreateStdAccessibleObject, oleacc, "CreateStdAccessibleObject");
    Load(l.AccessibleObjectFromWindow, oleacc, "AccessibleObjectFromWindow");
    Load(l.SysAllocString, LoadLibraryW(L"oleaut32.dll"), "SysAllocString");
    l.loaded = l.LresultFromObject && l.CreateStdAccessibleObject && l.AccessibleObjectFromWindow && l.SysAllocString;
    return l;
  }();
  return libraries;
}

HRESULT Answer(const String& text, BSTR* out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (text.empty()) return S_FALSE;
  *out = Oleacc().SysAllocString(WideOf(text));
  return *out ? S_OK : E_OUTOFMEMORY;
}

bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// A windowed control: the system's object with the program's name and
// description, where it gave them.
class ControlAccessible final : public DelegatingAccessible {
 public:
  ControlAccessible(IAccessible* inner, ControlNative control)
      : DelegatingAccessible(inner), control_(std::move(control)) {}

  STDMETHODIMP get_accName(VARIANT child, BSTR* name) override {
    const TAccessibleChild& told = control_.Told();
    if (!IsSelf(child) || told.Name().empty()) return DelegatingAccessible::get_accName(child, name);
    return told.Control() ? Answer(told.Name(), name) : RPC_E_DISCONNECTED;
  }
  STDMETHODIMP get_accDescription(VARIANT child, BSTR* text) override {
    const TAccessibleChild& told = control_.Told();
    if (!IsSelf(child) || told.Description().empty()) return DelegatingAccessible::get_accDescription(child, text);
    return told.Control() ? Answer(told.Description(), text) : RPC_E_DISCONNECTED;
  }

 private:
  ControlNative control_;
};

// The form's client area: the system's object, with the form's children.
class FormAccessible final : public DelegatingAccessible {
 public:
  FormAccessible(IAccessible* inner, std::shared_ptr<const FormNative> form)
      : DelegatingAccessible(inner), form_(std::move(form)) {}

  STDMETHODIMP get_accChildCount(LONG* count) override {
    if (!count) return E_POINTER;
    *count = LONG(form_->children->Count());
    return S_OK;
  }

  STDMETHODIMP get_accChild(VARIANT child, IDispatch** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (Part(child)) return S_FALSE;  // a simple child, answered here
    if (const HWND window = ChildWindow(child))
      return Oleacc().AccessibleObjectFromWindow(window, DWORD(OBJID_CLIENT), __uuidof(IDispatch),
                                                 reinterpret_cast<void**>(object));
    return DelegatingAccessible::get_accChild(child, object);
  }

  STDMETHODIMP get_accName(VARIANT child, BSTR* name) override {
    if (const TAccessibleChild* part = Part(child)) return Answer(part->Name(), name);
    return DelegatingAccessible::get_accName(child, name);
  }
  STDMETHODIMP get_accDescription(VARIANT child, BSTR* text) override {
    if (const TAccessibleChild* part = Part(child)) return Answer(part->Description(), text);
    return DelegatingAccessible::get_accDescription(child, text);
  }
  STDMETHODIMP get_accRole(VARIANT child, VARIANT* role) override {
    const TAccessibleChild* part = Part(child);
    if (!part) return DelegatingAccessible::get_accRole(child, role);
    if (!role) return E_POINTER;
    role->vt = VT_I4;
    role->lVal = part->Role() == TPaintedRole::Text ? ROLE_SYSTEM_STATICTEXT : ROLE_SYSTEM_GRAPHIC;
    return S_OK;
  }
  STDMETHODIMP get_accState(VARIANT child, VARIANT* state) override {
    if (!Part(child)) return DelegatingAccessible::get_accState(child, state);
    if (!state) return E_POINTER;
    state->vt = VT_I4;
    state->lVal = STATE_SYSTEM_READONLY | (IsWindowVisible(form_->hwnd) ? 0 : STATE_SYSTEM_INVISIBLE);
    return S_OK;
  }
  STDMETHODIMP get_accValue(VARIANT child, BSTR* value) override { return Nothing(child, value, &DelegatingAccessible::get_accValue); }
  STDMETHODIMP get_accHelp(VARIANT child, BSTR* help) override { return Nothing(child, help, &DelegatingAccessible::get_accHelp); }
  STDMETHODIMP get_accKeyboardShortcut(VARIANT child, BSTR* keys) override {
    return Nothing(child, keys, &DelegatingAccessible::get_accKeyboardShortcut);
  }
  STDMETHODIMP get_accDefaultAction(VARIANT child, BSTR* action) override {
    return Nothing(child, action, &DelegatingAccessible::get_accDefaultAction);
  }
  STDMETHODIMP get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
    if (Part(child)) return DISP_E_MEMBERNOTFOUND;
    return DelegatingAccessible::get_accHelpTopic(file, child, topic);
  }
  STDMETHODIMP accSelect(LONG flags, VARIANT child) override {
    if (Part(child)) return DISP_E_MEMBERNOTFOUND;
    return DelegatingAccessible::accSelect(flags, child);
  }
  STDMETHODIMP accDoDefaultAction(VARIANT child) override {
    if (Part(child)) return DISP_E_MEMBERNOTFOUND;
    return DelegatingAccessible::accDoDefaultAction(child);
  }

  STDMETHODIMP accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override {
    const TAccessibleChild* part = Part(child);
    if (!part) return DelegatingAccessible::accLocation(left, top, width, height, child);
    if (!left || !top || !width || !height) return E_POINTER;
    const TRect bounds = part->Bounds();
    POINT corner{bounds.Left, bounds.Top};
    ClientToScreen(form_->hwnd, &corner);
    *left = corner.x;
    *top = corner.y;
    *width = bounds.Width();
    *height = bounds.Height();
    return S_OK;
  }

  // A windowed control is answered with its window's object, a painted
  // part by its id; a point where no child stands is the form's own.
  STDMETHODIMP accHitTest(LONG x, LONG y, VARIANT* child) override {
    if (!child) return E_POINTER;
    POINT point{x, y};
    ScreenToClient(form_->hwnd, &point);
    const std::optional<std::size_t> index = form_->children->At(point.x, point.y);
    if (!index) return DelegatingAccessible::accHitTest(x, y, child);
    const VARIANT id = IdOf(*index);
    if (!Part(id)) {
      IDispatch* object = nullptr;
      if (get_accChild(id, &object) == S_OK && object) {
        child->vt = VT_DISPATCH;
        child->pdispVal = object;
        return S_OK;
      }
    }
    *child = id;
    return S_OK;
  }

  // Next and previous walk the children in id order.
  STDMETHODIMP accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
    if (!end) return E_POINTER;
    LONG count = 0;
    get_accChildCount(&count);
    LONG target = 0;
    if (IsSelf(start) && direction == NAVDIR_FIRSTCHILD) target = 1;
    else if (IsSelf(start) && direction == NAVDIR_LASTCHILD) target = count;
    else if (start.vt == VT_I4 && start.lVal > 0 && direction == NAVDIR_NEXT) target = start.lVal + 1;
    else if (start.vt == VT_I4 && start.lVal > 0 && direction == NAVDIR_PREVIOUS) target = start.lVal - 1;
    else return DelegatingAccessible::accNavigate(direction, start, end);
    end->vt = VT_EMPTY;
    if (target < 1 || target > count) return S_FALSE;
    VARIANT found;
    found.vt = VT_I4;
    found.lVal = target;
    IDispatch* object = nullptr;
    if (get_accChild(found, &object) == S_OK && object) {
      end->vt = VT_DISPATCH;
      end->pdispVal = object;
    } else {
      *end = found;
    }
    return S_OK;
  }

 private:
  static VARIANT IdOf(std::size_t index) {
    VARIANT id;
    id.vt = VT_I4;
    id.lVal = LONG(index) + 1;
    return id;
  }

  // The index of the child an id names, if it names one.
  std::optional<std::size_t> IndexOf(const VARIANT& child) const {
    if (child.vt != VT_I4 || child.lVal < 1 || std::size_t(child.lVal) > form_->children->Count()) return std::nullopt;
    return std::size_t(child.lVal) - 1;
  }

  // The painted part a child id names; null for any other id.
  const TAccessibleChild* Part(const VARIANT& child) const {
    const std::optional<std::size_t> index = IndexOf(child);
    if (!index || (*form_->children)[*index].Role() == TPaintedRole::None) return nullptr;
    return &(*form_->children)[*index];
  }

  // The window of the windowed control a child id names; null for any other id.
  HWND ChildWindow(const VARIANT& child) const {
    const std::optional<std::size_t> index = IndexOf(child);
    return index ? form_->windows[*index] : nullptr;
  }

  // A painted part has no value, help, shortcut or action.
  HRESULT Nothing(VARIANT child, BSTR* out, HRESULT (STDMETHODCALLTYPE DelegatingAccessible::*ask)(VARIANT, BSTR*)) {
    if (!Part(child)) return (this->*ask)(child, out);
    if (!out) return E_POINTER;
    *out = nullptr;
    return S_FALSE;
  }

  std::shared_ptr<const FormNative> form_;
};

// Answers a screen reader's request for the window's client object with
// the object that make() builds over the system's one.
template <class Make>
LRESULT AnswerGetObject(HWND hwnd, WPARAM wParam, LPARAM lParam, Make make) {
  // The object id comes as a 32-bit value in a 64-bit parameter.
  if (LONG(DWORD(lParam)) != OBJID_CLIENT || !Oleacc().loaded) return -1;
  IAccessible* standard = nullptr;
  if (FAILED(Oleacc().CreateStdAccessibleObject(hwnd, OBJID_CLIENT, __uuidof(IAccessible),
                                                reinterpret_cast<void**>(&standard))))
    return -1;
  IAccessible* object = make(standard);
  const LRESULT answer = Oleacc().LresultFromObject(__uuidof(IAccessible), wParam, object);
  object->Release();
  return answer;
}

constexpr UINT_PTR kSubclassId = 0x4E43;  // "NC"

LRESULT CALLBACK FormSubclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
  auto* form = reinterpret_cast<std::shared_ptr<const FormNative>*>(data);
  if (message == WM_GETOBJECT) {
    const LRESULT answer = AnswerGetObject(hwnd, wParam, lParam, [form](IAccessible* standard) -> IAccessible* {
      return new FormAccessible(standard, *form);
    });
    if (answer >= 0) return answer;
  } else if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(hwnd, FormSubclass, kSubclassId);
    delete form;
  }
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK ControlSubclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
  auto* control = reinterpret_cast<ControlNative*>(data);
  if (message == WM_GETOBJECT) {
    const LRESULT answer = AnswerGetObject(hwnd, wParam, lParam, [control](IAccessible* standard) -> IAccessible* {
      return new ControlAccessible(standard, *control);
    });
    if (answer >= 0) return answer;
  } else if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(hwnd, ControlSubclass, kSubclassId);
    delete control;
  }
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

void Announce(HWND hwnd, LONG child, TAccessibleChanges changes) {
  if (changes.Name) NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, hwnd, OBJID_CLIENT, child);
  if (changes.Description) NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, hwnd, OBJID_CLIENT, child);
}

}  // namespace

void ExposeNatively(TForm& form, std::shared_ptr<const TAccessibleChildren> children) {
  auto native = std::make_shared<FormNative>();
  native->hwnd = form.Native().hwnd;
  native->children = children;
  for (std::size_t index = 0; index < children->Count(); ++index) {
    const TAccessibleChild& child = (*children)[index];
    const HWND window = child.Role() == TPaintedRole::None ? NativeWindow(*child.Control()) : nullptr;
    native->windows.push_back(window);
    // From now on the control's window answers screen readers with the
    // texts the program gives it.
    if (window)
      SetWindowSubclass(window, ControlSubclass, kSubclassId,
                        reinterpret_cast<DWORD_PTR>(new ControlNative{children, index}));
  }
  if (!native->hwnd) return;
  SetWindowSubclass(native->hwnd, FormSubclass, kSubclassId,
                    reinterpret_cast<DWORD_PTR>(new std::shared_ptr<const FormNative>(native)));
}

void AnnounceNatively(TForm& form, const TAccessibleChildren& children, std::size_t index,
                      TAccessibleChanges changes) {
  const TAccessibleChild& child = children[index];
  if (child.Role() != TPaintedRole::None) {
    Announce(form.Native().hwnd, LONG(index) + 1, changes);
    return;
  }
  const HWND window = child.Control() ? NativeWindow(*child.Control()) : nullptr;
  if (!window) return;
  // Screen readers read out a new description of the focused control whole
  // (NVDA does): the button's counts would follow every press. Its
  // description is current whenever it is asked for ("where am I").
  if (window == GetFocus()) changes.Description = false;
  Announce(window, CHILDID_SELF, changes);
}
