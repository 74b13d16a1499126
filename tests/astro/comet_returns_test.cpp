// The perturbed paths of the catalogue's comets against the perihelion
// times JPL publishes, read from the model's own distance to the Sun.

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

#include "astro/perturbed_tracks.h"
#include "catalogue/small_body_elements.h"

namespace {

double SunDistance(PerturbedTrack& track, double jd) { return PerturbedPosition(track, jd).rAu; }

// The date of least distance within 40 days of `near`: a scan by quarter
// days, then golden-section search to a thousandth of a day.
double PerihelionNear(PerturbedTrack& track, double near) {
  double best = near;
  double least = SunDistance(track, near);
  for (double jd = near - 40; jd <= near + 40; jd += 0.25) {
    const double r = SunDistance(track, jd);
    if (r < least) {
      least = r;
      best = jd;
    }
  }
  double lo = best - 0.25;
  double hi = best + 0.25;
  constexpr double kGolden = 0.6180339887498949;
  while (hi - lo > 1e-3) {
    const double a = hi - kGolden * (hi - lo);
    const double b = lo + kGolden * (hi - lo);
    if (SunDistance(track, a) < SunDistance(track, b)) {
      hi = b;
    } else {
      lo = a;
    }
  }
  return (lo + hi) / 2;
}

struct Return {
  std::string_view comet;  // catalogue name
  double publishedJd;      // JPL's perihelion time (TDB)
  double toleranceDays;
};

// 1P: 1910-04-20.2, 1986-02-09.5 and JPL's prediction 2061-07-28.3; 2P:
// 2017-03-10.0 and 2023-10-22.5; 67P: 2015-08-13.1 and 2021-11-02.1.
constexpr Return kReturns[] = {
    {"Комета Галлея", 2418781.7, 1},  {"Комета Галлея", 2446471.0, 1},
    {"Комета Галлея", 2474033.8, 5},  {"Комета Энке", 2457822.54, 1},
    {"Комета Энке", 2460240.03, 1},   {"Комета Чурюмова-Герасименко", 2457247.59, 1},
    {"Комета Чурюмова-Герасименко", 2459520.56, 1},
};

TEST(CometReturns, PerihelionTimesMatchThePublishedOnes) {
  for (const Return& r : kReturns) {
    const SmallBodyElements* row = SmallBodyNamed(r.comet);
    ASSERT_NE(row, nullptr) << r.comet;
    auto track = MakePerturbedTrack(KeplerElementsOf(*row), row->epochJd,
                                    {row->nonGravA1, row->nonGravA2, row->nonGravA3});
    const double model = PerihelionNear(*track, r.publishedJd);
    EXPECT_NEAR(model, r.publishedJd, r.toleranceDays) << row->designation;
    EXPECT_FALSE(PerturbedPosition(*track, model).approximate);
  }
}

TEST(CometReturns, TheCometsWithPublishedOutgassingCarryIt) {
  for (std::string_view name : {"Комета Галлея", "Комета Энке", "Комета Чурюмова-Герасименко"}) {
    EXPECT_TRUE(SmallBodyNamed(name)->HasNonGravitational()) << name;
  }
  EXPECT_FALSE(SmallBodyNamed("Астероид Веста")->HasNonGravitational());
}

}  // namespace
