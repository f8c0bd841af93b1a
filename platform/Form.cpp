#include "Form.h"

#include "Accessible.h"
#include "Button.h"
#include "CheckBox.h"
#include "ErrorReport.h"
#include "Image.h"
#include "Label.h"
#include "Memo.h"
#include "Timer.h"

namespace {

std::unique_ptr<TComponent> BuildComponent(TForm& form, const TComponentDescription& d) {
  switch (d.Class) {
    case TComponentClass::Label: return std::make_unique<TLabel>(form, d);
    case TComponentClass::Image: return std::make_unique<TImage>(form, d);
    case TComponentClass::Memo: return std::make_unique<TMemo>(form, d);
    case TComponentClass::Button: return std::make_unique<TButton>(form, d);
    case TComponentClass::CheckBox: return std::make_unique<TCheckBox>(form, d);
    case TComponentClass::Timer: return std::make_unique<TTimer>(form, d);
  }
  throw std::logic_error("unknown component class");
}

template <class Event>
Event HandlerNamed(const std::map<String, std::variant<TNotifyEvent, TMouseEvent>>& handlers,
                   const String& name) {
  const auto found = handlers.find(name);
  if (found == handlers.end() || !std::holds_alternative<Event>(found->second))
    throw std::logic_error("form publishes no fitting handler: " + StringToUtf8(name));
  return std::get<Event>(found->second);
}

}  // namespace

TForm::TForm(const TFormDescription& description)
    : TComponent(description.Name),
      description_(description),
      scaling_(TScaling::ForScreen(description)),
      impl_(MakeImpl(*this, description)) {
  for (const auto& component : description.Components)
    components_.push_back(BuildComponent(*this, component));
  FinishBuilding();
  ExposeToScreenReaders(*this);
}

void TForm::BindEvents(const std::map<String, THandler>& handlers) {
  if (!description_.OnCreate.empty()) onCreate_ = HandlerNamed<TNotifyEvent>(handlers, description_.OnCreate);
  for (const auto& d : description_.Components) {
    if (d.OnEvent.empty()) continue;
    switch (d.Class) {
      case TComponentClass::Button: Find<TButton>(d.Name).OnClick = HandlerNamed<TNotifyEvent>(handlers, d.OnEvent); break;
      case TComponentClass::Image: Find<TImage>(d.Name).OnMouseDown = HandlerNamed<TMouseEvent>(handlers, d.OnEvent); break;
      case TComponentClass::Timer: Find<TTimer>(d.Name).SetOnTimer(HandlerNamed<TNotifyEvent>(handlers, d.OnEvent)); break;
      default: throw std::logic_error("component has no event: " + StringToUtf8(d.Name));
    }
  }
}

void TForm::DoCreate() {
  if (onCreate_) Dispatch([this] { onCreate_(this); });
}
