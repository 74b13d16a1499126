#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "astro/helio_position.h"
#include "astro/kepler_orbit.h"
#include "astro/perturbed_track.h"
#include "astro/planet.h"
#include "catalogue/orbit_elements.h"
#include "drawing/pixel_math.h"
#include "drawing/position_layer.h"

// How the picture places the objects: by the built-in theory, as it always
// has (the default), or at their true positions.
enum class PositionModel { BuiltIn, True };

// Vertices of a drawn true orbit: equal steps of half a degree in eccentric
// anomaly, the last repeating the first. Half a degree keeps Sedna's chords
// within a third of a pixel of its curve at 60 pixels per AU.
inline constexpr int kTrueOrbitVertices = 721;

// Two-body motion on osculating elements is taken as good within this many
// days of the elements' epoch (50 Julian years); further away the planets'
// pull has moved the real orbit, and the place is marked approximate.
inline constexpr double kOsculationSpanDays = 50 * 365.25;

// How the true model moves one catalogue object, worked out once from its
// name: the planetary theory, Pluto's series, or two-body motion on the
// object's osculating elements.
struct TrueBody {
  enum class Theory { Planet, Pluto, TwoBody };
  Theory theory = Theory::TwoBody;
  Planet planet = Planet::Venus;  // for Theory::Planet
  // The orbit drawn for the object; for two-body objects also their motion.
  KeplerElements orbit;
  double epochJd = 0;              // osculation epoch of two-body elements
  bool alwaysApproximate = false;  // no published elements behind the orbit
  // The path under the planets' pull, for the bodies with published
  // elements; shared with every other holder of the same body.
  std::shared_ptr<PerturbedTrack> track;
  // Whether a place waits for its integration (commands: the same answer
  // every time), or takes a provisional place marked `computing` while a
  // background thread integrates (the window, which must not stall).
  bool waitForIntegration = true;
  // The drawn orbit projected onto the ecliptic: x and y (AU) of the
  // kTrueOrbitVertices points at eccentric anomaly 0, 0.5, ..., 360 degrees.
  std::vector<double> orbitXyAu;
};

// The true model of the catalogue object named `name` (identified as
// `body`), whose built-in orbit is `builtIn`: planets and Pluto by their
// theories, drawn on their fixed mean orbits; the other small bodies by the
// elements table. One that the table does not know keeps its built-in orbit
// in the ecliptic plane and is always approximate.
TrueBody TrueBodyFor(const Body& body, std::string_view name, const OrbitElements& builtIn);

// The object's heliocentric place at Julian Day jd (TT), with the
// approximate flag set outside the span its theory or elements are made for
// (for an integrated small body: outside 1600-2500, or where its
// integration failed).
HelioPosition TruePosition(const TrueBody& body, double jd);

// Where the true model draws an object: its marker's pixel, at the place
// projected onto the ecliptic (x = r cos b cos l, y = r cos b sin l).
struct TruePlace {
  Point pixel;
  HelioPosition position;
};

TruePlace PlaceTrue(const TrueBody& body, const PlacementFrame& frame);

// The same as the position layer's Place: the marker's pixel, the
// heliocentric longitude and the place projected onto the ecliptic.
Place AsPlace(const TruePlace& place);

// The pixel of the ecliptic point (xAu, yAu) at the frame's scale and Sun.
Point TruePixel(double xAu, double yAu, double scale, Point sun);
