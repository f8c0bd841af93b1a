/*
 * Builds a window from its description and forwards size, surface and visibility to a backend
 * driver. The constructor makes the driver first, then the components, and then exposes the
 * finished form to screen readers. Handlers are bound separately by BindEvents, which must run
 * before DoCreate for a creation handler to be raised.
 */
#include "Form.h"

#include "Accessible.h"
#include "Application.h"
#include "Backend.h"
#include "ErrorReport.h"

namespace {

const TEventHandler& HandlerNamed(const std::map<String, TEventHandler>& handlers, const String& name) {
  const auto found = handlers.find(name);
  if (found == handlers.end()) throw std::logic_error("form publishes no handler: " + StringToUtf8(name));
  return found->second;
}

}  // namespace

// The form keeps a reference to the description, not a copy, so the description must outlive it.
TForm::TForm(const TFormDescription& description)
    : TComponent(description.Name),
      description_(description),
      scaling_(TScaling::ForScreen(description)),
      driver_(MakeFormDriver(*this, description)) {
  Canvas().Font = scaling_.FormFont();
  Canvas().Brush.Color = description.Color;
  // Each factory receives the unfinished form, whose scaling and driver are already usable.
  for (const auto& component : description.Components)
    components_.push_back(component.Class(*this, component));
  driver_->ControlsBuilt();
  ExposeToScreenReaders(*this);
}

// Members go in reverse order, so the components are destroyed while the driver still exists.
TForm::~TForm() = default;

int TForm::Width() const { return driver_->OuterWidth(); }
int TForm::Height() const { return driver_->OuterHeight(); }
void TForm::SetWidth(int width) { driver_->SetOuterWidth(width); }
void TForm::SetHeight(int height) { driver_->SetOuterHeight(height); }
int TForm::ClientWidth() const { return driver_->ClientWidth(); }
int TForm::ClientHeight() const { return driver_->ClientHeight(); }
TCanvas& TForm::Canvas() { return driver_->Canvas(); }
void TForm::Show() { driver_->Show(); }
void TForm::Close() { driver_->Close(); }
bool TForm::Visible() const { return driver_->Visible(); }

void TForm::BindEvents(const std::map<String, TEventHandler>& handlers) {
  if (!description_.OnCreate.empty())
    onCreate_ = HandlerOf<TNotifyEvent>(HandlerNamed(handlers, description_.OnCreate));
  // Find returns the first match, so among components sharing a name only the first is ever bound.
  for (const auto& d : description_.Components)
    if (!d.OnEvent.empty()) Find<TComponent>(d.Name).BindEvent(HandlerNamed(handlers, d.OnEvent));
}

void TForm::DoCreate() {
  if (onCreate_) Dispatch([this] { onCreate_(this); });
}

void TForm::Closed() {
  if (Application && Application->MainForm() == this) Application->Terminate();
}
