#pragma once

#include <vector>

#include "astro/kepler_orbit.h"
#include "model/body_kind.h"
#include "model/position_model.h"

// A body from an orbit file moved by two-body motion on its own conic
// elements, whatever the eccentricity: its place in the built-in theory,
// and its drawn orbit.

// The pixel of a point, its coordinates held where the pixel type holds
// them (within about a million pixels of the Sun).
Point HeldPixel(double xAu, double yAu, double scale, Point sun);

// The place at the frame's date; the pixel is held within about a million
// pixels of the Sun, so that far bodies at a wide scale keep the pixel type.
Place ConicPlace(const ConicElements& orbit, const PlacementFrame& frame);

// Vertices of a drawn conic orbit: equal steps of true anomaly, the whole
// ellipse, or an open orbit out to a few times its perihelion distance.
inline constexpr int kConicOrbitSteps = 180;

// The orbit as the pixels of a polyline at `scale` pixels per AU about the
// Sun's pixel `sun` (closed for an ellipse); `vertices` is refilled.
void ConicOrbitPolyline(const ConicElements& orbit, double scale, Point sun,
                        std::vector<Point>& vertices);

// The Sun's offset that puts the body's marker on the `centre` pixel: a
// place moves with the Sun pixel for pixel, so one move does it.
SunOffset ConicCentringOffset(const ConicElements& orbit, double jd, double scale, Point centre);

// How far from their epoch two-body places on a body's elements are taken
// as good: ten years for an asteroid; one revolution for a comet, whose
// next close pass by a planet may change its orbit (ten years for an open
// orbit, which passes once).
double TwoBodySpanDays(BodyKind kind, const ConicElements& orbit);

// Whether a two-body place at jd is beyond what elements of epochJd are
// good for.
bool TwoBodyApproximate(BodyKind kind, const ConicElements& orbit, double epochJd, double jd);
