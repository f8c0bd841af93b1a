// The program's window as a screen reader reads it through Microsoft Active
// Accessibility: the form's client object and its children, found from the
// window as any client finds them, before and after presses of the button;
// and the order and the hit-testing of a window's children on the shared
// test window.

#include <gtest/gtest.h>

#include "WindowsWin32.h"

#include <oleacc.h>

#include <memory>
#include <optional>
#include <vector>

#include "Button.h"
#include "CheckBox.h"
#include "DigitChart.h"
#include "FormWin32.h"
#include "Image.h"
#include "Label.h"
#include "Memo.h"
#include "NativeWin32.h"
#include "Random.h"
#include "StringWin32.h"
#include "TestDriver.h"
#include "TestForm.h"
#include "Unit1.h"

namespace {

// An interface pointer released when it goes.
template <class T>
struct Com {
  T* p = nullptr;
  Com() = default;
  Com(const Com&) = delete;
  Com& operator=(const Com&) = delete;
  ~Com() {
    if (p) p->Release();
  }
  T* operator->() const { return p; }
  void** Out() { return reinterpret_cast<void**>(&p); }
};

VARIANT Child(LONG id) {
  VARIANT child;
  VariantInit(&child);
  child.vt = VT_I4;
  child.lVal = id;
  return child;
}

// The text a question answers with; "(none)" when it answers with none.
std::string Text(HRESULT result, BSTR text) {
  if (result != S_OK || !text) return "(none)";
  const std::string utf8 = StringToUtf8(StringOf(text, SysStringLen(text)));
  SysFreeString(text);
  return utf8;
}

std::string NameOf(IAccessible* object, LONG id = CHILDID_SELF) {
  BSTR name = nullptr;
  const HRESULT result = object->get_accName(Child(id), &name);
  return Text(result, name);
}

std::string DescriptionOf(IAccessible* object, LONG id = CHILDID_SELF) {
  BSTR text = nullptr;
  const HRESULT result = object->get_accDescription(Child(id), &text);
  return Text(result, text);
}

std::string ValueOf(IAccessible* object, LONG id = CHILDID_SELF) {
  BSTR text = nullptr;
  const HRESULT result = object->get_accValue(Child(id), &text);
  return Text(result, text);
}

LONG VariantLong(IAccessible* object, HRESULT (STDMETHODCALLTYPE IAccessible::*ask)(VARIANT, VARIANT*), LONG id) {
  VARIANT answer;
  VariantInit(&answer);
  if ((object->*ask)(Child(id), &answer) != S_OK || answer.vt != VT_I4) return -1;
  return answer.lVal;
}

LONG RoleOf(IAccessible* object, LONG id = CHILDID_SELF) { return VariantLong(object, &IAccessible::get_accRole, id); }
LONG StateOf(IAccessible* object, LONG id = CHILDID_SELF) { return VariantLong(object, &IAccessible::get_accState, id); }

// One child of the form as a reader finds it: a simple child answered by
// the form under its id, or an object of its own.
struct Found {
  LONG id = 0;
  std::string name, description;
  LONG role = -1, state = -1;
};

// The children AccessibleChildren lists, each asked for its name,
// description, role and state where it answers.
std::vector<Found> ChildrenOf(IAccessible* form) {
  LONG count = 0;
  EXPECT_EQ(form->get_accChildCount(&count), S_OK);
  std::vector<VARIANT> children(static_cast<std::size_t>(count));
  LONG got = 0;
  EXPECT_TRUE(SUCCEEDED(AccessibleChildren(form, 0, count, children.data(), &got)));
  std::vector<Found> found;
  for (LONG i = 0; i < got; ++i) {
    VARIANT& child = children[std::size_t(i)];
    if (child.vt == VT_I4) {
      found.push_back({child.lVal, NameOf(form, child.lVal), DescriptionOf(form, child.lVal),
                       RoleOf(form, child.lVal), StateOf(form, child.lVal)});
    } else if (child.vt == VT_DISPATCH) {
      Com<IAccessible> object;
      if (child.pdispVal && SUCCEEDED(child.pdispVal->QueryInterface(__uuidof(IAccessible), object.Out())))
        found.push_back({0, NameOf(object.p), DescriptionOf(object.p), RoleOf(object.p), StateOf(object.p)});
      if (child.pdispVal) child.pdispVal->Release();
    }
  }
  return found;
}

std::optional<Found> Named(const std::vector<Found>& children, const std::string& name) {
  for (const Found& child : children)
    if (child.name == name) return child;
  return std::nullopt;
}

// The name and description changes a reader's event hook is told of.
struct Event {
  DWORD kind;
  HWND window;
  LONG object, child;
};
std::vector<Event>* events = nullptr;

void CALLBACK Record(HWINEVENTHOOK, DWORD kind, HWND window, LONG object, LONG child, DWORD, DWORD) {
  if (events) events->push_back({kind, window, object, child});
}

class AccessibleTest : public testing::Test {
 protected:
  void SetUp() override {
    DigitChart = TDigitChart{};
    // From state 0 the generator gives 0, 0, 8.
    RandSeed = 0;
    form_ = std::make_unique<TForm1>();
    Form1 = form_.get();
    form_->Show();
    ProcessEvents();
    window_ = form_->Native().hwnd;
    ASSERT_EQ(AccessibleObjectFromWindow(window_, DWORD(OBJID_CLIENT), __uuidof(IAccessible), client_.Out()), S_OK);
    events = &seen_;
    hook_ = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_DESCRIPTIONCHANGE, nullptr, Record, 0, 0,
                            WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook_, nullptr);
  }

  void TearDown() override {
    if (hook_) UnhookWinEvent(hook_);
    events = nullptr;
    form_.reset();
    Form1 = nullptr;
  }

  // The child id under which the form answers for the painted part of that role.
  LONG PartId(LONG role) {
    for (const Found& child : ChildrenOf(client_.p))
      if (child.id > 0 && child.role == role) return child.id;
    ADD_FAILURE() << "no painted part of role " << role;
    return -1;
  }

  bool Seen(DWORD kind, LONG child) const {
    for (const Event& event : seen_)
      if (event.kind == kind && event.window == window_ && event.object == OBJID_CLIENT && event.child == child)
        return true;
    return false;
  }

  std::unique_ptr<TForm1> form_;
  HWND window_ = nullptr;
  Com<IAccessible> client_;
  std::vector<Event> seen_;
  HWINEVENTHOOK hook_ = nullptr;
};

TEST_F(AccessibleTest, TheFormAndEveryChildAreNamedBeforeAnyPress) {
  EXPECT_EQ(NameOf(client_.p), "Náhodná čísla");
  const std::vector<Found> children = ChildrenOf(client_.p);
  EXPECT_EQ(children.size(), 6u);
  for (const char* name : {"Úvod", "Fragment zdrojového kódu", "Vygeneruj náhodné číslo",
                           "Zobrazit fragmenty zdrojového kódu", "0", "Graf četností číslic"})
    EXPECT_TRUE(Named(children, name)) << name;

  const std::optional<Found> label = Named(children, "0");
  ASSERT_TRUE(label);
  EXPECT_EQ(label->role, ROLE_SYSTEM_STATICTEXT);
  const std::optional<Found> chart = Named(children, "Graf četností číslic");
  ASSERT_TRUE(chart);
  EXPECT_EQ(chart->role, ROLE_SYSTEM_GRAPHIC);
  EXPECT_EQ(chart->description, "Zatím nebylo vylosováno žádné číslo.");
  // The painted parts are read, never focused.
  for (const Found& painted : {*label, *chart}) EXPECT_EQ(painted.state & STATE_SYSTEM_FOCUSABLE, 0) << painted.name;
}

TEST_F(AccessibleTest, APanesOwnObjectCarriesItsNameAndItsText) {
  // A reader that starts from the pane's window, not from the form, finds the same name.
  Com<IAccessible> memo;
  ASSERT_EQ(AccessibleObjectFromWindow(NativeWindow(*form_->Memo1), DWORD(OBJID_CLIENT), __uuidof(IAccessible), memo.Out()),
            S_OK);
  EXPECT_EQ(NameOf(memo.p), "Úvod");
  EXPECT_EQ(RoleOf(memo.p), ROLE_SYSTEM_TEXT);
  EXPECT_EQ(ValueOf(memo.p), StringToUtf8(form_->Memo1->Text()));
}

TEST_F(AccessibleTest, EachPressRenamesTheLabelAndRedescribesTheChartAndAnnouncesIt) {
  const LONG label = PartId(ROLE_SYSTEM_STATICTEXT);
  const LONG chart = PartId(ROLE_SYSTEM_GRAPHIC);
  struct Step {
    const char* digit;
    const char* description;
    bool renamed;
  };
  const Step steps[] = {
      // The label showed "0" already: its name is the same, nothing to announce.
      {"0", "Četnosti: 0: 1, 1: 0, 2: 0, 3: 0, 4: 0, 5: 0, 6: 0, 7: 0, 8: 0, 9: 0; celkem 1", false},
      {"0", "Četnosti: 0: 2, 1: 0, 2: 0, 3: 0, 4: 0, 5: 0, 6: 0, 7: 0, 8: 0, 9: 0; celkem 2", false},
      {"8", "Četnosti: 0: 2, 1: 0, 2: 0, 3: 0, 4: 0, 5: 0, 6: 0, 7: 0, 8: 1, 9: 0; celkem 3", true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.description);
    seen_.clear();
    form_->Button1->Click();
    ASSERT_TRUE(RunUntil([&] { return Seen(EVENT_OBJECT_DESCRIPTIONCHANGE, chart); }));
    EXPECT_EQ(NameOf(client_.p, label), step.digit);
    EXPECT_EQ(DescriptionOf(client_.p, chart), step.description);
    if (step.renamed) {
      ASSERT_TRUE(RunUntil([&] { return Seen(EVENT_OBJECT_NAMECHANGE, label); }));
    } else {
      ProcessEvents();
      EXPECT_FALSE(Seen(EVENT_OBJECT_NAMECHANGE, label));
    }
  }
  // A reader told of the change finds the label from the event alone.
  Com<IAccessible> source;
  VARIANT child;
  VariantInit(&child);
  ASSERT_EQ(AccessibleObjectFromEvent(window_, DWORD(OBJID_CLIENT), DWORD(label), &source.p, &child), S_OK);
  ASSERT_EQ(child.vt, VT_I4);
  EXPECT_EQ(NameOf(source.p, child.lVal), "8");
}

TEST_F(AccessibleTest, APointOnTheDigitFindsTheLabelAndOneOnTheCheckBoxFindsTheCheckBox) {
  const LONG label = PartId(ROLE_SYSTEM_STATICTEXT);
  const auto hit = [&](int x, int y) {
    POINT point{x, y};
    ClientToScreen(window_, &point);
    VARIANT found;
    VariantInit(&found);
    EXPECT_EQ(client_->accHitTest(point.x, point.y, &found), S_OK);
    return found;
  };
  const TLabel& digit = *form_->Label1;
  const VARIANT onDigit = hit(digit.Left() + digit.Width() / 2, digit.Top() + 10);
  ASSERT_EQ(onDigit.vt, VT_I4);
  EXPECT_EQ(onDigit.lVal, label);
  // The check box's top rows lie over the label's bottom rows.
  const TCheckBox& box = *form_->CheckBox1;
  ASSERT_LT(box.Top(), digit.Top() + digit.Height());
  VARIANT onBox = hit(digit.Left() + 2, box.Top() + 1);
  EXPECT_FALSE(onBox.vt == VT_I4 && onBox.lVal == label);
  VariantClear(&onBox);
}

// The shared test window with its image moved left over the label's right
// part, and every control named for screen readers by its own name, so that
// each child of the window tells which control it is.
class AccessibleChildrenTest : public testing::Test {
 protected:
  static const TFormDescription& OverlappingPartsDescription() {
    static const TFormDescription description = [] {
      TFormDescription d = TestFormDescription();
      for (TComponentDescription& component : d.Components)
        if (component.Name == u"Image1") component.Left = 40;
      return d;
    }();
    return description;
  }

  void SetUp() override {
    for (const auto& component : form_.Components())
      if (auto* control = dynamic_cast<TControl*>(component.get())) control->SetAccessibleName(control->Name());
    form_.Show();
    ProcessEvents();
    const HWND window = form_.Native().hwnd;
    ASSERT_EQ(AccessibleObjectFromWindow(window, DWORD(OBJID_CLIENT), __uuidof(IAccessible), client_.Out()), S_OK);
  }

  // The name of the child at a point of the form's client area; empty where there is none.
  std::string NameAt(int x, int y) {
    POINT point{x, y};
    ClientToScreen(form_.Native().hwnd, &point);
    VARIANT found;
    VariantInit(&found);
    EXPECT_EQ(client_->accHitTest(point.x, point.y, &found), S_OK);
    std::string name;
    if (found.vt == VT_I4 && found.lVal != CHILDID_SELF) {
      name = NameOf(client_.p, found.lVal);
    } else if (found.vt == VT_DISPATCH && found.pdispVal) {
      Com<IAccessible> object;
      if (SUCCEEDED(found.pdispVal->QueryInterface(__uuidof(IAccessible), object.Out()))) name = NameOf(object.p);
    }
    VariantClear(&found);
    return name;
  }

  TTestForm form_{OverlappingPartsDescription()};
  Com<IAccessible> client_;
};

// The test window describes its controls in another order than Tab visits
// them, with the painted parts among the windowed controls.
TEST_F(AccessibleChildrenTest, TheWindowedControlsComeInTabOrderThenThePaintedPartsAsPainted) {
  std::vector<std::string> names;
  for (const Found& child : ChildrenOf(client_.p)) names.push_back(child.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Memo1", "Memo2", "Button1", "CheckBox1", "Label1", "Image1"}));
}

TEST_F(AccessibleChildrenTest, APointFindsTheWindowedControlOverThePaintedPartsAndThePartPaintedLast) {
  const TRect label = form_.Label1.Bounds(), image = form_.Image1.Bounds(), box = form_.CheckBox1.Bounds();
  ASSERT_LT(image.Left, label.Right);
  ASSERT_LT(box.Top, label.Bottom);
  struct Case {
    const char* where;
    int x, y;
    const char* found;
  };
  const Case cases[] = {
      {"the label alone", label.Left + 2, label.Top + 10, "Label1"},
      {"the image over the label", image.Left + 1, label.Top + 10, "Image1"},
      {"the check box over the label", label.Left + 2, box.Top + 1, "CheckBox1"},
      {"the image alone", image.Right - 2, image.Bottom - 2, "Image1"},
      {"the memo", form_.Memo1.Left() + 5, form_.Memo1.Top() + 5, "Memo1"},
      {"no child", 300, 250, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(NameAt(c.x, c.y), c.found) << c.where;
}

}  // namespace
