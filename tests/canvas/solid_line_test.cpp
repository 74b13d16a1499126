#include "canvas/solid_line.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

namespace {

constexpr std::uint32_t kInk = 0xFF123456;

// A surface with an untouchable margin around it, to catch writes outside.
struct GuardedSurface {
  static constexpr int kMargin = 3;
  int width, height;
  std::vector<std::uint32_t> buffer;
  GuardedSurface(int w, int h)
      : width(w),
        height(h),
        buffer(static_cast<std::size_t>((w + 2 * kMargin) * (h + 2 * kMargin))) {}
  PixelSurface Surface() {
    return {buffer.data() + kMargin * (width + 2 * kMargin) + kMargin, width + 2 * kMargin, width,
            height};
  }
  std::uint32_t At(int x, int y) const {
    return buffer[static_cast<std::size_t>((y + kMargin) * (width + 2 * kMargin) + x + kMargin)];
  }
};

// The same line pixel by pixel, straight from its definition.
std::vector<std::uint32_t> Reference(int w, int h, std::int64_t x0, std::int64_t y0,
                                     std::int64_t x1, std::int64_t y1) {
  std::vector<std::uint32_t> out(static_cast<std::size_t>(w * h));
  const std::int64_t dx = x1 - x0, dy = y1 - y0;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const std::int64_t b = xMajor ? std::llabs(dx) : std::llabs(dy);
  const std::int64_t a = xMajor ? std::llabs(dy) : std::llabs(dx);
  const std::int64_t sm = (xMajor ? dx : dy) > 0 ? 1 : -1;
  const std::int64_t sn = (xMajor ? dy : dx) >= 0 ? 1 : -1;
  for (std::int64_t i = 0; i < b; ++i) {
    const std::int64_t k = (2 * i * a + b) / (2 * b);
    const std::int64_t x = xMajor ? x0 + i * sm : x0 + k * sn;
    const std::int64_t y = xMajor ? y0 + k * sn : y0 + i * sm;
    if (x >= 0 && x < w && y >= 0 && y < h) out[static_cast<std::size_t>(y * w + x)] = kInk;
  }
  return out;
}

void ExpectSameAsReference(int w, int h, int x0, int y0, int x1, int y1) {
  GuardedSurface g(w, h);
  ASSERT_TRUE(DrawSolidLine(g.Surface(), x0, y0, x1, y1, kInk));
  const std::vector<std::uint32_t> expected = Reference(w, h, x0, y0, x1, y1);
  for (int y = -GuardedSurface::kMargin; y < h + GuardedSurface::kMargin; ++y) {
    for (int x = -GuardedSurface::kMargin; x < w + GuardedSurface::kMargin; ++x) {
      const bool inside = x >= 0 && x < w && y >= 0 && y < h;
      const std::uint32_t want = inside ? expected[static_cast<std::size_t>(y * w + x)] : 0;
      ASSERT_EQ(g.At(x, y), want) << "line (" << x0 << "," << y0 << ")-(" << x1 << "," << y1
                                  << ") at (" << x << "," << y << ")";
    }
  }
}

TEST(SolidLine, EndPixelIsNotPaintedAndStartIs) {
  GuardedSurface g(10, 10);
  DrawSolidLine(g.Surface(), 1, 1, 6, 1, kInk);
  for (int x = 1; x <= 5; ++x) EXPECT_EQ(g.At(x, 1), kInk);
  EXPECT_EQ(g.At(6, 1), 0u);
  EXPECT_EQ(g.At(0, 1), 0u);
  GuardedSurface dot(4, 4);
  DrawSolidLine(dot.Surface(), 2, 2, 2, 2, kInk);
  EXPECT_EQ(dot.At(2, 2), 0u);  // a zero-length line paints nothing
}

TEST(SolidLine, EveryDirectionMatchesTheDefinition) {
  for (int dx = -7; dx <= 7; ++dx) {
    for (int dy = -7; dy <= 7; ++dy) ExpectSameAsReference(20, 20, 10, 10, 10 + dx, 10 + dy);
  }
}

TEST(SolidLine, ClippedSegmentsPaintOnlyTheirVisiblePart) {
  struct Case {
    int x0, y0, x1, y1;
  };
  const Case cases[] = {
      {-50, -40, 70, 45},  {70, 45, -50, -40},
      {-1000, 5, 1000, 6}, {5, -1000, 6, 1000},
      {-30, 50, 50, -30},  {0, 0, 29, 19},
      {29, 19, 0, 0},      {-5, -5, -1, -1},
      {30, 0, 40, 19},     {-100000, -70000, 100000, 70000},
      {15, 25, 15, -60},
  };
  for (const Case& c : cases) ExpectSameAsReference(30, 20, c.x0, c.y0, c.x1, c.y1);
}

TEST(SolidLine, RandomSegmentsAroundTheSurface) {
  std::mt19937 rng(20170209);
  std::uniform_int_distribution<int> coord(-60, 90);
  for (int n = 0; n < 3000; ++n) {
    ExpectSameAsReference(31, 23, coord(rng), coord(rng), coord(rng), coord(rng));
  }
}

TEST(SolidLine, RefusesSegmentsBeyondItsArithmetic) {
  GuardedSurface g(4, 4);
  EXPECT_FALSE(DrawSolidLine(g.Surface(), INT32_MIN, 0, INT32_MAX, 1, kInk));
  EXPECT_TRUE(DrawSolidLine(g.Surface(), -(1 << 29), 0, 1 << 29, 1, kInk));
}

}  // namespace
