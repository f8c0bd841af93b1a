/*
 * Rejects event binding for components that do not override BindEvent.
 */
#include "Component.h"

void TComponent::BindEvent(const TEventHandler&) {
  throw std::logic_error("component has no event: " + StringToUtf8(name_));
}
