// A check box on the web: the page's own check box with its caption as its
// <label>, so that a click on either, or Space, toggles it, and screen
// readers name it by its caption.

#include <emscripten.h>

#include "CheckBox.h"
#include "FormWeb.h"
#include "WinControlWeb.h"

namespace {

// The box and its caption stand in one element at the control's bounds,
// opaque in the form's colour, over whatever the form paints beneath.
EM_JS(int, check_box_create, (int client, const char16_t* name, int nameLength, const char16_t* caption,
                              int captionLength), {
  var outer = document.createElement('div');
  outer.className = 'checkbox';
  var box = document.createElement('input');
  box.type = 'checkbox';
  box.id = Module.dom.text(name, nameLength);
  var label = document.createElement('label');
  label.htmlFor = box.id;
  label.textContent = Module.dom.text(caption, captionLength);
  outer.append(box, label);
  Module.dom.get(client).appendChild(outer);
  Module.dom.add(outer);
  return Module.dom.add(box);
});

EM_JS(int, check_box_outer, (int box), { return Module.dom.add(Module.dom.get(box).parentElement); });

EM_JS(int, check_box_checked, (int box), { return Module.dom.get(box).checked; });

EM_JS(void, check_box_set_checked, (int box, bool checked), { Module.dom.get(box).checked = !!checked; });

}  // namespace

struct TCheckBox::Impl final : TWinControl::Window {
  Impl(TCheckBox& checkBox, TForm& owner, const TComponentDescription& d, TElement box)
      : Window(owner, checkBox, d, box, check_box_outer(box)) {}
};

TCheckBox::TCheckBox(TForm& owner, const TComponentDescription& d) : TWinControl(owner, d), caption_(d.Text) {
  const TElement box = check_box_create(ClientAreaOf(owner), d.Name.data(), int(d.Name.size()), d.Text.data(),
                                        int(d.Text.size()));
  SetWindow(std::unique_ptr<Window, WindowDeleter>(new Impl(*this, owner, d, box)));
}

TCheckBox::Impl& TCheckBox::Native() { return static_cast<Impl&>(NativeWindow()); }

bool TCheckBox::Checked() const { return check_box_checked(NativeWindow().element) != 0; }
void TCheckBox::SetChecked(bool checked) { check_box_set_checked(NativeWindow().element, checked); }
