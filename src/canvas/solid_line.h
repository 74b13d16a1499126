#pragma once

#include <cstdint>

// A 32-bit pixel surface: rows of `stride` pixels, `width` x `height` visible.
struct PixelSurface {
  std::uint32_t* pixels = nullptr;
  std::int64_t stride = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
};

// Longest segment (pixels along its major axis) that DrawSolidLine takes; its
// integer arithmetic stays inside 64 bits up to here.
inline constexpr std::int64_t kMaxSolidLineLength = std::int64_t{1} << 30;

// Paints a one-pixel solid line from (x0, y0) toward (x1, y1), the end pixel
// not painted, clipped to the surface. Pixel i along the major axis sits at
// the minor offset i * minor / major rounded to nearest (ties away from the
// start), the usual Bresenham line. Returns false, painting nothing, for a
// segment longer than kMaxSolidLineLength.
bool DrawSolidLine(const PixelSurface& surface, std::int32_t x0, std::int32_t y0, std::int32_t x1,
                   std::int32_t y1, std::uint32_t value);
