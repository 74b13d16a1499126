#pragma once

#include <cstdint>

// The fixed places of the texts over the picture, so that none covers
// another whatever is switched on: the date stamp (and a title) in the top
// row, the legend at the top right, news from the window below the top row,
// the facts line at the bottom left and the scale bar at the bottom right.
// Edge arrows keep out of the top row and the bottom band.
inline constexpr std::int32_t kOverlayMarginPx = 8;
inline constexpr std::int32_t kTopRowPx = 30;       // the date stamp's row
inline constexpr std::int32_t kBottomBandPx = 80;   // facts (three lines) and the scale bar
inline constexpr std::int32_t kScaleBarRoomPx = 176;  // its longest bar, text and margins
inline constexpr std::int32_t kLegendRoomPx = 240;    // kept free of news at the top right
