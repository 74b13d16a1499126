#include "astro/pluto_ephemeris.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/mean_orbits.h"

namespace {

TEST(PlutoPosition, MeeusWorkedExample) {
  // Meeus, Astronomical Algorithms, example 37.a: 1992 October 13.0 TD,
  // l = 232.74071, b = +14.58782 degrees, R = 29.711111 AU (J2000). libnova
  // rounds its own way, 0.15 arcseconds off.
  const HelioPosition p = PlutoPosition(2448908.5);
  EXPECT_FALSE(p.approximate);
  EXPECT_NEAR(p.longitudeDeg, 232.74071, 1e-4);
  EXPECT_NEAR(p.latitudeDeg, 14.58782, 1e-4);
  EXPECT_NEAR(p.rAu, 29.711111, 2e-6);
}

TEST(PlutoPosition, OutsideTheSeriesSpanTwoBodyMotionMarkedApproximate) {
  for (const double jd : {kPlutoSeriesFirstJd - 1, kPlutoSeriesLastJd, -7.8e11, 7.8e11}) {
    const HelioPosition p = PlutoPosition(jd);
    EXPECT_TRUE(p.approximate) << jd;
    EXPECT_TRUE(std::isfinite(p.xAu) && std::isfinite(p.yAu) && std::isfinite(p.zAu)) << jd;
  }
  EXPECT_FALSE(PlutoPosition(kPlutoSeriesFirstJd).approximate);
  EXPECT_FALSE(PlutoPosition(kPlutoSeriesLastJd - 1).approximate);
}

TEST(PlutoPosition, SeriesAndMeanOrbitAgreeAtTheSeams) {
  // Stepping over either end of the span, the marker jumps only a little.
  for (const double jd : {kPlutoSeriesFirstJd, kPlutoSeriesLastJd - 1}) {
    const HelioPosition series = PlutoPosition(jd);
    const HelioPosition twoBody = KeplerPosition(PlutoMeanOrbit(), jd);
    double dl = std::fabs(series.longitudeDeg - twoBody.longitudeDeg);
    dl = std::min(dl, 360 - dl);
    EXPECT_LT(dl, 0.1) << jd;
    EXPECT_NEAR(series.rAu, twoBody.rAu, 0.02) << jd;
  }
}

}  // namespace
