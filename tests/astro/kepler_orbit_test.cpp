#include "astro/kepler_orbit.h"

#include <gtest/gtest.h>
#include <libnova/elliptic_motion.h>

#include <cmath>

#include "astro/constants.h"

namespace {

constexpr double kTolerance = 1e-12;  // radians

double Residual(double E, double e, double M) {
  double m = std::fmod(M, 2 * kPi);
  if (m < 0) m += 2 * kPi;
  return E - e * std::sin(E) - m;
}

// Bisection on the whole turn: slow, but it cannot miss the root.
double EccentricAnomalyByBisection(double M, double e) {
  double m = std::fmod(M, 2 * kPi);
  if (m < 0) m += 2 * kPi;
  double lo = 0, hi = 2 * kPi;
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    (mid - e * std::sin(mid) - m > 0 ? hi : lo) = mid;
  }
  return 0.5 * (lo + hi);
}

// 1P/Halley, JPL's solution #74 (q, e, i, node, peri, perihelion time).
constexpr KeplerElements kHalley =
    ElementsWithPerihelionTime(0.575157544193894, 0.9679221169240834, 162.1951462980701,
                               59.07198712310091, 112.2128395742619, 2446469.6983372075);
// 1 Ceres, epoch 2022-08-09 (a, e, i, node, peri, M at the epoch).
constexpr KeplerElements kCeres =
    ElementsWithMeanAnomaly(2.766619044655007, 0.07863575691875528, 10.58679512153367,
                            80.2664361119415, 73.53162522557164, 334.3271698971151, 2459800.5);
// 2P/Encke.
constexpr KeplerElements kEncke =
    ElementsWithPerihelionTime(0.335949506931661, 0.8483394575302023, 11.78141839678284,
                               334.5677847501931, 186.5472789415125, 2457822.536683652);

TEST(EccentricAnomaly, SolvesKeplersEquationForEveryEccentricityAndMeanAnomaly) {
  for (const double e : {0.0, 0.0167, 0.2, 0.5, 0.8, 0.80001, 0.9, 0.97, 0.99, 0.999999}) {
    for (double M = -4 * kPi; M <= 4 * kPi; M += 0.0137) {
      const double E = EccentricAnomaly(M, e);
      ASSERT_GE(E, 0) << "e " << e << " M " << M;
      ASSERT_LT(E, 2 * kPi) << "e " << e << " M " << M;
      ASSERT_LT(std::fabs(Residual(E, e, M)), kTolerance) << "e " << e << " M " << M;
    }
  }
}

TEST(EccentricAnomaly, NearlyParabolicOrbitConvergesForEveryMeanAnomaly) {
  // e = 0.97, Halley's: a start at M overshoots near perihelion; from pi the
  // iteration must still land on the one root, to 1e-12 radians.
  constexpr double e = 0.97;
  constexpr int kSteps = 20000;
  for (int k = 0; k <= kSteps; ++k) {
    const double M = 2 * kPi * k / kSteps;
    const double E = EccentricAnomaly(M, e);
    ASSERT_NEAR(E, EccentricAnomalyByBisection(M, e), kTolerance) << "M " << M;
  }
  // The smallest mean anomalies, where the root sits in the sharp bend.
  for (double M = 1e-15; M < 1e-2; M *= 3) {
    ASSERT_NEAR(EccentricAnomaly(M, e), EccentricAnomalyByBisection(M, e), kTolerance) << M;
  }
}

TEST(KeplerPosition, AtPerihelionOnThePerihelionTime) {
  for (const KeplerElements& orbit : {kHalley, kEncke}) {
    const HelioPosition p = KeplerPosition(orbit, orbit.anchorJd);
    EXPECT_NEAR(p.rAu, PerihelionDistanceAu(orbit), 1e-12);
    const HelioPosition perihelion = OrbitPointAtEccentricAnomaly(orbit, 0);
    EXPECT_NEAR(p.xAu, perihelion.xAu, 1e-12);
    EXPECT_NEAR(p.yAu, perihelion.yAu, 1e-12);
    EXPECT_NEAR(p.zAu, perihelion.zAu, 1e-12);
    // Half a period later: at aphelion, a (1 + e) from the Sun.
    const HelioPosition aphelion = KeplerPosition(orbit, orbit.anchorJd + PeriodDays(orbit) / 2);
    EXPECT_NEAR(aphelion.rAu, orbit.semiMajorAxisAu * (1 + orbit.eccentricity), 1e-9);
  }
}

TEST(KeplerPosition, BackAtTheSamePlaceOnePeriodLater) {
  for (const KeplerElements& orbit : {kHalley, kCeres, kEncke}) {
    for (const double jd : {2415020.5, 2446470.5, 2451545.0, 2460000.25}) {
      const HelioPosition now = KeplerPosition(orbit, jd);
      const HelioPosition later = KeplerPosition(orbit, jd + PeriodDays(orbit));
      EXPECT_NEAR(later.xAu, now.xAu, 1e-8 * now.rAu) << jd;
      EXPECT_NEAR(later.yAu, now.yAu, 1e-8 * now.rAu) << jd;
      EXPECT_NEAR(later.zAu, now.zAu, 1e-8 * now.rAu) << jd;
    }
  }
}

TEST(KeplerPosition, AgreesWithLibnovasEllipticMotion) {
  // libnova solves the same two-body problem its own way (bisection, the
  // orbit's angles turned straight onto the J2000 equator); its equatorial
  // place is turned back to the ecliptic here.
  const double eps = 23.4392911 * kDegToRad;
  for (const KeplerElements& orbit : {kHalley, kCeres, kEncke}) {
    const double perihelionJd = orbit.anchorJd - orbit.meanAnomalyDeg / MeanMotionDegPerDay(orbit);
    ln_ell_orbit theirs{orbit.semiMajorAxisAu, orbit.eccentricity,
                        orbit.inclinationDeg,  orbit.argPerihelionDeg,
                        orbit.nodeDeg,         MeanMotionDegPerDay(orbit),
                        perihelionJd};
    for (double jd = 2440000.5; jd < 2470000; jd += 1234.5) {
      ln_rect_posn equatorial{};
      ln_get_ell_helio_rect_posn(&theirs, jd, &equatorial);
      const double y = std::cos(eps) * equatorial.Y + std::sin(eps) * equatorial.Z;
      const double z = -std::sin(eps) * equatorial.Y + std::cos(eps) * equatorial.Z;
      const HelioPosition ours = KeplerPosition(orbit, jd);
      constexpr double kAu = 1e-7;  // libnova rounds the obliquity to 9 digits
      EXPECT_NEAR(ours.xAu, equatorial.X, kAu * ours.rAu) << jd;
      EXPECT_NEAR(ours.yAu, y, kAu * ours.rAu) << jd;
      EXPECT_NEAR(ours.zAu, z, kAu * ours.rAu) << jd;
    }
  }
}

TEST(KeplerPosition, FiniteFarFromTheAnchor) {
  // Dates a user can type lie up to 2^31 years away.
  for (const double jd : {-7.8e11, -1e9, 1e9, 7.8e11}) {
    for (const KeplerElements& orbit : {kHalley, kCeres}) {
      const HelioPosition p = KeplerPosition(orbit, jd);
      EXPECT_TRUE(std::isfinite(p.xAu) && std::isfinite(p.yAu) && std::isfinite(p.zAu)) << jd;
      EXPECT_GE(p.rAu, PerihelionDistanceAu(orbit) * (1 - 1e-9));
      EXPECT_LE(p.rAu, orbit.semiMajorAxisAu * (1 + orbit.eccentricity) * (1 + 1e-9));
    }
  }
}

}  // namespace

TEST(ConicOrbit, HyperbolicKeplerResidualIsTiny) {
  for (const double e : {1.000001, 1.0002, 1.2, 3.0, 50.0}) {
    for (const double M : {-1e6, -40.0, -1.0, -1e-9, 0.0, 1e-9, 0.3, 2.0, 100.0, 1e8}) {
      // The residual over the slope is how far H lies from the root.
      const double H = HyperbolicAnomaly(M, e);
      const double offset = (e * std::sinh(H) - H - M) / (e * std::cosh(H) - 1);
      EXPECT_LT(std::fabs(offset), 1e-12 * std::max(1.0, std::fabs(H))) << e << " " << M;
    }
  }
}

TEST(ConicOrbit, ParabolaLiesBetweenItsNeighbours) {
  // The three solvers must agree where they meet: at e = 1 +- 1e-8 the
  // ellipse and the hyperbola stay within a small fraction of an arcsecond
  // of Barker's parabola over a year on either side of perihelion.
  ConicElements orbit{1.2, 1.0, 30, 50, 100, 2460000.5, 0};
  for (const double days : {-365.0, -30.0, -1.0, 0.0, 2.0, 40.0, 365.0}) {
    const HelioPosition parabola = ConicPosition(orbit, orbit.referenceJd + days);
    for (const double e : {1 - 1e-8, 1 + 1e-8}) {
      ConicElements near = orbit;
      near.eccentricity = e;
      const HelioPosition p = ConicPosition(near, orbit.referenceJd + days);
      EXPECT_NEAR(p.longitudeDeg, parabola.longitudeDeg, 1e-5) << e << " " << days;
      EXPECT_NEAR(p.latitudeDeg, parabola.latitudeDeg, 1e-5) << e << " " << days;
      EXPECT_NEAR(p.rAu, parabola.rAu, 1e-6) << e << " " << days;
    }
  }
  EXPECT_NEAR(ConicPosition(orbit, orbit.referenceJd).rAu, 1.2, 1e-15);
}

TEST(ConicOrbit, FarDatesStayFinite) {
  for (const double e : {0.0, 0.5, 0.999999, 1.0, 1.5, 1e4}) {
    for (const double jd : {-1e15, 1e15, 2451545.0}) {
      const HelioPosition p = ConicPosition({1e-3, e, 10, 20, 30, 2451545.0, 1e9}, jd);
      EXPECT_TRUE(std::isfinite(p.xAu) && std::isfinite(p.yAu) && std::isfinite(p.zAu)) << e << " " << jd;
    }
  }
}
