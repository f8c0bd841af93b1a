// A check box on the web: the page's own check box with its caption as its
// <label>, so that a click or a tap on either, or Space, toggles it, and
// screen readers name it by its caption; a press on either gives the box
// the focus in every engine.

#include <emscripten.h>

#include "Backend.h"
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
  Module.dom.focusOnPress(outer, box);
  Module.dom.get(client).appendChild(outer);
  Module.dom.add(outer);
  var handle = Module.dom.add(box);
  Module.dom.spaceClicks(handle);
  return handle;
});

EM_JS(int, check_box_outer, (int box), { return Module.dom.add(Module.dom.get(box).parentElement); });

EM_JS(int, check_box_checked, (int box), { return Module.dom.get(box).checked; });

EM_JS(void, check_box_set_checked, (int box, bool checked), { Module.dom.get(box).checked = !!checked; });

class CheckBoxDriverWeb final : public WindowDriver<TCheckBoxDriver> {
 public:
  CheckBoxDriverWeb(TForm& owner, const TCheckBox& checkBox, const TComponentDescription& d, TElement box)
      : TWindowDriver(owner, checkBox, d, box, check_box_outer(box)) {}

  bool Checked() const override { return check_box_checked(element) != 0; }
  void SetChecked(bool checked) override { check_box_set_checked(element, checked); }
};

}  // namespace

std::unique_ptr<TCheckBoxDriver> MakeCheckBoxDriver(TForm& owner, const TCheckBox& checkBox,
                                                    const TComponentDescription& d) {
  const String& caption = checkBox.Caption();
  const TElement box =
      check_box_create(ClientAreaOf(owner), d.Name.data(), int(d.Name.size()), caption.data(), int(caption.size()));
  return std::make_unique<CheckBoxDriverWeb>(owner, checkBox, d, box);
}
