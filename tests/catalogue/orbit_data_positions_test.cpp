// The data/ rows moved by this program's two-body motion against libnova's
// own elliptic, parabolic and hyperbolic routines on the same elements.
#include <gtest/gtest.h>
#include <libnova/elliptic_motion.h>
#include <libnova/hyperbolic_motion.h>
#include <libnova/parabolic_motion.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "astro/kepler_orbit.h"
#include "catalogue/orbit_file.h"

namespace {

constexpr double kDeg = std::numbers::pi / 180;
constexpr double kObliquityJ2000Deg = 23.4392911;
constexpr double kToleranceDeg = 0.001;

// libnova gives equatorial J2000 rectangular places; back to the ecliptic.
HelioPosition EclipticOf(const ln_rect_posn& p) {
  const double c = std::cos(kObliquityJ2000Deg * kDeg);
  const double s = std::sin(kObliquityJ2000Deg * kDeg);
  return HelioPositionAt(p.X, c * p.Y + s * p.Z, -s * p.Y + c * p.Z);
}

HelioPosition LibnovaPlace(const OrbitRow& row, double jd) {
  ln_rect_posn p{};
  const double e = row.eccentricity;
  const double q = row.perihelionDistanceAu;
  if (e < 1) {
    ln_ell_orbit orbit{};
    orbit.a = q / (1 - e);
    orbit.e = e;
    orbit.i = row.inclinationDeg;
    orbit.w = row.argPerihelionDeg;
    orbit.omega = row.nodeDeg;
    orbit.n = ln_get_ell_mean_motion(orbit.a);
    orbit.JD = row.referenceJd - row.meanAnomalyDeg / orbit.n;  // the perihelion passage
    ln_get_ell_helio_rect_posn(&orbit, jd, &p);
  } else if (e == 1) {
    ln_par_orbit orbit{q, row.inclinationDeg, row.argPerihelionDeg, row.nodeDeg, row.referenceJd};
    ln_get_par_helio_rect_posn(&orbit, jd, &p);
  } else {
    ln_hyp_orbit orbit{q, e, row.inclinationDeg, row.argPerihelionDeg, row.nodeDeg, row.referenceJd};
    ln_get_hyp_helio_rect_posn(&orbit, jd, &p);
  }
  return EclipticOf(p);
}

double SeparationDeg(const HelioPosition& a, const HelioPosition& b) {
  const double dot = (a.xAu * b.xAu + a.yAu * b.yAu + a.zAu * b.zAu) / (a.rAu * b.rAu);
  const double cross = std::hypot(a.yAu * b.zAu - a.zAu * b.yAu, a.zAu * b.xAu - a.xAu * b.zAu,
                                  a.xAu * b.yAu - a.yAu * b.xAu) / (a.rAu * b.rAu);
  return std::atan2(cross, dot) / kDeg;
}

}  // namespace

TEST(OrbitDataPositions, EveryPublishedRowMatchesAnIndependentRoute) {
  const std::vector<std::string> files = {"mpcorb-ceres-pallas.dat", "bright-2018.dat", "bright-2018.edb",
                                          "comets.txt", "sbdb-ceres.json"};
  // Dates around the perihelia and epochs of these rows.
  const double dates[] = {2450500.5, 2457600.5, 2458200.5, 2459000.5, 2460400.5, 2460580.5, 2461200.5,
                          2462000.5};
  int compared = 0;
  for (const std::string& file : files) {
    const OrbitFileReport report = ReadOrbitFile(std::string(ORRERY_DATA_DIR) + "/" + file, [&](const OrbitRow& row) {
      const ConicElements orbit{row.perihelionDistanceAu, row.eccentricity, row.inclinationDeg, row.nodeDeg,
                                row.argPerihelionDeg, row.referenceJd, row.meanAnomalyDeg};
      for (const double jd : dates) {
        const HelioPosition ours = ConicPosition(orbit, jd);
        const HelioPosition theirs = LibnovaPlace(row, jd);
        EXPECT_LT(SeparationDeg(ours, theirs), kToleranceDeg) << row.name << " at JD " << jd;
        EXPECT_NEAR(ours.rAu, theirs.rAu, 1e-5 * theirs.rAu) << row.name << " at JD " << jd;
        ++compared;
      }
    });
    EXPECT_EQ(report.error, "") << file;
  }
  EXPECT_EQ(compared, 12 * 8);
}
