#pragma once

// The memory the process holds in RAM now, in KiB, as the system counts
// it: VmRSS on Linux, the working set on Windows.
long ResidentMemoryKiB();
