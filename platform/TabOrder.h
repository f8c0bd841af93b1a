#pragma once

#include <algorithm>
#include <utility>
#include <vector>

// The order in which Tab walks a form's windowed controls: by their tab
// order, controls of equal tab order in the order they were added. A
// control with a negative tab order takes no part. Handle is the backend's
// own kind of control window.
template <class Handle>
class TTabOrder {
 public:
  void Add(int tabOrder, Handle control) {
    if (tabOrder < 0) return;
    const auto place = std::upper_bound(entries_.begin(), entries_.end(), tabOrder,
                                        [](int order, const auto& entry) { return order < entry.first; });
    entries_.insert(place, {tabOrder, control});
  }

  bool Empty() const { return entries_.empty(); }

  // The controls in the order Tab visits them.
  std::vector<Handle> Controls() const {
    std::vector<Handle> controls;
    for (const auto& entry : entries_) controls.push_back(entry.second);
    return controls;
  }

  // The control that gets the focus when none is chosen; null without any.
  Handle First() const { return entries_.empty() ? Handle{} : entries_.front().second; }

  // The control after `from` (before it, backwards), round from the last to
  // the first; from a control outside the order, the first (the last).
  Handle Next(Handle from, bool backwards) const {
    if (entries_.empty()) return Handle{};
    const auto at = std::find_if(entries_.begin(), entries_.end(),
                                 [&](const auto& entry) { return entry.second == from; });
    const std::size_t count = entries_.size();
    if (at == entries_.end()) return backwards ? entries_.back().second : entries_.front().second;
    const std::size_t index = std::size_t(at - entries_.begin());
    return entries_[backwards ? (index + count - 1) % count : (index + 1) % count].second;
  }

 private:
  std::vector<std::pair<int, Handle>> entries_;
};
