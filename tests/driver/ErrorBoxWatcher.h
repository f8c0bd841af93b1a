#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "String.h"

// Watches for the program's modal message boxes while it exists, records
// what each showed and confirms it with its OK button, as a user would. A
// box raised while another is open is answered too, from within the other's
// WhileOpen, and so confirmed before it.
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
    // The index in Seen() of the box that owns this one; -1 when a window
    // of the program, or nothing, owns it.
    int OwnerBox = -1;
  };

  ErrorBoxWatcher();
  ~ErrorBoxWatcher();
  ErrorBoxWatcher(const ErrorBoxWatcher&) = delete;
  ErrorBoxWatcher& operator=(const ErrorBoxWatcher&) = delete;

  const std::vector<SeenBox>& Seen() const { return seen_; }
  // Forgets the boxes seen so far, so that a long run holds no record of
  // them; the boxes seen afterwards are counted in Seen() from 0 again.
  void ForgetSeen() {
    forgotten_ += seen_.size();
    seen_.clear();
  }

  // How many of the program's message boxes are shown now.
  int OpenBoxes() const;
  // The index in Seen() of the open box that has the keyboard focus now;
  // -1 when none has.
  int FocusedBox() const;
  // The index in Seen() of the open box that stands above every other
  // window of the program now; -1 when none does.
  int TopBox() const;
  // Whether the box of that index in Seen() is open and takes input now,
  // no box above it holding it off.
  bool BoxAcceptsInput(int index) const;

  // Run while a box is open, after it is recorded and before it is
  // confirmed; for each box, so also for one raised while it runs.
  std::function<void()> WhileOpen;

  struct Impl;

 private:
  friend struct Impl;
  std::unique_ptr<Impl> impl_;
  std::vector<SeenBox> seen_;
  // How many records were forgotten: the number of the first in seen_.
  std::size_t forgotten_ = 0;
  // Records a box and gives its number, which stays its own after ForgetSeen.
  std::size_t Add(SeenBox box) {
    seen_.push_back(std::move(box));
    return forgotten_ + seen_.size() - 1;
  }
  // The index in Seen() of a record by its number; -1 once it is forgotten.
  int SeenIndex(std::size_t record) const { return record < forgotten_ ? -1 : int(record - forgotten_); }
};
