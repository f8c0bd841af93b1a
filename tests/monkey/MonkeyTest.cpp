#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <iostream>
#include <string>
#include <vector>

#include "MonkeyRun.h"
#include "ResidentMemory.h"
#include "Shrink.h"
#include "StepLine.h"

namespace {

// The run that CI plays: a fixed seed, and steps enough to meet every
// action and file change many times within a few minutes.
constexpr std::uint64_t kDefaultSeed = 20261217;
constexpr long kDefaultSteps = 1500;

#ifdef __SANITIZE_ADDRESS__
constexpr bool kSanitizedMemory = true;
#else
constexpr bool kSanitizedMemory = false;
#endif

std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::strtoull(value, nullptr, 10) : fallback;
}

// Plays the steps on a fresh window; the first broken promise, or nothing.
std::optional<std::string> Replay(const std::vector<MonkeyStep>& steps, std::uint64_t seed) {
  MonkeyRun run{std::uint32_t(seed)};
  for (const MonkeyStep& step : steps)
    if (auto failure = run.Play(step)) return failure;
  return std::nullopt;
}

// The first steps of the seed's run, drawn again as the run drew them: a
// run keeps no record of its steps, which a million of them would make a
// memory figure of its own.
std::vector<MonkeyStep> StepsOf(std::uint64_t seed, long count) {
  StepGenerator generator(seed, MonkeyTable());
  std::vector<MonkeyStep> steps;
  for (long i = 0; i < count; ++i) steps.push_back(generator.Next());
  return steps;
}

// The step lines of a file, as either monkey prints a run (a shortened
// failure of the web monkey's, say).
std::vector<MonkeyStep> StepsInFile(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path);
  std::vector<MonkeyStep> steps;
  for (std::string line; std::getline(file, line);)
    if (line.find_first_not_of(" \t\r") != std::string::npos) steps.push_back(ParseStepLine(line));
  return steps;
}

// Resident memory after the warm-up and at the end of the run: the most
// held over the warm-up's second half against the least held over the
// run's last tenth, so that one large text in a pane at either moment does
// not count as growth.
class MemoryFigures {
 public:
  explicit MemoryFigures(long steps) : steps_(steps) {}

  void Sample(long step, long kib) {
    last_ = kib;
    if (step >= steps_ / 10 && step < std::max(steps_ / 10 + 1, steps_ / 5)) warmedUp_ = std::max(warmedUp_, kib);
    if (step >= steps_ - std::max(1L, steps_ / 10)) atEnd_ = std::min(atEnd_, kib);
  }
  long WarmedUp() const { return warmedUp_; }
  long AtEnd() const { return atEnd_; }
  long Last() const { return last_; }

 private:
  long steps_;
  long warmedUp_ = 0, atEnd_ = LONG_MAX, last_ = 0;
};

// The run's steps: those the seed draws, or with NAHODNA_MONKEY_REPLAY the
// step lines of that file (a run that the web monkey played, say), each
// written to the file NAHODNA_MONKEY_LOG as it is played when that is set.
class RunSteps {
 public:
  RunSteps(std::uint64_t seed, long count) : generator_(seed, MonkeyTable()), seed_(seed), count_(count) {
    const char* replay = std::getenv("NAHODNA_MONKEY_REPLAY");
    if (replay && *replay) recorded_ = StepsInFile(replay), count_ = long(recorded_->size());
    const char* log = std::getenv("NAHODNA_MONKEY_LOG");
    // Binary, so that a Windows build writes the same bytes as the others.
    if (log && *log) log_.open(log, std::ios::binary);
  }

  long Count() const { return count_; }
  // Where the steps come from, when not from the seed.
  std::string From() const { return recorded_ ? " of " + std::string(std::getenv("NAHODNA_MONKEY_REPLAY")) : ""; }
  MonkeyStep Next(long index) {
    const MonkeyStep step = recorded_ ? (*recorded_)[std::size_t(index)] : generator_.Next();
    if (log_.is_open()) log_ << StepLine(step) << std::endl;
    return step;
  }
  // The first so many steps again.
  std::vector<MonkeyStep> First(long count) const {
    if (!recorded_) return StepsOf(seed_, count);
    return {recorded_->begin(), recorded_->begin() + count};
  }

 private:
  StepGenerator generator_;
  std::uint64_t seed_;
  long count_;
  std::optional<std::vector<MonkeyStep>> recorded_;
  std::ofstream log_;
};

TEST(MonkeyTest, KeepsTheWindowsPromisesThroughARandomRun) {
  const std::uint64_t seed = FromEnvironment("NAHODNA_MONKEY_SEED", kDefaultSeed);
  RunSteps runSteps(seed, long(FromEnvironment("NAHODNA_MONKEY_STEPS", kDefaultSteps)));
  const long steps = runSteps.Count();
  std::cout << "monkey: seed " << seed << ", " << steps << " steps" << runSteps.From() << std::endl;
  long played = 0;
  std::optional<std::string> failure;
  MemoryFigures memory(steps);
  const auto start = std::chrono::steady_clock::now();
  int presses = 0, boxes = 0;
  {
    MonkeyRun run{std::uint32_t(seed)};
    while (played < steps && !failure) {
      failure = run.Play(runSteps.Next(played));
      const long i = played++;
      memory.Sample(i, ResidentMemoryKiB());
      // A long run says how far it has come, twenty times.
      if (steps >= 20 && (i + 1) % (steps / 20) == 0)
        std::cout << "monkey: step " << i + 1 << ", " << run.Presses() << " presses, " << run.ErrorBoxes()
                  << " error boxes, resident " << memory.Last() << " KiB, "
                  << std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() << " s"
                  << std::endl;
    }
    presses = run.Presses(), boxes = run.ErrorBoxes();
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (failure) {
    std::cout << "monkey: seed " << seed << " failed at step " << played << ": " << *failure << std::endl;
    const std::vector<MonkeyStep> shortest =
        ShrinkFailingRun(runSteps.First(played), *failure, [seed](const std::vector<MonkeyStep>& run) { return Replay(run, seed); });
    std::cout << "monkey: the shortest run that fails, " << shortest.size() << " steps, program seed " << std::uint32_t(seed)
              << " (" << Replay(shortest, seed).value_or("it passed when replayed") << "):" << std::endl;
    for (const MonkeyStep& step : shortest) std::cout << "  " << step << std::endl;
    std::cout << "monkey: the same run as step lines, for NAHODNA_MONKEY_REPLAY here or on the web:" << std::endl;
    for (const MonkeyStep& step : shortest) std::cout << StepLine(step) << std::endl;
    FAIL() << "seed " << seed << ": " << *failure;
  }
  std::cout << "monkey: " << played << " steps in " << seconds << " s, " << presses << " presses, " << boxes
            << " error boxes; resident " << memory.WarmedUp() << " KiB after the warm-up, " << memory.AtEnd()
            << " KiB at the end" << std::endl;
  // A run too short to warm up shows nothing of growth, and neither does a
  // build whose AddressSanitizer keeps freed memory in quarantine.
  if (steps >= 100 && !kSanitizedMemory) {
    EXPECT_LE(memory.AtEnd() - memory.WarmedUp(), 16 * 1024) << "KiB more held at the end than after the warm-up";
  }
}

}  // namespace
