#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "astro/calendar.h"
#include "drawing/canvas.h"

// Texts written on the picture itself: the date stamp and the title.

// "2017-02-09 · <model>": the date in ISO order (years before 1 with a
// sign: "-0044-03-15") and the name of the position model shown.
std::string DateStampText(const CalendarDate& date, std::string_view model);

enum class Corner : std::uint8_t { TopLeft, TopCentre, BottomLeft };

// Writes one line of text in a corner of `area` (or centred along its top)
// on a black band, in the canvas's text colour, and returns the band's rectangle.
Rect DrawCornerText(Canvas& canvas, const Rect& area, Corner corner, std::string_view text);

// Breaks `text` at each `separator` where the line would grow wider than
// `maxWidth` by `measure`; a part wider on its own keeps a line to itself.
std::vector<std::string> WrapAtSeparators(std::string_view text, std::string_view separator,
                                          std::int32_t maxWidth,
                                          const std::function<std::int32_t(std::string_view)>& measure);

// The widest a bottom-left caption may be in `area`: the bottom right
// corner stays the scale bar's.
std::int32_t CaptionWidth(const Rect& area);

// Writes lines at the bottom left of `area`, the last lowest, each on a
// black band, and returns the rectangle they cover.
Rect DrawBottomLeftLines(Canvas& canvas, const Rect& area, std::span<const std::string> lines);
