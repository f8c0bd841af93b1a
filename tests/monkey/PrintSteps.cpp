// Prints the first steps of a seed's run as the desktop monkey draws them,
// one step line each: monkey_steps SEED COUNT.

#include <cstdlib>
#include <iostream>

#include "StepGenerator.h"
#include "StepLine.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: monkey_steps SEED COUNT\n";
    return 2;
  }
  StepGenerator steps(std::strtoull(argv[1], nullptr, 10), MonkeyTable());
  for (long count = std::atol(argv[2]); count > 0; --count) std::cout << StepLine(steps.Next()) << '\n';
  return 0;
}
