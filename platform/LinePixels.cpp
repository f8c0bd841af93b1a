#include "LinePixels.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// GDI refuses coordinates beyond 27 bits; within them the arithmetic below
// stays inside 64 bits.
constexpr std::int64_t CoordinateLimit = std::int64_t(1) << 27;

bool WithinCoordinateLimit(int value) { return std::llabs(value) <= CoordinateLimit; }

// Narrows [first, last] to the steps k for which start + direction * k lies
// in [0, size), so that a long line only walks over the surface.
void ClipSteps(std::int64_t start, int direction, std::int64_t size, std::int64_t& first, std::int64_t& last) {
  if (direction > 0) {
    first = std::max(first, -start);
    last = std::min(last, size - 1 - start);
  } else {
    first = std::max(first, start - size + 1);
    last = std::min(last, start);
  }
}

}  // namespace

std::vector<TLinePixel> LinePixels(int x0, int y0, int x1, int y1, int width, int height) {
  std::vector<TLinePixel> pixels;
  if (!WithinCoordinateLimit(x0) || !WithinCoordinateLimit(y0) || !WithinCoordinateLimit(x1) ||
      !WithinCoordinateLimit(y1))
    return pixels;
  const std::int64_t dx = std::int64_t(x1) - x0, dy = std::int64_t(y1) - y0;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const std::int64_t steps = xMajor ? std::llabs(dx) : std::llabs(dy);
  const std::int64_t minor = xMajor ? std::llabs(dy) : std::llabs(dx);
  const int majorDirection = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const int minorDirection = (xMajor ? dy : dx) < 0 ? -1 : 1;
  const std::int64_t majorStart = xMajor ? x0 : y0, minorStart = xMajor ? y0 : x0;
  const std::int64_t minorSize = xMajor ? height : width;
  std::int64_t first = 0, last = steps - 1;
  ClipSteps(majorStart, majorDirection, xMajor ? width : height, first, last);
  // Step k lies k * minor / steps across; rounded to the nearest pixel, a
  // half goes back towards the start when the line runs to larger
  // coordinates across and on otherwise, so that it always goes to the smaller.
  const std::int64_t tieBias = minorDirection > 0 ? 1 : 0;
  for (std::int64_t k = first; k <= last; ++k) {
    const std::int64_t offset = (2 * k * minor + steps - tieBias) / (2 * steps);
    const std::int64_t across = minorStart + minorDirection * offset;
    if (across < 0 || across >= minorSize) continue;
    const int major = int(majorStart + majorDirection * k);
    pixels.push_back(xMajor ? TLinePixel{major, int(across)} : TLinePixel{int(across), major});
  }
  return pixels;
}
