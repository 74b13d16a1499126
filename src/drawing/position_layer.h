#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "astro/planet.h"
#include "catalogue/orbit_elements.h"
#include "drawing/canvas.h"
#include "drawing/pixel_math.h"

// How an object is placed, told by its name: planets by the planetary theory,
// Pluto by uniform motion about the Sun, every other small body (names that
// begin with "К", "А" or "П") by uniform motion about the empty focus.
enum class BodyKind { Planet, Pluto, SmallBody };

BodyKind ClassifyName(std::string_view name);

// A catalogue object as the position layer needs it, worked out once from
// its name: how it moves, which planet it is (for planets) and its label.
struct Body {
  BodyKind kind = BodyKind::Planet;
  Planet planet = Planet::Venus;
  std::string label;
};

Body IdentifyBody(std::string_view name);

// The label drawn under the marker: the whole name for a planet, "Плутон"
// for Pluto, and for the other small bodies the text after the first blank
// (at most 255 characters).
std::string_view LabelFor(std::string_view name);  // a view into name or a constant

// Julian Day of a perihelion epoch given as a decimal year (2013.8904 gives
// 25 November 2013).
double ReferenceDate(double epochYear);

// Subtracts whole turns from an angle above 360 degrees, leaving (0, 360];
// an angle of 360 or less, negative ones included, is returned unchanged.
double ReduceAngle(double degrees);

// Where an object is drawn on a date.
struct Place {
  Point pixel;           // the marker's centre
  double longitude = 0;  // degrees: the angle that places it (see PlaceObject)
  double xAu = 0;        // the drawn place in AU, +x toward 0 degrees,
  double yAu = 0;        //   +y toward 90 degrees, before pixel rounding
};

struct PlacementFrame {
  double jd = 0;     // Julian Day
  double scale = 0;  // pixels per AU
  Point sun;         // the Sun's pixel
};

// A planet's marker lies on its catalogue orbit in the direction of its
// heliocentric longitude; Pluto's in the direction v of its uniform motion;
// another small body's is the reflection, through the orbit centre, of the
// point in direction w (its longitude is the direction from the Sun to the
// drawn place).
Place PlaceObject(const Body& body, const OrbitElements& orbit, const PlacementFrame& frame);

// The marker rectangle for an object of the given kind centred on `at`.
Rect MarkerRect(BodyKind kind, Point at);

// The object's marker, filled in the colour of its place in the catalogue,
// and (unless `label` is false) its label, centred on `at`.
void DrawMarker(Canvas& picture, std::size_t index, const Body& body, Point at, bool label = true);

struct PositionLayerInput {
  Rect area;  // both layers' rectangle
  PlacementFrame frame;
  // False when the labels are placed afterwards, clear of one another
  // (label_placement.h): the layer then draws the markers alone.
  bool labels = true;
};

struct DrawnMarker;  // marker_hits.h

// Copies the orbit layer into the picture and draws, in the order given,
// each listed object's marker in its orbit's colour and its label. Indices
// outside `orbits` or `bodies` are skipped. When `drawn` is given it is
// refilled with each drawn object's marker and place, in drawing order.
void DrawPositionLayer(Canvas& picture, Canvas& orbitLayer, const PositionLayerInput& in,
                       std::span<const int> objects, std::span<const OrbitElements> orbits,
                       std::span<const Body> bodies, std::vector<DrawnMarker>* drawn = nullptr);
