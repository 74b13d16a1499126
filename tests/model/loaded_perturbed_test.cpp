// Bodies from orbit files in the true positions: integrated under the
// planets' pull from their own epochs, like the built-in ones.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "astro/constants.h"
#include "astro/julian_day.h"
#include "catalogue/orbit_line_formats.h"
#include "catalogue/small_body_elements.h"
#include "model/built_in_bodies.h"
#include "model/loaded_bodies.h"
#include "model/true_model.h"
#include "orbit_line_rows.h"

namespace {

// 1P/Halley as CometEls gives it, with JPL's osculating elements at
// 1968-02-21 and no outgassing.
std::string HalleyCometElsRow() {
  std::string line(kHaleBoppCometElsRow);
  PutField(line, kCometElsColumns, CometElsField::Number, "0001");
  PutField(line, kCometElsColumns, CometElsField::Type, "P");
  PutField(line, kCometElsColumns, CometElsField::Provisional, "       ");
  PutField(line, kCometElsColumns, CometElsField::Year, "1986");
  PutField(line, kCometElsColumns, CometElsField::Month, "02");
  PutField(line, kCometElsColumns, CometElsField::Day, " 8.1980");
  PutField(line, kCometElsColumns, CometElsField::PerihelionDistance, " 0.575158");
  PutField(line, kCometElsColumns, CometElsField::Eccentricity, "0.967922");
  PutField(line, kCometElsColumns, CometElsField::ArgPerihelion, "112.2128");
  PutField(line, kCometElsColumns, CometElsField::Node, " 59.0720");
  PutField(line, kCometElsColumns, CometElsField::Inclination, "162.1951");
  PutField(line, kCometElsColumns, CometElsField::Epoch, "19680221");
  std::string name = "1P/Halley";
  name.resize(ColumnOf(kCometElsColumns, CometElsField::Name).Width(), ' ');
  PutField(line, kCometElsColumns, CometElsField::Name, name);
  return line;
}

std::shared_ptr<const BodySet> SetOf(const LoadedBody& body) {
  auto set = std::make_shared<BodySet>();
  AddLoadedBodies(*set, {&body, 1});
  return set;
}

// The date of least distance from the Sun within 40 days of `near`: a scan
// by quarter days, then golden-section search to a thousandth of a day.
double PerihelionNear(const TrueModel& model, double near) {
  const auto r = [&](double jd) { return model.Position(0, jd).rAu; };
  double best = near;
  for (double jd = near - 40; jd <= near + 40; jd += 0.25) {
    if (r(jd) < r(best)) best = jd;
  }
  double lo = best - 0.25, hi = best + 0.25;
  constexpr double kGolden = 0.6180339887498949;
  while (hi - lo > 1e-3) {
    const double a = hi - kGolden * (hi - lo);
    const double b = lo + kGolden * (hi - lo);
    if (r(a) < r(b)) {
      hi = b;
    } else {
      lo = a;
    }
  }
  return (lo + hi) / 2;
}

TEST(LoadedPerturbed, HalleyFromCometElsReturnsOnTime) {
  OrbitRow row;
  ASSERT_TRUE(ParseCometElsLine(HalleyCometElsRow(), row));
  EXPECT_DOUBLE_EQ(row.epochJd, 2439907.5);
  const LoadedBody halley = LoadedBodyOf(row, 0);
  EXPECT_FALSE(halley.nonGravitational.Any());
  const TrueModel model(SetOf(halley));
  struct Return {
    double publishedJd;
    double toleranceDays;
  };
  // 1910-04-20.2, 1986-02-09.5 and JPL's prediction 2061-07-28.3.
  for (const Return& r : {Return{2418781.7, 1}, Return{2446471.0, 1}, Return{2474033.8, 5}}) {
    const double found = PerihelionNear(model, r.publishedJd);
    EXPECT_NEAR(found, r.publishedJd, r.toleranceDays);
    EXPECT_FALSE(model.Position(0, found).approximate);
  }
}

// The angle between two places as seen from the Sun, degrees.
double AngleBetween(const HelioPosition& a, const HelioPosition& b) {
  const double dot = a.xAu * b.xAu + a.yAu * b.yAu + a.zAu * b.zAu;
  const double cross[3] = {a.yAu * b.zAu - a.zAu * b.yAu, a.zAu * b.xAu - a.xAu * b.zAu,
                           a.xAu * b.yAu - a.yAu * b.xAu};
  return std::atan2(std::hypot(cross[0], cross[1], cross[2]), dot) / kDegToRad;
}

TEST(LoadedPerturbed, PallasFromAFileFollowsTheBuiltInOne) {
  const SmallBodyElements& pallas = *SmallBodyNamed("Астероид Паллада");
  LoadedBody loaded;
  loaded.name = "(2) Pallas";
  loaded.designation = "2";
  loaded.orbit = {pallas.semiMajorAxisAu * (1 - pallas.eccentricity), pallas.eccentricity, pallas.inclinationDeg,
                  pallas.nodeDeg, pallas.argPerihelionDeg, pallas.anchorJd, pallas.meanAnomalyDeg};
  loaded.epochJd = pallas.epochJd;
  const TrueModel fromFile(SetOf(loaded));
  auto builtInSet = std::make_shared<BodySet>(BuiltInBodySet());
  const TrueModel builtIn(builtInSet);
  const int index = *builtInSet->IndexOfDesignation(pallas.designation);
  for (int year = 1900; year <= 2100; year += 5) {
    const double jd = JulianDay(year, 1 + year % 12, 1 + year % 28);
    const HelioPosition a = fromFile.Position(0, jd);
    const HelioPosition b = builtIn.Position(static_cast<std::size_t>(index), jd);
    EXPECT_LT(AngleBetween(a, b), 0.01) << year;
    EXPECT_FALSE(a.approximate) << year;
  }
}

// Two-body motion from the 2024 epoch drifts by degrees over a century; the
// integrated path does not, and it is the same whichever date comes first.
TEST(LoadedPerturbed, PlacesDoNotDependOnTheOrderOfDates) {
  const SmallBodyElements& pallas = *SmallBodyNamed("Астероид Паллада");
  LoadedBody loaded;
  loaded.designation = "2 order";
  loaded.name = "order";
  loaded.orbit = {pallas.semiMajorAxisAu * (1 - pallas.eccentricity), pallas.eccentricity, pallas.inclinationDeg,
                  pallas.nodeDeg, pallas.argPerihelionDeg, pallas.anchorJd, pallas.meanAnomalyDeg};
  loaded.epochJd = pallas.epochJd;
  const double late = 2488069.5, early = 2433282.5;  // 2100, 1950
  const HelioPosition lateFirst = TrueModel(SetOf(loaded)).Position(0, late);
  loaded.designation = "2 order again";  // a track of its own, integrated afresh
  const TrueModel second(SetOf(loaded));
  const HelioPosition earlyFirst = second.Position(0, early);
  const HelioPosition lateSecond = second.Position(0, late);
  EXPECT_EQ(lateFirst.xAu, lateSecond.xAu);
  EXPECT_EQ(lateFirst.yAu, lateSecond.yAu);
  EXPECT_GT(AngleBetween(earlyFirst, ConicPosition(loaded.orbit, early)), 1.0);
}

}  // namespace
