// What screen readers say of a form's news wherever the focus is, on Win32.
//
// [x] an announcer for each announced child of a form: a child window of no
//     size, a static text holding the child's last news; never painted,
//     never focused, no child the form tells screen readers of
// [x] where a UI Automation client listens and the system has UI
//     Automation's notifications (Windows 10 1709 and later): a notification
//     with the news, which Narrator and NVDA speak wherever the focus is
// [x] never under wine: no UI Automation client there can listen for
//     notifications (wine 8 has no client; wine 10's refuses a notification
//     handler, E_NOTIMPL), while wine 10 has the notification and says that
//     clients listen where none does
// [x] elsewhere (Windows 7 and 8, wine), or where the system refuses the
//     notification: the announcer marked as a polite live region and its
//     live region change raised, which the system's UI Automation turns into
//     its live region event; a screen reader reads the announcer's text
// [x] one of the two only: NVDA speaks both, and would say each news twice
// [x] uiautomationcore, ole32 and oleaut32 loaded when the first news comes,
//     so that the program starts on systems without them

#include "Backend.h"
#include "WindowsWin32.h"

#include <commctrl.h>
#include <initguid.h>
#include <oleacc.h>
#include <uiautomationcore.h>

#include "Form.h"
#include "FormWin32.h"
#include "StringWin32.h"

namespace {

// Windows 8's EVENT_OBJECT_LIVEREGIONCHANGED; the headers show it only to
// programs that need Windows 8, and on Windows 7 no one listens for it.
constexpr DWORD kLiveRegionChanged = 0x8019;

// UI Automation's live setting, as dynamic annotation sets it on an MSAA
// object; its value Polite: spoken when the screen reader has said what it
// is saying.
constexpr GUID kLiveSettingProperty{0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG kLivePolite = 1;

// UiaRaiseNotificationEvent's kind Other and its processing
// CurrentThenMostRecent: the news being said is not cut off (a digit by the
// fragment that follows it), and of the news that comes meanwhile only the
// newest is said after it, so fast presses leave no queue of stale digits.
constexpr int kNotificationKindOther = 4;
constexpr int kCurrentThenMostRecent = 4;

// The object id of a window's UI Automation provider. The entries of
// uiautomationcore.dll are declared here: the header that declares them does
// not compile as C++ (a parameter is named "new").
constexpr LONG kUiaRootObjectId = -25;
// UIA_E_ELEMENTNOTAVAILABLE: the element is gone.
constexpr HRESULT kElementNotAvailable = HRESULT(0x80040201);

// The entries the announcer needs of the system's libraries.
struct Libraries {
  HRESULT(WINAPI* RaiseNotificationEvent)(IRawElementProviderSimple*, int, int, BSTR, BSTR) = nullptr;
  BOOL(WINAPI* ClientsAreListening)() = nullptr;
  HRESULT(WINAPI* HostProviderFromHwnd)(HWND, IRawElementProviderSimple**) = nullptr;
  LRESULT(WINAPI* ReturnRawElementProvider)(HWND, WPARAM, LPARAM, IRawElementProviderSimple*) = nullptr;
  decltype(&::CoCreateInstance) CoCreateInstance = nullptr;
  decltype(&::SysAllocString) SysAllocString = nullptr;
  decltype(&::SysFreeString) SysFreeString = nullptr;
  bool com = false;
  // Wine's ntdll has an entry of its own that names its version.
  bool wine = false;
  // Whether the system can raise UI Automation's notifications that a
  // client can hear.
  bool Notifications() const {
    return !wine && com && RaiseNotificationEvent && ClientsAreListening && HostProviderFromHwnd &&
           ReturnRawElementProvider && SysAllocString && SysFreeString;
  }
};

template <class Function>
void Load(Function& function, HMODULE library, const char* name) {
  if (library) function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

// From the system's own folder only, never from the program's.
HMODULE SystemLibrary(const wchar_t* name) { return LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32); }

const Libraries& System() {
  static const Libraries libraries = [] {
    Libraries l;
    l.wine = GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
    const HMODULE ole32 = SystemLibrary(L"ole32.dll");
    HRESULT(WINAPI * coInitializeEx)(void*, DWORD) = nullptr;
    Load(coInitializeEx, ole32, "CoInitializeEx");
    // The providers and the annotation service are COM objects of this thread.
    l.com = coInitializeEx && SUCCEEDED(coInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    Load(l.CoCreateInstance, ole32, "CoCreateInstance");
    const HMODULE oleaut32 = SystemLibrary(L"oleaut32.dll");
    Load(l.SysAllocString, oleaut32, "SysAllocString");
    Load(l.SysFreeString, oleaut32, "SysFreeString");
    const HMODULE uia = SystemLibrary(L"uiautomationcore.dll");
    Load(l.RaiseNotificationEvent, uia, "UiaRaiseNotificationEvent");
    Load(l.ClientsAreListening, uia, "UiaClientsAreListening");
    Load(l.HostProviderFromHwnd, uia, "UiaHostProviderFromHwnd");
    Load(l.ReturnRawElementProvider, uia, "UiaReturnRawElementProvider");
    return l;
  }();
  return libraries;
}

// The announcer's own UI Automation provider. A notification needs a
// provider of the window's own as its source: raised on the one that
// UiaHostProviderFromHwnd gives, it reaches no client. This one tells
// nothing itself; the window's host provider tells all the rest.
class AnnouncerProvider final : public IRawElementProviderSimple {
 public:
  explicit AnnouncerProvider(HWND window) : window_(window) {}
  AnnouncerProvider(const AnnouncerProvider&) = delete;
  AnnouncerProvider& operator=(const AnnouncerProvider&) = delete;

  STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    if (iid == __uuidof(IUnknown) || iid == __uuidof(IRawElementProviderSimple)) {
      *object = static_cast<IRawElementProviderSimple*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return InterlockedIncrement(&references_); }
  STDMETHODIMP_(ULONG) Release() override {
    const ULONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return left;
  }

  STDMETHODIMP get_ProviderOptions(ProviderOptions* options) override {
    if (!options) return E_POINTER;
    *options = ProviderOptions(ProviderOptions_ServerSideProvider | ProviderOptions_UseComThreading);
    return S_OK;
  }
  STDMETHODIMP GetPatternProvider(PATTERNID, IUnknown** pattern) override {
    if (!pattern) return E_POINTER;
    *pattern = nullptr;
    return S_OK;
  }
  STDMETHODIMP GetPropertyValue(PROPERTYID, VARIANT* value) override {
    if (!value) return E_POINTER;
    value->vt = VT_EMPTY;
    return S_OK;
  }
  STDMETHODIMP get_HostRawElementProvider(IRawElementProviderSimple** host) override {
    if (!host) return E_POINTER;
    *host = nullptr;
    if (!IsWindow(window_)) return kElementNotAvailable;
    return System().HostProviderFromHwnd(window_, host);
  }

 private:
  ~AnnouncerProvider() = default;
  HWND window_;
  LONG references_ = 1;
};

// What an announcer window holds beyond its text: its provider where the
// system has notifications, its annotation once it is marked live.
struct Announcer {
  IRawElementProviderSimple* provider = nullptr;
  IAccPropServices* annotations = nullptr;
  bool markTried = false;
};

constexpr UINT_PTR kSubclassId = 0x4E41;  // "NA"
// The announcers' control ids, from this one on by the index of the
// form's child they speak for.
constexpr int kFirstAnnouncerId = 0x4E00;

LRESULT CALLBACK AnnouncerSubclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
  auto* announcer = reinterpret_cast<Announcer*>(data);
  // The object id comes as a 32-bit value in a 64-bit parameter.
  if (message == WM_GETOBJECT && LONG(DWORD(lParam)) == kUiaRootObjectId && announcer->provider)
    return System().ReturnRawElementProvider(hwnd, wParam, lParam, announcer->provider);
  if (message == WM_NCDESTROY) {
    if (announcer->provider) {
      // Clients holding the provider are told that it is gone.
      System().ReturnRawElementProvider(hwnd, 0, 0, nullptr);
      announcer->provider->Release();
    }
    if (announcer->annotations) {
      const MSAAPROPID property = kLiveSettingProperty;
      announcer->annotations->ClearHwndProps(hwnd, DWORD(OBJID_CLIENT), CHILDID_SELF, &property, 1);
      announcer->annotations->Release();
    }
    RemoveWindowSubclass(hwnd, AnnouncerSubclass, kSubclassId);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    delete announcer;
  }
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

// The static text control leaves its window's user data to its owner.
Announcer* AnnouncerData(HWND window) { return reinterpret_cast<Announcer*>(GetWindowLongPtrW(window, GWLP_USERDATA)); }

// The announcer for one of a form's children, made at its first news. Each
// child has its own: a screen reader reads an announcer's text only when it
// takes the event, and by then a second announcer's news (the fragment
// after the digit of the same press) must not have replaced the first's.
// At no size it paints nothing, and a static text takes no focus.
HWND AnnouncerOf(HWND form, std::size_t index) {
  const int id = kFirstAnnouncerId + int(index);
  if (const HWND existing = GetDlgItem(form, id)) return existing;
  const HWND window = CreateWindowExW(0, L"Static", L"", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0, 0, 0, 0,
                                      form, reinterpret_cast<HMENU>(INT_PTR(id)), GetModuleHandleW(nullptr),
                                      nullptr);
  if (!window) return nullptr;
  auto* announcer = new Announcer;
  // UI Automation meets the window with its own provider from the start.
  if (System().Notifications()) announcer->provider = new AnnouncerProvider(window);
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(announcer));
  SetWindowSubclass(window, AnnouncerSubclass, kSubclassId, reinterpret_cast<DWORD_PTR>(announcer));
  return window;
}

// Whether the system took the notification.
bool RaiseNotification(const Announcer& announcer, const String& text) {
  const Libraries& system = System();
  const BSTR news = system.SysAllocString(WideOf(text));
  const BSTR activity = system.SysAllocString(L"Layer.News");
  const bool raised = news && activity &&
                      SUCCEEDED(system.RaiseNotificationEvent(announcer.provider, kNotificationKindOther,
                                                              kCurrentThenMostRecent, news, activity));
  system.SysFreeString(news);
  system.SysFreeString(activity);
  return raised;
}

// Marks the announcer as a polite live region where the system can annotate
// it, for screen readers that read MSAA through UI Automation; tried once.
void MarkLive(HWND window, Announcer& announcer) {
  const Libraries& system = System();
  if (announcer.markTried) return;
  announcer.markTried = true;
  if (!system.com || !system.CoCreateInstance) return;
  IAccPropServices* annotations = nullptr;
  if (FAILED(system.CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                     reinterpret_cast<void**>(&annotations))) ||
      !annotations)
    return;
  VARIANT polite;
  polite.vt = VT_I4;
  polite.lVal = kLivePolite;
  if (FAILED(annotations->SetHwndProp(window, DWORD(OBJID_CLIENT), CHILDID_SELF, kLiveSettingProperty, polite))) {
    annotations->Release();
    return;
  }
  announcer.annotations = annotations;
}

}  // namespace

void SpeakNatively(TForm& form, const TAccessibleChildren&, std::size_t index, const String& text) {
  const HWND window = form.Native().hwnd ? AnnouncerOf(form.Native().hwnd, index) : nullptr;
  Announcer* announcer = window ? AnnouncerData(window) : nullptr;
  if (!announcer) return;
  // Its text is what a screen reader reads of it, on either way.
  SetWindowTextW(window, WideOf(text));
  const Libraries& system = System();
  if (announcer->provider && system.ClientsAreListening() && RaiseNotification(*announcer, text)) return;
  MarkLive(window, *announcer);
  NotifyWinEvent(kLiveRegionChanged, window, OBJID_CLIENT, CHILDID_SELF);
}
