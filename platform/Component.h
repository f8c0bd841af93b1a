#pragma once

#include <memory>
#include <stdexcept>

#include "Object.h"
#include "String.h"

class TForm;
struct TComponentDescription;

// Something the form owns and finds by the name its description gives.
class TComponent : public TObject {
 public:
  explicit TComponent(String name) : name_(std::move(name)) {}
  const String& Name() const { return name_; }

  // Binds the handler that the description names to the component's one
  // event; throws for a component without events or a handler of another
  // shape than its event's.
  virtual void BindEvent(const TEventHandler& handler);

 protected:
  // The handler as the event's type, or an error naming the component.
  template <class Event>
  Event HandlerOf(const TEventHandler& handler) const {
    if (!std::holds_alternative<Event>(handler))
      throw std::logic_error("handler does not fit the event of " + StringToUtf8(name_));
    return std::get<Event>(handler);
  }

 private:
  String name_;
};

// How a component of one kind is built from its description.
using TComponentFactory = std::unique_ptr<TComponent> (*)(TForm& owner, const TComponentDescription& description);

template <class T>
std::unique_ptr<TComponent> BuildComponent(TForm& owner, const TComponentDescription& description) {
  return std::make_unique<T>(owner, description);
}

// The kinds of component that a description may name, as
// TComponentClass::Button: each kind's own header adds its entry.
namespace TComponentClass {}
