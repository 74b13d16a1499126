#pragma once

// The drawing scale, pixels per AU: 0 until the window is first shown, then
// 60, changed by the zoom buttons, never above kMaxScale.
inline constexpr double kDefaultScale = 60.0;  // pixels per AU
inline constexpr double kMaxScale = 500.0;     // pixels per AU

enum class ZoomAction { In, Reset, Out };

// The scale after one zoom click. The product or quotient with sqrt(2) is
// formed with a 64-bit significand and then rounded to a double, so two
// clicks in one direction double or halve the scale exactly.
double ZoomedScale(double scale, ZoomAction action);
