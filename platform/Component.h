#pragma once

#include "Object.h"
#include "String.h"

// Something the form owns and finds by the name its description gives.
class TComponent : public TObject {
 public:
  explicit TComponent(String name) : name_(std::move(name)) {}
  const String& Name() const { return name_; }

 private:
  String name_;
};
