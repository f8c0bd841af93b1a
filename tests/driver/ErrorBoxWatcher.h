#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "String.h"

// Watches for the program's modal message boxes while it exists, records
// what each showed and confirms it with its OK button, as a user would.
class ErrorBoxWatcher {
 public:
  struct SeenBox {
    String Text;
    String Caption;
    bool StopIcon = false;
    int ButtonCount = 0;
    // The caption of the visible window that owns the box; empty when no
    // visible window does (a box shown before any window).
    String Owner;
  };

  ErrorBoxWatcher();
  ~ErrorBoxWatcher();
  ErrorBoxWatcher(const ErrorBoxWatcher&) = delete;
  ErrorBoxWatcher& operator=(const ErrorBoxWatcher&) = delete;

  const std::vector<SeenBox>& Seen() const { return seen_; }
  // Forgets the boxes seen so far, so that a long run holds no record of them.
  void ForgetSeen() { seen_.clear(); }

  // Run while a box is open, after it is recorded and before it is confirmed.
  std::function<void()> WhileOpen;

  struct Impl;

 private:
  friend struct Impl;
  std::unique_ptr<Impl> impl_;
  std::vector<SeenBox> seen_;
};
