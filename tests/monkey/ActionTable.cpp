/*
 * Turns the text of the action table into two weighted choices, one for actions and one for file
 * changes, and draws names from them. Parsing fills both through Add and rejects a table that
 * leaves either empty, so Draw has an entry to return.
 */
#include "ActionTable.h"

#include <sstream>
#include <stdexcept>

void WeightedChoice::Add(std::string name, int weight) {
  if (weight <= 0) throw std::invalid_argument("the weight of " + name + " is not positive");
  names_.push_back({std::move(name), weight});
  total_ += weight;
}

const std::string& WeightedChoice::Draw(SplitMix64& generator) const {
  // With weights 3 and 5, a draw of 4 passes the first entry, becomes 1 and picks the second.
  int draw = generator.Below(total_);
  for (const WeightedName& entry : names_) {
    if (draw < entry.Weight) return entry.Name;
    draw -= entry.Weight;
  }
  return names_.back().Name;
}

ActionTable ParseActionTable(const std::string& text) {
  ActionTable table;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    std::string first, name;
    int weight = 0;
    if (!(words >> first)) continue;
    if (first == "file") {
      if (!(words >> name >> weight)) throw std::invalid_argument("a file change without name or weight: " + line);
      table.FileChanges.Add(name, weight);
    } else {
      if (!(words >> weight)) throw std::invalid_argument("an action without weight: " + line);
      table.Actions.Add(first, weight);
    }
  }
  if (table.Actions.Empty() || table.FileChanges.Empty()) throw std::invalid_argument("an empty table");
  return table;
}

namespace {

const char kEmbeddedTable[] =
#include "ActionTableText.inc"
    ;

}  // namespace

const ActionTable& MonkeyTable() {
  // Parsed on the first call only; later calls share the same table.
  static const ActionTable table = ParseActionTable(kEmbeddedTable);
  return table;
}
