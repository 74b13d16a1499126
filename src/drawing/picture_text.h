#pragma once

#include <string>
#include <string_view>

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
