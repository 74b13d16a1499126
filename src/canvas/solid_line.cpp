#include "canvas/solid_line.h"

#include <algorithm>
#include <cstdlib>

namespace {

// ceil(p / q) for q > 0.
std::int64_t CeilDiv(std::int64_t p, std::int64_t q) {
  return p >= 0 ? (p + q - 1) / q : -((-p) / q);
}

}  // namespace

bool DrawSolidLine(const PixelSurface& surface, std::int32_t x0, std::int32_t y0, std::int32_t x1,
                   std::int32_t y1, std::uint32_t value) {
  const std::int64_t dx = std::int64_t{x1} - x0;
  const std::int64_t dy = std::int64_t{y1} - y0;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  // Major axis m, minor axis n, each with its start, direction and extent.
  const std::int64_t b = xMajor ? std::llabs(dx) : std::llabs(dy);
  const std::int64_t a = xMajor ? std::llabs(dy) : std::llabs(dx);
  if (b == 0) return true;  // nothing to paint: the end pixel is excluded
  if (b > kMaxSolidLineLength) return false;
  const std::int64_t m0 = xMajor ? x0 : y0;
  const std::int64_t n0 = xMajor ? y0 : x0;
  const std::int64_t sm = (xMajor ? dx : dy) > 0 ? 1 : -1;
  const std::int64_t sn = (xMajor ? dy : dx) >= 0 ? 1 : -1;
  const std::int64_t limM = xMajor ? surface.width : surface.height;
  const std::int64_t limN = xMajor ? surface.height : surface.width;
  if (limM <= 0 || limN <= 0) return true;

  // Steps i = 0 .. b - 1 whose major coordinate m0 + i*sm lies on the surface.
  std::int64_t lo = 0;
  std::int64_t hi = b - 1;
  if (sm > 0) {
    lo = std::max(lo, -m0);
    hi = std::min(hi, limM - 1 - m0);
  } else {
    lo = std::max(lo, m0 - (limM - 1));
    hi = std::min(hi, m0);
  }
  // Minor offsets k(i) = floor((2ia + b) / 2b) whose coordinate n0 + k*sn is
  // on the surface: klo <= k <= khi.
  const std::int64_t klo = std::max<std::int64_t>(0, sn > 0 ? -n0 : n0 - (limN - 1));
  const std::int64_t khi = sn > 0 ? limN - 1 - n0 : n0;
  if (khi < klo) return true;
  if (a == 0) {
    if (klo > 0) return true;
  } else {
    lo = std::max(lo, CeilDiv(2 * b * klo - b, 2 * a));
    hi = std::min(hi, CeilDiv(2 * b * (khi + 1) - b, 2 * a) - 1);
  }
  if (lo > hi) return true;

  const std::int64_t twoA = 2 * a;
  const std::int64_t twoB = 2 * b;
  std::int64_t num = 2 * lo * a + b;
  std::int64_t k = num / twoB;
  std::int64_t err = num % twoB;
  std::int64_t m = m0 + lo * sm;
  for (std::int64_t i = lo; i <= hi; ++i) {
    const std::int64_t n = n0 + k * sn;
    const std::int64_t x = xMajor ? m : n;
    const std::int64_t y = xMajor ? n : m;
    surface.pixels[y * surface.stride + x] = value;
    m += sm;
    err += twoA;
    if (err >= twoB) {
      err -= twoB;
      ++k;
    }
  }
  return true;
}
