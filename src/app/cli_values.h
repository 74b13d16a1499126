#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/object_names.h"
#include "app/parsed.h"

// Command-line values other than dates, read strictly: the whole text must be
// the value, and anything the drawing cannot take is refused with a reason.

// Pixels per AU: a decimal number above 0 and at most 500 (the zoom's limit).
Parsed<double> ParseScale(std::string_view text);

// Device pixels per logical pixel: a decimal number above 0 and at most
// kMaxPixelRatio.
Parsed<double> ParsePixelRatio(std::string_view text);

struct PictureSize {
  std::int32_t width = 0;   // pixels
  std::int32_t height = 0;  // pixels
  friend bool operator==(const PictureSize&, const PictureSize&) = default;
};

// Largest picture side, pixels: a frame of this size still fits a QImage.
inline constexpr std::int32_t kMaxPictureSide = 16384;

// "WxH" (or "WXH"), each side 1..kMaxPictureSide pixels.
Parsed<PictureSize> ParseSize(std::string_view text);

// A whole number of days within -limit..limit; zero refused when
// allowZero is false (a date range would never end).
Parsed<std::int32_t> ParseDays(std::string_view text, std::int32_t limit, bool allowZero);

// One object: its catalogue index, or its name as MatchObjectName reads it
// (any case, with or without the class word, or in English), with the
// closest names when none matches. Every option that names an object takes
// it so.
Parsed<int> SelectObject(std::string_view item, std::span<const std::string> names);

// Every spelling SelectObject takes for the catalogue's names: theirs in
// Russian and in English, with and without the class word.
std::vector<NameSpelling> AllSpellings(std::span<const std::string> names);

// The objects a list names, as catalogue indices in the order named (a
// repeat adds nothing): "all" (in any case) for the whole catalogue in its order, or a
// comma-separated list of catalogue indices and names, read as
// MatchObjectName reads them (blanks around items ignored).
Parsed<std::vector<int>> SelectObjectList(std::string_view list,
                                          std::span<const std::string> names);

// A video's frames per second: a whole number within min..max.
Parsed<std::int32_t> ParseFramesPerSecond(std::string_view text, std::int32_t min,
                                          std::int32_t max);

// The same objects as ticks, index = catalogue index.
Parsed<std::vector<bool>> SelectObjects(std::string_view list, std::span<const std::string> names);

// An output name with one frame-number field, printf style: "%d" or "%0Nd"
// (N = 1..9 digits of zero padding); "%%" is a literal percent sign.
class FramePattern {
 public:
  static Parsed<FramePattern> Parse(std::string_view pattern);
  std::string Name(std::uint64_t frame) const;  // frames count from 0

 private:
  std::string before_;
  std::string after_;
  int width_ = 0;  // zero-padded digits
};

// Whether a name holds a "%" field at all (literal "%%" aside).
bool HasFrameField(std::string_view name);

// A name without a frame-number field as it is written: each "%%" becomes
// "%", as in a frame pattern.
std::string LiteralName(std::string_view name);
