#pragma once

class QPainter;

// The application icon: a sun with two orbits and two planets on a dark
// disc. One drawing serves the window, the about box and the installed icon
// files (every PNG size and the SVG), so they all look alike.

// The grid the drawing is laid out on, in pixels: its coordinates are whole
// at this size, so the 64-pixel icon is drawn with crisp lines and other
// sizes are scaled from it.
inline constexpr int kAppIconDesignSize = 64;

// Paints the icon into the square (0, 0)-(sizePx, sizePx) of `painter`,
// scaled from the design grid; the painter's state is left as it was.
void PaintAppIcon(QPainter& painter, double sizePx);
