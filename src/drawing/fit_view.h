#pragma once

#include <optional>
#include <span>

// Choosing the view that shows a set of places: "every ticked object" and
// "the inner system".

// A point of the ecliptic plane in AU (+x toward longitude 0, +y toward 90).
struct PlaneXy {
  double xAu = 0;
  double yAu = 0;
};

struct FittedView {
  double scale = 0;  // pixels per AU
  PlaneXy centre;    // the point at the picture's centre
};

// The largest scale, at most `maxScale`, at which every point lies at least
// `marginPx` inside a width x height picture centred on `centre`, or, without
// one, on the middle of the points' bounding box. Non-finite points are
// ignored; nullopt without a usable point or for a picture too small for
// the margins. A single point (or all at the centre) gets `maxScale`.
std::optional<FittedView> FitPoints(std::span<const PlaneXy> points, int width, int height,
                                    int marginPx, double maxScale,
                                    std::optional<PlaneXy> centre = std::nullopt);
