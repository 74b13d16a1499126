#pragma once

#include <cstdint>
#include <limits>
#include <string>

// What an orbit file describes: asteroid formats give a mean anomaly at an
// epoch, comet formats a perihelion time.
enum class OrbitRowKind : std::uint8_t { Asteroid, Comet };

// One body's heliocentric osculating elements (mean ecliptic and equinox
// J2000), as a reader yields it.
struct OrbitRow {
  std::string name;         // readable: "(1) Ceres", "2007 TA418", "C/2023 A3 (Tsuchinshan-ATLAS)"
  std::string designation;  // unpacked number or designation: "1", "2007 TA418", "C/2023 A3"
  OrbitRowKind kind = OrbitRowKind::Asteroid;
  double perihelionDistanceAu = 0;  // q > 0
  double eccentricity = 0;          // e >= 0
  double inclinationDeg = 0, nodeDeg = 0, argPerihelionDeg = 0;
  double referenceJd = 0;     // TT Julian Day at which meanAnomalyDeg holds (the perihelion time, with M = 0, for comet formats)
  double meanAnomalyDeg = 0;  // mean anomaly at referenceJd
  double epochJd = 0;         // TT Julian Day the elements osculate at; 0 where the file gives none
  // Non-gravitational parameters A1, A2, A3 (AU per day^2), where the file gives them.
  double nonGravA1 = 0, nonGravA2 = 0, nonGravA3 = 0;
  int mpcOrbitType = -1;      // MPCORB flags' orbit-type bits (low 6 bits of the hex field in columns 162-165), -1 if absent
  // What the row tells of the body besides its orbit, where it does.
  float absoluteMagnitude = std::numeric_limits<float>::quiet_NaN();  // H
  float slopeG = std::numeric_limits<float>::quiet_NaN();             // an asteroid's G, with H
  // A comet's total magnitude law m = M1 + 5 log10(delta) + K1 log10(r),
  // K1 as the law takes it (CometEls' slope column is a quarter of it).
  float cometM1 = std::numeric_limits<float>::quiet_NaN();
  float cometK1 = std::numeric_limits<float>::quiet_NaN();
  int firstObservedYear = 0;  // 0: the row does not say
  bool hazardous = false;     // the MPC's flag of a potentially hazardous object
};
