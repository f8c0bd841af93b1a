#pragma once

#include <functional>
#include <variant>

// The root of everything that raises events: handlers receive the sender.
class TObject {
 public:
  virtual ~TObject() = default;
};

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// Keys and buttons held at an event, and whether a press is a double click.
struct TShiftState {
  bool Shift = false;
  bool Ctrl = false;
  bool Alt = false;
  bool Double = false;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;

// A handler that a form publishes under a name, for the description to bind
// to a component's event.
using TEventHandler = std::variant<TNotifyEvent, TMouseEvent>;
