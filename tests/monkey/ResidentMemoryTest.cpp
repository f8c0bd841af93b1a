#include "ResidentMemory.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

// The memory checks of the monkey and the stress tests subtract figures:
// a figure that cannot be read must fail them, never pass as a number.
TEST(ResidentMemoryTest, ReadsTheFigureOfAProcessStatus) {
  std::istringstream status("Name:\tmonkey_tests\nVmHWM:\t    2048 kB\nVmRSS:\t    1234 kB\nThreads:\t1\n");
  EXPECT_EQ(VmRssKiB(status), 1234);
}

TEST(ResidentMemoryTest, AStatusWithoutAFigureThrows) {
  for (const char* text : {"", "Name:\tmonkey_tests\nVmHWM:\t    2048 kB\n", "VmRSS:\t kB\n"}) {
    std::istringstream status(text);
    EXPECT_THROW(VmRssKiB(status), std::runtime_error) << '"' << text << '"';
  }
}

TEST(ResidentMemoryTest, ThisProcessHasAFigure) { EXPECT_GT(ResidentMemoryKiB(), 0); }
