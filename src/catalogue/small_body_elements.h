#pragma once

#include <limits>
#include <span>
#include <string_view>

#include "astro/kepler_orbit.h"

// Osculating elements of the catalogue's dwarf planets, comets and asteroids
// (heliocentric, mean ecliptic and equinox of J2000), for their true
// positions: one row per object, with its designation, the source of the
// numbers and the epoch of osculation.
struct SmallBodyElements {
  std::string_view catalogueName;  // the name in the built-in catalogue
  std::string_view designation;    // "1P/Halley", "1 Ceres"
  double epochJd = 0;              // osculation epoch, Julian Day (TDB)
  double semiMajorAxisAu = 0;      // for comets q / (1 - e)
  double eccentricity = 0;
  double inclinationDeg = 0;
  double nodeDeg = 0;           // longitude of the ascending node
  double argPerihelionDeg = 0;  // argument of perihelion
  double meanAnomalyDeg = 0;    // at anchorJd
  double anchorJd = 0;          // the epoch, or for comets the perihelion time (M = 0)
  std::string_view source;
  // False for a row with no published JPL elements behind it: the built-in
  // catalogue's orbit in the ecliptic plane, approximate at every date.
  bool fromJpl = true;
  // A comet's non-gravitational parameters A1, A2, A3 (AU per day^2, the
  // standard Marsden model) where JPL publishes them with its orbit; zero
  // otherwise.
  double nonGravA1 = 0;
  double nonGravA2 = 0;
  double nonGravA3 = 0;
  // An asteroid's or dwarf planet's absolute magnitude H and slope G, as
  // the source of its elements publishes them; NaN where it gives none.
  double absoluteMagnitude = std::numeric_limits<double>::quiet_NaN();
  double slopeG = std::numeric_limits<double>::quiet_NaN();
  bool HasNonGravitational() const { return nonGravA1 != 0 || nonGravA2 != 0 || nonGravA3 != 0; }
};

// The row with its comet's non-gravitational parameters.
constexpr SmallBodyElements WithNonGravitational(SmallBodyElements row, double a1, double a2,
                                                double a3) {
  row.nonGravA1 = a1;
  row.nonGravA2 = a2;
  row.nonGravA3 = a3;
  return row;
}

// The row with its H and G.
constexpr SmallBodyElements WithMagnitude(SmallBodyElements row, double h, double g) {
  row.absoluteMagnitude = h;
  row.slopeG = g;
  return row;
}

// An asteroid's or dwarf planet's row: a and the mean anomaly at the epoch.
constexpr SmallBodyElements AsteroidRow(std::string_view name, std::string_view designation,
                                        double epochJd, double aAu, double e, double iDeg,
                                        double nodeDeg, double argPerihelionDeg,
                                        double meanAnomalyDeg, std::string_view source) {
  return {name,    designation,      epochJd,        aAu,     e,      iDeg,
          nodeDeg, argPerihelionDeg, meanAnomalyDeg, epochJd, source, true};
}

// A comet's row: the perihelion distance q and the perihelion time.
constexpr SmallBodyElements CometRow(std::string_view name, std::string_view designation,
                                     double epochJd, double qAu, double e, double iDeg,
                                     double nodeDeg, double argPerihelionDeg, double perihelionJd,
                                     std::string_view source) {
  return {name,    designation,      epochJd, qAu / (1 - e), e,      iDeg,
          nodeDeg, argPerihelionDeg, 0,       perihelionJd,  source, true};
}

// Every row, in catalogue order (objects 8 to 35).
std::span<const SmallBodyElements> SmallBodyTable();

// The row of the object with this catalogue name, or nullptr.
const SmallBodyElements* SmallBodyNamed(std::string_view catalogueName);

// The row's osculating elements for two-body motion and integration.
KeplerElements KeplerElementsOf(const SmallBodyElements& row);
