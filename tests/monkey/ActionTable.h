#pragma once

#include <string>
#include <vector>

#include "SplitMix64.h"

// The table the monkeys play from (actions.txt): each action's name and
// weight, and each way of changing a text file with its weight.
struct WeightedName {
  std::string Name;
  int Weight = 0;
};

class WeightedChoice {
 public:
  void Add(std::string name, int weight);
  // A name drawn with the chance of its weight over the sum.
  const std::string& Draw(SplitMix64& generator) const;
  bool Empty() const { return names_.empty(); }

 private:
  std::vector<WeightedName> names_;
  int total_ = 0;
};

struct ActionTable {
  WeightedChoice Actions;
  WeightedChoice FileChanges;
};

// Reads the table's text: "name weight" lines for the actions, "file name
// weight" lines for the file changes; '#' starts a comment.
ActionTable ParseActionTable(const std::string& text);
// The table as the build embedded it.
const ActionTable& MonkeyTable();
