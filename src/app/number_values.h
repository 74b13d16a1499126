#pragma once

#include <cstdint>
#include <string_view>

#include "base/result.h"

// Numbers on the command line, read strictly: the whole text must be the
// value, and anything the drawing cannot take is refused with a reason.

// Pixels per AU: a decimal number above 0 and at most 500 (the zoom's limit).
Result<double> ParseScale(std::string_view text);

// Device pixels per logical pixel: a decimal number above 0 and at most
// kMaxPixelRatio.
Result<double> ParsePixelRatio(std::string_view text);

struct PictureSize {
  std::int32_t width = 0;   // pixels
  std::int32_t height = 0;  // pixels
  friend bool operator==(const PictureSize&, const PictureSize&) = default;
};

// Largest picture side, pixels: a frame of this size still fits a QImage.
inline constexpr std::int32_t kMaxPictureSide = 16384;

// "WxH" (or "WXH"), each side 1..kMaxPictureSide pixels.
Result<PictureSize> ParseSize(std::string_view text);

// A whole number of days within -limit..limit; zero refused when
// allowZero is false (a date range would never end).
Result<std::int32_t> ParseDays(std::string_view text, std::int32_t limit, bool allowZero);

// A video's frames per second: a whole number within min..max.
Result<std::int32_t> ParseFramesPerSecond(std::string_view text, std::int32_t min,
                                          std::int32_t max);
