#include "Form.h"

#include "Accessible.h"
#include "Application.h"
#include "ErrorReport.h"

namespace {

const TEventHandler& HandlerNamed(const std::map<String, TEventHandler>& handlers, const String& name) {
  const auto found = handlers.find(name);
  if (found == handlers.end()) throw std::logic_error("form publishes no handler: " + StringToUtf8(name));
  return found->second;
}

}  // namespace

TForm::TForm(const TFormDescription& description)
    : TComponent(description.Name),
      description_(description),
      scaling_(TScaling::ForScreen(description)),
      impl_(MakeImpl(*this, description)) {
  Canvas().Font = scaling_.FormFont();
  Canvas().Brush.Color = description.Color;
  for (const auto& component : description.Components)
    components_.push_back(component.Class(*this, component));
  FinishBuilding();
  ExposeToScreenReaders(*this);
}

void TForm::BindEvents(const std::map<String, TEventHandler>& handlers) {
  if (!description_.OnCreate.empty())
    onCreate_ = HandlerOf<TNotifyEvent>(HandlerNamed(handlers, description_.OnCreate));
  for (const auto& d : description_.Components)
    if (!d.OnEvent.empty()) Find<TComponent>(d.Name).BindEvent(HandlerNamed(handlers, d.OnEvent));
}

void TForm::DoCreate() {
  if (onCreate_) Dispatch([this] { onCreate_(this); });
}

void TForm::Closed() {
  if (Application && Application->MainForm() == this) Application->Terminate();
}
