#include "drawing/true_bodies.h"

#include <cmath>

#include "astro/perturbed_tracks.h"
#include "astro/perturbed_worker.h"
#include "astro/planet_ephemeris.h"
#include "astro/pluto_ephemeris.h"
#include "catalogue/small_body_elements.h"

namespace {

KeplerElements FromTable(const SmallBodyElements& row) {
  KeplerElements orbit;
  orbit.semiMajorAxisAu = row.semiMajorAxisAu;
  orbit.eccentricity = row.eccentricity;
  orbit.inclinationDeg = row.inclinationDeg;
  orbit.nodeDeg = row.nodeDeg;
  orbit.argPerihelionDeg = row.argPerihelionDeg;
  orbit.meanAnomalyDeg = row.meanAnomalyDeg;
  orbit.anchorJd = row.anchorJd;
  return orbit;
}

// The built-in orbit as elements: in the ecliptic plane, the perihelion in
// the stored direction, at perihelion on the stored reference date. Values
// no orbit can have are replaced, so that the motion stays finite.
KeplerElements FromBuiltIn(const OrbitElements& builtIn) {
  constexpr double kLargestEccentricity = 0.999;
  KeplerElements orbit;
  const double a = builtIn.semiMajorAxisAu;
  double e = builtIn.eccentricity;
  if (!(e >= 0)) e = 0;  // negative, or NaN
  if (e > kLargestEccentricity) e = kLargestEccentricity;
  orbit.semiMajorAxisAu = std::isfinite(a) && a > 0 ? a : 1;
  orbit.eccentricity = e;
  orbit.argPerihelionDeg =
      std::isfinite(builtIn.perihelionLongitudeDeg) ? builtIn.perihelionLongitudeDeg : 0;
  const double epochYear = builtIn.perihelionEpochYear;
  orbit.anchorJd = std::isfinite(epochYear) ? ReferenceDate(epochYear) : 2451545.0;
  return orbit;
}

std::vector<double> ProjectedOrbit(const KeplerElements& orbit) {
  std::vector<double> xy;
  xy.reserve(2 * kTrueOrbitVertices);
  for (int k = 0; k < kTrueOrbitVertices; ++k) {
    const HelioPosition p =
        OrbitPointAtEccentricAnomaly(orbit, 360.0 * k / (kTrueOrbitVertices - 1));
    xy.push_back(p.xAu);
    xy.push_back(p.yAu);
  }
  return xy;
}

}  // namespace

TrueBody TrueBodyFor(const Body& body, std::string_view name, const OrbitElements& builtIn) {
  TrueBody t;
  if (body.kind == BodyKind::Planet) {
    t.theory = TrueBody::Theory::Planet;
    t.planet = body.planet;
    t.orbit = PlanetMeanOrbit(body.planet);
  } else if (body.kind == BodyKind::Pluto) {
    // Its series and its mean orbit; the table's osculating elements of one
    // epoch would draw an orbit the series' places miss (see PlutoMeanOrbit).
    t.theory = TrueBody::Theory::Pluto;
    t.orbit = PlutoMeanOrbit();
  } else {
    t.theory = TrueBody::Theory::TwoBody;
    if (const SmallBodyElements* row = SmallBodyNamed(name)) {
      t.orbit = FromTable(*row);
      t.epochJd = row->epochJd;
      t.alwaysApproximate = !row->fromJpl;
      if (row->fromJpl) {
        t.track = SharedPerturbedTrack(row->designation, t.orbit, row->epochJd,
                                       {row->nonGravA1, row->nonGravA2, row->nonGravA3});
      }
    } else {
      t.orbit = FromBuiltIn(builtIn);
      t.epochJd = t.orbit.anchorJd;
      t.alwaysApproximate = true;
    }
  }
  t.orbitXyAu = ProjectedOrbit(t.orbit);
  return t;
}

HelioPosition TruePosition(const TrueBody& body, double jd) {
  switch (body.theory) {
    case TrueBody::Theory::Planet:
      return PlanetPosition(body.planet, jd);
    case TrueBody::Theory::Pluto:
      return PlutoPosition(jd);
    case TrueBody::Theory::TwoBody:
      break;
  }
  if (body.track) {
    if (body.waitForIntegration) return PerturbedPosition(*body.track, jd);
    if (const auto reached = body.track->StateIfReached(jd)) {
      const auto& r = reached->state.position;
      return HelioPositionAt(r[0], r[1], r[2], reached->approximate);
    }
    IntegrateInBackground(body.track, jd);
    const auto& r = body.track->ProvisionalStateAt(jd).state.position;
    HelioPosition place = HelioPositionAt(r[0], r[1], r[2], true);
    place.computing = true;
    return place;
  }
  HelioPosition place = KeplerPosition(body.orbit, jd);
  place.approximate =
      body.alwaysApproximate || !(std::fabs(jd - body.epochJd) <= kOsculationSpanDays);
  return place;
}

Point TruePixel(double xAu, double yAu, double scale, Point sun) {
  return {sun.x + RoundHalfEven(scale * xAu), sun.y - RoundHalfEven(scale * yAu)};
}

TruePlace PlaceTrue(const TrueBody& body, const PlacementFrame& frame) {
  TruePlace place;
  place.position = TruePosition(body, frame.jd);
  place.pixel = TruePixel(place.position.xAu, place.position.yAu, frame.scale, frame.sun);
  return place;
}

Place AsPlace(const TruePlace& place) {
  Place p;
  p.pixel = place.pixel;
  p.longitude = place.position.longitudeDeg;
  p.xAu = place.position.xAu;
  p.yAu = place.position.yAu;
  return p;
}
