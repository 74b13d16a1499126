#include "model/event_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "astro/delta_t.h"
#include "astro/julian_day.h"
#include "model/built_in_bodies.h"
#include "model/sky_view.h"

namespace {

constexpr double kMinute = 1.0 / 1440;

std::shared_ptr<const PositionModel> TrueModelOfBuiltIns() {
  return MakePositionModel(ModelChoice::True, std::make_shared<const BodySet>(BuiltInBodySet()));
}

std::size_t Index(const PositionModel& model, Planet planet) {
  return static_cast<std::size_t>(*model.Bodies().IndexOfPlanet(planet));
}

// A published time in UT as the model's Terrestrial Time.
double Tt(int year, int month, int day, int hour, int minute) {
  return TerrestrialOfUniversal(JulianDayAtMidnight(year, month, day) + hour / 24.0 +
                                minute / 1440.0);
}

struct Published {
  const char* what;
  std::size_t body;
  EventKind kind;
  double jd;          // TT
  double toleranceDays;
  double distanceAu;  // 0: not published
};

// Named tolerances, one per kind of published value.
constexpr double kOppositionTolerance = 30 * kMinute;
constexpr double kApproachTolerance = 30 * kMinute;
constexpr double kApsisTolerance = 30 * kMinute;
constexpr double kCometPerihelionTolerance = 1.0;
constexpr double kDistanceTolerance = 1e-4;

TEST(EventSearch, MatchesPublishedTimes) {
  const auto model = TrueModelOfBuiltIns();
  const std::size_t mars = Index(*model, Planet::Mars);
  const std::size_t earth = Index(*model, Planet::Earth);
  const auto halley = static_cast<std::size_t>(*model->Bodies().IndexOfDesignation("1P/Halley"));
  // US Naval Observatory and JPL: Mars' oppositions and closest approaches,
  // the Earth's apsides; JPL's predicted perihelion of Halley (TDB).
  const Published published[] = {
      {"Mars opposition 2003", mars, EventKind::Opposition, Tt(2003, 8, 28, 17, 56), kOppositionTolerance, 0},
      {"Mars opposition 2018", mars, EventKind::Opposition, Tt(2018, 7, 27, 5, 7), kOppositionTolerance, 0},
      {"Mars opposition 2020", mars, EventKind::Opposition, Tt(2020, 10, 13, 23, 20), kOppositionTolerance, 0},
      {"Mars closest 2003", mars, EventKind::Approach, Tt(2003, 8, 27, 9, 51), kApproachTolerance, 0.37272},
      {"Mars closest 2018", mars, EventKind::Approach, Tt(2018, 7, 31, 7, 50), kApproachTolerance, 0},
      {"Mars closest 2020", mars, EventKind::Approach, Tt(2020, 10, 6, 14, 18), kApproachTolerance, 0},
      {"Earth perihelion 2025", earth, EventKind::Perihelion, Tt(2025, 1, 4, 13, 28), kApsisTolerance, 0},
      {"Earth aphelion 2025", earth, EventKind::Aphelion, Tt(2025, 7, 3, 19, 55), kApsisTolerance, 0},
      {"Earth perihelion 2026", earth, EventKind::Perihelion, Tt(2026, 1, 3, 17, 16), kApsisTolerance, 0},
      {"Halley perihelion 2061", halley, EventKind::Perihelion, JulianDayAtMidnight(2061, 7, 28) + 0.3,
       kCometPerihelionTolerance, 0},
  };
  for (const Published& p : published) {
    SCOPED_TRACE(p.what);
    EventSearch search;
    search.firstJd = p.jd - 20;
    search.lastJd = p.jd + 20;
    search.bodies = {p.body};
    search.families = FamilyBit(FamilyOf(p.kind));
    const std::vector<BodyEvent> found = FindEvents(*model, search);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].kind, p.kind);
    EXPECT_NEAR(found[0].jd, p.jd, p.toleranceDays);
    EXPECT_FALSE(found[0].approximate);
    if (p.distanceAu > 0) {
      EXPECT_NEAR(found[0].distanceAu, p.distanceAu, kDistanceTolerance);
    }
  }
}

// The reference: every kind's function sampled every six hours, an event where
// the samples turn.
struct Reference {
  std::string kind;
  double jd;
};

std::vector<Reference> FineStepEvents(const PositionModel& model, std::size_t body, double first,
                                      double last) {
  const std::size_t earth = Index(model, Planet::Earth);
  std::vector<Reference> events;
  const double step = 0.25;
  double previousR = 0, previousD = 0;
  int rTrend = 0, dTrend = 0;
  double previousLon = 0;
  bool have = false;
  for (double t = first; t <= last; t += step) {
    const SkyVector e = HelioVector(model, earth, t);
    const SkyVector b = HelioVector(model, body, t);
    const double r = Length(b);
    const double d = Length(Minus(b, e));
    const SkyVector g = Minus(b, e);
    double lon = std::remainder((std::atan2(g.y, g.x) - std::atan2(-e.y, -e.x)) * 180 / M_PI, 360.0);
    if (have) {
      const int rNow = r > previousR ? 1 : -1;
      if (rTrend != 0 && rNow != rTrend) events.push_back({rNow > 0 ? "perihelion" : "aphelion", t});
      rTrend = rNow;
      const int dNow = d > previousD ? 1 : -1;
      if (dTrend < 0 && dNow > 0) events.push_back({"approach", t});
      dTrend = dNow;
      if ((previousLon < 0) != (lon < 0) && std::fabs(lon) < 90) events.push_back({"conjunction", t});
      const double opp = std::remainder(lon - 180, 360.0);
      const double prevOpp = std::remainder(previousLon - 180, 360.0);
      if ((prevOpp < 0) != (opp < 0) && std::fabs(opp) < 90) events.push_back({"opposition", t});
    }
    previousR = r;
    previousD = d;
    previousLon = lon;
    have = true;
  }
  return events;
}

TEST(EventSearch, SpanSearchFindsWhatAFineStepFindsOnce) {
  const auto model = TrueModelOfBuiltIns();
  const double first = JulianDayAtMidnight(2000, 1, 1);
  const double last = JulianDayAtMidnight(2030, 1, 1);
  for (const Planet planet : {Planet::Mars, Planet::Jupiter, Planet::Saturn}) {
    const std::size_t body = Index(*model, planet);
    SCOPED_TRACE(static_cast<int>(planet));
    const std::vector<Reference> reference = FineStepEvents(*model, body, first, last);
    // The span in uneven pieces, so that grid edges fall everywhere: each
    // reference event is found exactly once, and nothing else is.
    std::vector<BodyEvent> found;
    for (double from = first; from < last; from += 1000.37) {
      EventSearch search;
      search.firstJd = from;
      search.lastJd = std::min(from + 1000.37, last);
      search.bodies = {body};
      search.families = kAllEventFamilies & ~FamilyBit(EventFamily::Elongation);
      for (const BodyEvent& e : FindEvents(*model, search)) {
        // An event on a shared end belongs to the earlier piece.
        if (!found.empty() && e.jd == found.back().jd && e.kind == found.back().kind) continue;
        found.push_back(e);
      }
    }
    std::multimap<std::string, double> pending;
    for (const BodyEvent& e : found) pending.emplace(std::string(EventKindName(e.kind)), e.jd);
    ASSERT_EQ(found.size(), reference.size());
    for (const Reference& r : reference) {
      auto [begin, end] = pending.equal_range(r.kind);
      auto match = begin;
      while (match != end && std::fabs(match->second - r.jd) > 0.5) ++match;
      ASSERT_NE(match, end) << r.kind << " at " << r.jd;
      pending.erase(match);
    }
  }
}

TEST(EventSearch, InnerPlanetsHaveTwoConjunctionsAndGreatestElongations) {
  const auto model = TrueModelOfBuiltIns();
  EventSearch search;
  search.firstJd = JulianDayAtMidnight(2025, 1, 1);
  search.lastJd = JulianDayAtMidnight(2026, 1, 1);
  search.bodies = {Index(*model, Planet::Venus)};
  search.families = FamilyBit(EventFamily::Conjunction) | FamilyBit(EventFamily::Elongation) |
                    FamilyBit(EventFamily::Opposition);
  std::vector<std::pair<EventKind, double>> found;
  for (const BodyEvent& e : FindEvents(*model, search)) found.emplace_back(e.kind, e.jd);
  // Venus in 2025: greatest eastern elongation 10 January, inferior
  // conjunction 23 March, greatest western elongation 1 June (UT, USNO).
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].first, EventKind::ElongationEast);
  EXPECT_NEAR(found[0].second, JulianDayAtMidnight(2025, 1, 10), 1.0);
  EXPECT_EQ(found[1].first, EventKind::InferiorConjunction);
  EXPECT_NEAR(found[1].second, JulianDayAtMidnight(2025, 3, 23), 1.0);
  EXPECT_EQ(found[2].first, EventKind::ElongationWest);
  EXPECT_NEAR(found[2].second, JulianDayAtMidnight(2025, 6, 1), 1.0);
}

TEST(EventSearch, EmptyAndReversedRangesFindNothing) {
  const auto model = TrueModelOfBuiltIns();
  EventSearch search;
  search.bodies = {Index(*model, Planet::Mars)};
  search.firstJd = JulianDayAtMidnight(2003, 8, 1);
  search.lastJd = search.firstJd + 5;
  EXPECT_TRUE(FindEvents(*model, search).empty());
  search.lastJd = search.firstJd - 100;
  EXPECT_TRUE(FindEvents(*model, search).empty());
}

TEST(EventSearch, NextAndPreviousEventStepOverTheShownOne) {
  const auto model = TrueModelOfBuiltIns();
  const auto halley = static_cast<std::size_t>(*model->Bodies().IndexOfDesignation("1P/Halley"));
  const auto next = NextEvent(*model, halley, JulianDayAtMidnight(2024, 1, 1), true,
                              FamilyBit(EventFamily::Perihelion));
  ASSERT_TRUE(next);
  EXPECT_NEAR(next->jd, JulianDayAtMidnight(2061, 7, 28) + 0.3, kCometPerihelionTolerance);
  const auto back = NextEvent(*model, halley, next->jd, false, FamilyBit(EventFamily::Perihelion));
  ASSERT_TRUE(back);
  EXPECT_NEAR(back->jd, JulianDayAtMidnight(1986, 2, 9) + 0.5, kCometPerihelionTolerance);
}

}  // namespace

namespace {

TEST(EventSearch, APoolFindsTheSameEventsInTheSameOrder) {
  const auto model = TrueModelOfBuiltIns();
  EventSearch search;
  search.firstJd = JulianDayAtMidnight(2020, 1, 1);
  search.lastJd = JulianDayAtMidnight(2026, 1, 1);
  for (const Planet planet : {Planet::Saturn, Planet::Venus, Planet::Mars, Planet::Earth}) {
    search.bodies.push_back(Index(*model, planet));
  }
  WorkerPool pool(3);
  const std::vector<BodyEvent> alone = FindEvents(*model, search);
  const std::vector<BodyEvent> shared = FindEvents(*model, search, &pool);
  ASSERT_EQ(alone.size(), shared.size());
  for (std::size_t k = 0; k < alone.size(); ++k) {
    EXPECT_EQ(alone[k].jd, shared[k].jd);
    EXPECT_EQ(alone[k].body, shared[k].body);
    EXPECT_EQ(alone[k].kind, shared[k].kind);
  }
}

}  // namespace
