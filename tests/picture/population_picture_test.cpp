// A population as the picture shows it: density beneath the orbit layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "astro/julian_day.h"
#include "drawing/catalogue_fixture.h"
#include "model/population.h"
#include "model/synthetic_population.h"
#include "drawing/overlay_words.h"
#include "model/population_style.h"
#include "picture/scene.h"

namespace {

std::shared_ptr<const Population> Belt(std::size_t count) {
  const SyntheticPopulation synthetic(count, 7);
  auto population = std::make_shared<Population>();
  for (std::size_t i = 0; i < count; ++i) EXPECT_TRUE(population->Append(synthetic.Body(i).row).IsOk());
  return population;
}

QImage Picture(const std::shared_ptr<const Population>& population) {
  LoadedCatalogue cat;
  cat.ticks.assign(cat.names.size(), true);
  Scene scene;
  scene.SetBodies(cat.bodies);
  scene.Resize(872, 778);
  scene.SetScale(120);
  if (population) scene.AddPopulation(population);
  scene.DrawOrbits(cat.ticks, true);
  scene.SetDisplayedDay(JulianDay(2025, 6, 1));
  scene.DrawPositions();
  return scene.Frame().copy();
}

// At 120 px/AU a dense belt lies over Mars's and Jupiter's orbits, the belt
// circles and many labels: every pixel the plain picture draws keeps its
// colour, and the points fill only the black between them.
TEST(PopulationPicture, OrbitLinesMarkersAndLabelsKeepTheirPixels) {
  const QImage plain = Picture(nullptr);
  const QImage shaded = Picture(Belt(200000));
  ASSERT_EQ(plain.size(), shaded.size());
  long drawn = 0, kept = 0, shadedBlack = 0;
  for (int y = 0; y < plain.height(); ++y) {
    for (int x = 0; x < plain.width(); ++x) {
      const QRgb before = plain.pixel(x, y);
      if (before == 0xFF000000u) {
        shadedBlack += shaded.pixel(x, y) != before;
        continue;
      }
      ++drawn;
      kept += shaded.pixel(x, y) == before;
    }
  }
  EXPECT_GT(drawn, 5000);
  EXPECT_EQ(kept, drawn);
  EXPECT_GT(shadedBlack, 20000);  // the points are there, beneath
}

// Three bodies on circles at the same longitude, 2, 3 and 4 AU out, each
// with something a filter can hide: first seen in 1950, 2000 and at no
// known date; H 12, 16 and unknown.
std::shared_ptr<const Population> Filterable() {
  auto population = std::make_shared<Population>();
  const int years[] = {1950, 2000, 0};
  const float magnitudes[] = {12, 16, std::nanf("")};
  for (int k = 0; k < 3; ++k) {
    OrbitRow row;
    row.name = "body " + std::to_string(k);
    row.designation = row.name;
    row.perihelionDistanceAu = 2.0 + k;
    row.argPerihelionDeg = 90;
    row.referenceJd = Population::kEpochJd;
    row.firstObservedYear = years[k];
    row.absoluteMagnitude = magnitudes[k];
    EXPECT_TRUE(population->Append(row).IsOk());
  }
  return population;
}

struct Drawn {
  QImage image;
  std::vector<LegendEntry> legend;
};

Drawn DrawPopulation(const std::shared_ptr<const Population>& population, const PopulationStyle& style,
                     const CalendarDate& date, double scale = 60) {
  LoadedCatalogue cat;
  Scene scene;
  scene.SetBodies(cat.bodies);
  scene.Resize(400, 400);
  scene.SetScale(scale);
  scene.SetPopulationStyle(style);
  scene.AddPopulation(population);
  OverlayWords words;
  words.known = "known";
  scene.SetOverlayWords(words);
  OverlayOptions overlays;
  overlays.dateStamp = true;
  scene.SetOverlays(overlays);
  scene.DrawOrbits(std::vector<bool>(cat.names.size(), false), false);
  scene.SetDisplayedDay(JulianDay(date.year, date.month, date.day));
  scene.DrawPositions();
  return {scene.Frame().copy(), scene.Legend()};
}

TEST(PopulationPicture, KnownShowsOnlyTheBodiesFirstSeenByTheDate) {
  PopulationStyle known;
  known.known = true;
  // Whether a point is drawn `au` from the Sun (at (200, 200), 40 px/AU),
  // wherever the body has gone on its circle.
  const auto lit = [](const QImage& image, int au) {
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) != 0xFF000000u && std::abs(std::hypot(x - 200, y - 200) - 40.0 * au) < 2) return true;
      }
    }
    return false;
  };
  struct Case {
    int year;
    bool first, second, third;
  };
  for (const Case c : {Case{1940, false, false, true}, Case{1990, true, false, true}, Case{2010, true, true, true}}) {
    const QImage image = DrawPopulation(Filterable(), known, {c.year, 1, 2}, 40).image;
    EXPECT_EQ(lit(image, 2), c.first) << c.year;
    EXPECT_EQ(lit(image, 3), c.second) << c.year;
    EXPECT_EQ(lit(image, 4), c.third) << c.year;
  }
  // Without --known every body shows whatever the date.
  const QImage all = DrawPopulation(Filterable(), {}, {1940, 1, 2}, 40).image;
  EXPECT_TRUE(lit(all, 2) && lit(all, 3) && lit(all, 4));
}

// Each colouring draws its own picture of the same bodies, and its legend
// lists its own steps, in the colours drawn, with counts adding up to the
// bodies shown.
TEST(PopulationPicture, EachColouringHasItsPictureAndItsLegend) {
  const std::shared_ptr<const Population> belt = Belt(20000);
  std::vector<QImage> pictures;
  for (const ColourBy by : {ColourBy::Class, ColourBy::NearEarth, ColourBy::Size, ColourBy::Discovery}) {
    PopulationStyle style;
    style.colourBy = by;
    const Drawn drawn = DrawPopulation(belt, style, {2025, 6, 1});
    for (const QImage& other : pictures) EXPECT_NE(drawn.image, other) << ColourByName(by);
    pictures.push_back(drawn.image);
    // The legend's population entries: after the Sun and the planets' kinds.
    std::vector<LegendEntry> entries;
    for (const LegendEntry& e : drawn.legend) {
      if (e.sample == LegendSample::Dot) entries.push_back(e);
    }
    ASSERT_GE(entries.size(), 2u) << ColourByName(by);
    std::size_t counted = 0;
    for (const LegendEntry& e : entries) {
      bool known = false;
      if (by == ColourBy::Class) {
        for (const OrbitClassLegend& c : OrbitClassLegends()) {
          known = known || (((c.argb >> 16) & 0xFF) | (c.argb & 0xFF00) | ((c.argb & 0xFF) << 16)) == e.color;
        }
        EXPECT_TRUE(known) << e.text;
        continue;
      }
      for (const ColourStep& step : ColourSteps(by)) {
        const Color colour = ((step.argb >> 16) & 0xFF) | (step.argb & 0xFF00) | ((step.argb & 0xFF) << 16);
        if (colour == e.color && e.text.starts_with(step.russian)) known = true;
      }
      EXPECT_TRUE(known) << ColourByName(by) << " " << e.text;
      const std::size_t open = e.text.rfind('('), close = e.text.rfind(')');
      ASSERT_NE(open, std::string::npos);
      std::string digits;
      for (char ch : e.text.substr(open + 1, close - open - 1)) {
        if (ch != ' ') digits += ch;
      }
      counted += std::stoul(digits);
    }
    if (by != ColourBy::Class) {
      EXPECT_EQ(counted, belt->Size()) << ColourByName(by);
    }
  }
}

struct FilterCase {
  const char* name;
  PopulationStyle style;
  bool shown[3];
};

std::vector<FilterCase> FilterCases(const Population& bodies) {
  PopulationStyle known, middleClass, bright;
  known.known = true;
  middleClass.classes = static_cast<std::uint16_t>(1u << static_cast<int>(bodies.Class(1)));
  bright.hMax = 14;
  return {{"known in 1990", known, {true, false, true}},
          {"--only the middle body's class", middleClass, {false, true, false}},
          {"--h-max 14", bright, {true, false, false}},
          {"no filter", {}, {true, true, true}}};
}

// The pointer finds a body the picture shows under it, and never one a
// filter hides, however close.
TEST(PopulationPicture, ThePointerFindsOnlyTheBodiesShown) {
  const std::shared_ptr<const Population> bodies = Filterable();
  ASSERT_NE(bodies->Class(0), bodies->Class(1));
  ASSERT_NE(bodies->Class(2), bodies->Class(1));
  const double jd = JulianDay(1990, 1, 2);
  for (const FilterCase& c : FilterCases(*bodies)) {
    LoadedCatalogue cat;
    Scene scene;
    scene.SetBodies(cat.bodies);
    scene.Resize(400, 400);
    scene.SetScale(40);
    scene.SetPopulationStyle(c.style);
    scene.AddPopulation(bodies);
    scene.DrawOrbits(std::vector<bool>(cat.names.size(), false), false);
    scene.SetDisplayedDay(jd);
    scene.DrawPositions();
    for (std::size_t k = 0; k < 3; ++k) {
      const EclipticAu at = bodies->PositionAu(k, jd).Value();
      const Point pixel{static_cast<int>(std::lround(scene.SunPixel().x + at.x * 40)),
                        static_cast<int>(std::lround(scene.SunPixel().y - at.y * 40))};
      const std::optional<Scene::PopulationHit> hit = scene.PopulationBodyAt(pixel);
      EXPECT_EQ(hit.has_value(), c.shown[k]) << c.name << ", body " << k;
      if (hit) {
        EXPECT_EQ(hit->body, k) << c.name;
      }
    }
  }
}

// The legend counts what is drawn: a filter's bodies, and with --known
// those known at the shown date, fewer at an earlier one.
TEST(PopulationPicture, TheLegendCountsOnlyTheBodiesShownAtTheDate) {
  const std::shared_ptr<const Population> bodies = Filterable();
  // Total of the counts of the population's entries, and how many there are.
  const auto counted = [](const std::vector<LegendEntry>& legend) {
    std::size_t total = 0;
    for (const LegendEntry& e : legend) {
      if (e.sample != LegendSample::Dot) continue;
      const std::size_t open = e.text.rfind('('), close = e.text.rfind(')');
      std::string digits;
      for (char ch : e.text.substr(open + 1, close - open - 1)) {
        if (ch != ' ') digits += ch;
      }
      total += std::stoul(digits);
    }
    return total;
  };
  for (FilterCase c : FilterCases(*bodies)) {
    c.style.colourBy = ColourBy::Size;
    const std::size_t expected = std::count(std::begin(c.shown), std::end(c.shown), true);
    EXPECT_EQ(counted(DrawPopulation(bodies, c.style, {1990, 1, 2}).legend), expected) << c.name;
  }
  // --known through the years, each colouring: by class the entries of
  // classes with no body known yet go.
  PopulationStyle known;
  known.known = true;
  struct Year {
    int year;
    std::size_t known;
  };
  for (const Year y : {Year{1940, 1}, Year{1990, 2}, Year{2010, 3}}) {
    known.colourBy = ColourBy::Discovery;
    EXPECT_EQ(counted(DrawPopulation(bodies, known, {y.year, 1, 2}).legend), y.known) << y.year;
    known.colourBy = ColourBy::Class;
    std::size_t dots = 0;
    for (const LegendEntry& e : DrawPopulation(bodies, known, {y.year, 1, 2}).legend) dots += e.sample == LegendSample::Dot;
    EXPECT_EQ(dots, y.known) << y.year;  // three bodies of three classes
  }
}

TEST(PopulationPicture, TheStampCountsTheBodiesKnown) {
  PopulationStyle known;
  known.known = true;
  LoadedCatalogue cat;
  Scene scene;
  scene.SetBodies(cat.bodies);
  scene.Resize(400, 400);
  scene.SetPopulationStyle(known);
  scene.AddPopulation(Filterable());
  EXPECT_EQ(scene.LoadedPopulation(0).KnownBy(1940), 1u);
  EXPECT_EQ(scene.LoadedPopulation(0).KnownBy(1990), 2u);
  EXPECT_EQ(scene.LoadedPopulation(0).KnownBy(2024), 3u);
  EXPECT_EQ(GroupedCount(1132450), "1 132 450");
}

}  // namespace
