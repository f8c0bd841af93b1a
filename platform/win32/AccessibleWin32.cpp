// What screen readers are told, on Win32: Microsoft Active Accessibility.
//
// [x] the form's client object, answering WM_GETOBJECT: the system's own,
//     with the labels and images as simple children of it (ids 1, 2, ...
//     in the order of the description), then the windowed controls
// [x] a label a static text named by its digit, an image a graphic with
//     its name and description; neither is focusable
// [x] a windowed control's name and description, where the program gives
//     them, over the system's object of that control
// [x] EVENT_OBJECT_NAMECHANGE and EVENT_OBJECT_DESCRIPTIONCHANGE
// [x] oleacc, ole32 and oleaut32 loaded only when a screen reader first
//     asks, so that a start without one costs nothing

#include "WindowsWin32.h"

#include <commctrl.h>
#include <oleacc.h>

#include <map>
#include <memory>
#include <vector>

#include "Accessible.h"
#include "Control.h"
#include "DelegatingAccessibleWin32.h"
#include "Form.h"
#include "FormWin32.h"
#include "NativeWin32.h"
#include "StringWin32.h"

namespace {

// What screen readers were last told of one control. The accessible
// objects handed out share it and may outlive the control; they answer
// nothing once it is gone.
struct Told {
  String name, description;
  RECT bounds{};
  LONG role = ROLE_SYSTEM_CLIENT;
  // Where changes are announced: a form and a child id, or a control's
  // own window as itself.
  HWND window = nullptr;
  LONG child = CHILDID_SELF;
  bool gone = false;
};

struct Changes {
  bool name = false, description = false;
};

Changes Take(Told& told, const TControl& control) {
  const String name = AccessibleNameOf(control);
  const String description = control.AccessibleDescription();
  const Changes changes{name != told.name, description != told.description};
  told.name = name;
  told.description = description;
  told.bounds = RECT{control.Left(), control.Top(), control.Left() + control.Width(), control.Top() + control.Height()};
  return changes;
}

// The form's painted parts and what was told of each, in child id order.
struct FormTold {
  HWND hwnd = nullptr;
  std::vector<std::shared_ptr<Told>> parts;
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
  ControlAccessible(IAccessible* inner, std::shared_ptr<Told> told) : DelegatingAccessible(inner), told_(std::move(told)) {}

  STDMETHODIMP get_accName(VARIANT child, BSTR* name) override {
    if (!IsSelf(child) || told_->name.empty()) return DelegatingAccessible::get_accName(child, name);
    return told_->gone ? RPC_E_DISCONNECTED : Answer(told_->name, name);
  }
  STDMETHODIMP get_accDescription(VARIANT child, BSTR* text) override {
    if (!IsSelf(child) || told_->description.empty()) return DelegatingAccessible::get_accDescription(child, text);
    return told_->gone ? RPC_E_DISCONNECTED : Answer(told_->description, text);
  }

 private:
  std::shared_ptr<Told> told_;
};

// The form's client area: the system's object, with the painted parts as
// its first children and its child windows after them.
class FormAccessible final : public DelegatingAccessible {
 public:
  FormAccessible(IAccessible* inner, std::shared_ptr<FormTold> form) : DelegatingAccessible(inner), form_(std::move(form)) {}

  STDMETHODIMP get_accChildCount(LONG* count) override {
    if (!count) return E_POINTER;
    *count = LONG(form_->parts.size() + ChildWindows().size());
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
    if (const Told* part = Part(child)) return Answer(part->name, name);
    return DelegatingAccessible::get_accName(child, name);
  }
  STDMETHODIMP get_accDescription(VARIANT child, BSTR* text) override {
    if (const Told* part = Part(child)) return Answer(part->description, text);
    return DelegatingAccessible::get_accDescription(child, text);
  }
  STDMETHODIMP get_accRole(VARIANT child, VARIANT* role) override {
    const Told* part = Part(child);
    if (!part) return DelegatingAccessible::get_accRole(child, role);
    if (!role) return E_POINTER;
    role->vt = VT_I4;
    role->lVal = part->role;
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
    const Told* part = Part(child);
    if (!part) return DelegatingAccessible::accLocation(left, top, width, height, child);
    if (!left || !top || !width || !height) return E_POINTER;
    POINT corner{part->bounds.left, part->bounds.top};
    ClientToScreen(form_->hwnd, &corner);
    *left = corner.x;
    *top = corner.y;
    *width = part->bounds.right - part->bounds.left;
    *height = part->bounds.bottom - part->bounds.top;
    return S_OK;
  }

  // A windowed control lies over the painted parts, as for the mouse; of
  // the painted parts, a later one lies over an earlier one.
  STDMETHODIMP accHitTest(LONG x, LONG y, VARIANT* child) override {
    if (!child) return E_POINTER;
    POINT point{x, y};
    ScreenToClient(form_->hwnd, &point);
    const HWND window = ChildWindowFromPointEx(form_->hwnd, point, CWP_SKIPINVISIBLE);
    if (window && window != form_->hwnd) return DelegatingAccessible::accHitTest(x, y, child);
    for (std::size_t part = form_->parts.size(); part > 0; --part)
      if (PtInRect(&form_->parts[part - 1]->bounds, point)) {
        child->vt = VT_I4;
        child->lVal = LONG(part);
        return S_OK;
      }
    return DelegatingAccessible::accHitTest(x, y, child);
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
  // The painted part a child id names; null for any other id.
  const Told* Part(const VARIANT& child) const {
    if (child.vt != VT_I4 || child.lVal < 1 || std::size_t(child.lVal) > form_->parts.size()) return nullptr;
    return form_->parts[std::size_t(child.lVal) - 1].get();
  }

  std::vector<HWND> ChildWindows() const {
    std::vector<HWND> windows;
    for (HWND child = GetWindow(form_->hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
      windows.push_back(child);
    return windows;
  }

  HWND ChildWindow(const VARIANT& child) const {
    if (child.vt != VT_I4 || child.lVal <= LONG(form_->parts.size())) return nullptr;
    const std::vector<HWND> windows = ChildWindows();
    const std::size_t index = std::size_t(child.lVal) - form_->parts.size() - 1;
    return index < windows.size() ? windows[index] : nullptr;
  }

  // A painted part has no value, help, shortcut or action.
  HRESULT Nothing(VARIANT child, BSTR* out, HRESULT (STDMETHODCALLTYPE DelegatingAccessible::*ask)(VARIANT, BSTR*)) {
    if (!Part(child)) return (this->*ask)(child, out);
    if (!out) return E_POINTER;
    *out = nullptr;
    return S_FALSE;
  }

  std::shared_ptr<FormTold> form_;
};

// What was told of each control, by control: a painted part as a child of
// its form, a windowed control by its own window.
std::map<const TControl*, std::shared_ptr<Told>>& ToldOfControls() {
  static std::map<const TControl*, std::shared_ptr<Told>> told;
  return told;
}

void Forget(const std::shared_ptr<Told>& told) {
  told->gone = true;
  std::erase_if(ToldOfControls(), [&told](const auto& entry) { return entry.second == told; });
}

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
  auto* form = reinterpret_cast<std::shared_ptr<FormTold>*>(data);
  if (message == WM_GETOBJECT) {
    const LRESULT answer = AnswerGetObject(hwnd, wParam, lParam, [form](IAccessible* standard) -> IAccessible* {
      return new FormAccessible(standard, *form);
    });
    if (answer >= 0) return answer;
  } else if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(hwnd, FormSubclass, kSubclassId);
    for (const auto& part : (*form)->parts) Forget(part);
    delete form;
  }
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK ControlSubclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
  auto* told = reinterpret_cast<std::shared_ptr<Told>*>(data);
  if (message == WM_GETOBJECT) {
    const LRESULT answer = AnswerGetObject(hwnd, wParam, lParam, [told](IAccessible* standard) -> IAccessible* {
      return new ControlAccessible(standard, *told);
    });
    if (answer >= 0) return answer;
  } else if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(hwnd, ControlSubclass, kSubclassId);
    Forget(*told);
    delete told;
  }
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

void Announce(HWND hwnd, LONG child, Changes changes) {
  if (changes.name) NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, hwnd, OBJID_CLIENT, child);
  if (changes.description) NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, hwnd, OBJID_CLIENT, child);
}

}  // namespace

void ExposeToScreenReaders(TForm& form) {
  auto told = std::make_shared<FormTold>();
  told->hwnd = form.Native().hwnd;
  for (const auto& component : form.Components()) {
    const TPaintedRole painted = PaintedRoleOf(*component);
    if (painted == TPaintedRole::None) continue;
    const auto* control = static_cast<const TControl*>(component.get());
    const LONG role = painted == TPaintedRole::Text ? ROLE_SYSTEM_STATICTEXT : ROLE_SYSTEM_GRAPHIC;
    auto part = std::make_shared<Told>();
    part->role = role;
    Take(*part, *control);
    told->parts.push_back(part);
    part->window = told->hwnd;
    part->child = LONG(told->parts.size());
    ToldOfControls()[control] = part;
  }
  if (!told->hwnd) return;
  SetWindowSubclass(told->hwnd, FormSubclass, kSubclassId, reinterpret_cast<DWORD_PTR>(new std::shared_ptr<FormTold>(told)));
}

void AnnounceAccessibleChange(TControl& control) {
  const auto found = ToldOfControls().find(&control);
  if (found != ToldOfControls().end()) {
    Told& told = *found->second;
    Announce(told.window, told.child, Take(told, control));
    return;
  }
  // A windowed control's first text of its own: from now on its window
  // answers screen readers with it.
  const HWND window = NativeWindow(control);
  if (!window) return;
  auto told = std::make_shared<Told>();
  told->window = window;
  const Changes changes = Take(*told, control);
  ToldOfControls()[&control] = told;
  SetWindowSubclass(window, ControlSubclass, kSubclassId, reinterpret_cast<DWORD_PTR>(new std::shared_ptr<Told>(told)));
  Announce(window, CHILDID_SELF, changes);
}
