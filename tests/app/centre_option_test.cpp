#include "app/centre_option.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/catalogue_snapshot.h"
#include "app/positions_table.h"
#include "drawing/orbit_layer.h"
#include "model/built_in_model.h"
#include "catalogue_indices.h"

namespace {

constexpr Point kCentre = {436, 389};

TEST(ParseCentre, TakesAnObjectOrAPointInAu) {
  const CatalogueSnapshot catalogue = LoadBuiltInCatalogue();
  struct Case {
    const char* text;
    ViewCentre::On on;
    int object;
    double x, y;
  };
  const Case cases[] = {
      {"Марс", ViewCentre::On::Object, kMars, 0, 0},
      {"3", ViewCentre::On::Object, kMars, 0, 0},
      {"Комета Энке", ViewCentre::On::Object, 23, 0, 0},
      // Names as --objects takes them: any case, no class word, English.
      {"марс", ViewCentre::On::Object, kMars, 0, 0},
      {"земля", ViewCentre::On::Object, 2, 0, 0},
      {"Earth", ViewCentre::On::Object, 2, 0, 0},
      {"энке", ViewCentre::On::Object, 23, 0, 0},
      {"Плутон", ViewCentre::On::Object, 8, 0, 0},
      {"Halley", ViewCentre::On::Object, 16, 0, 0},
      {"1.5,-2", ViewCentre::On::Point, -1, 1.5, -2},
      {"0,0", ViewCentre::On::Point, -1, 0, 0},
      {"-1e4,10000", ViewCentre::On::Point, -1, -10000, 10000},
  };
  for (const Case& c : cases) {
    const Result<ViewCentre> parsed = ParseCentre(c.text, catalogue.names);
    ASSERT_TRUE(parsed) << c.text << ": " << parsed.Reason();
    EXPECT_EQ(parsed->on, c.on) << c.text;
    if (c.on == ViewCentre::On::Object) {
      EXPECT_EQ(parsed->object, c.object) << c.text;
    }
    if (c.on == ViewCentre::On::Point) {
      EXPECT_EQ(parsed->xAu, c.x) << c.text;
      EXPECT_EQ(parsed->yAu, c.y) << c.text;
    }
  }
}

TEST(ParseCentre, RefusesWhatNamesNoObjectOrPoint) {
  const CatalogueSnapshot catalogue = LoadBuiltInCatalogue();
  struct Case {
    const char* text;
    const char* reason;  // a piece of the message
  };
  const Case cases[] = {
      {"Луна", "unknown object 'Луна'"},
      {"", "unknown object ''"},
      {"36", "index 36"},
      {"99999999999", "no object has the index"},
      {"Марсс", "unknown object 'Марсс' (closest: Марс)"},
      {"1,", "not a point"},
      {",2", "not a point"},
      {"1,2,3", "not a point"},
      {"1 , 2", "not a point"},
      {"nan,0", "not a point"},
      {"inf,0", "not a point"},
      {"1e400,0", "not a point"},
      {"10000.5,0", "out of range"},
      {"0,-20000", "out of range"},
  };
  for (const Case& c : cases) {
    const Result<ViewCentre> parsed = ParseCentre(c.text, catalogue.names);
    EXPECT_FALSE(parsed) << c.text;
    EXPECT_NE(parsed.Reason().find(c.reason), std::string::npos) << c.text << " -> " << parsed.Reason();
  }
}

TEST(CentreOffset, MovesTheSunSoThatTheCentreIsTheViewsCentre) {
  const CatalogueSnapshot c = LoadBuiltInCatalogue();
  const BuiltInModel model(c.bodies);
  const double jd = JulianDayOf({2017, 2, 9});
  EXPECT_EQ(CentreOffset({}, model, jd, 60, kCentre), (SunOffset{0, 0}));
  ViewCentre point{ViewCentre::On::Point, -1, 1.5, -2};
  EXPECT_EQ(CentreOffset(point, model, jd, 60, kCentre), (SunOffset{-90, -120}));
  ViewCentre mars{ViewCentre::On::Object, kMars, 0, 0};
  const SunOffset o = CentreOffset(mars, model, jd, 60, kCentre);
  const Place place = model.PlaceOf(kMars, {jd, 60, SunPixel(kCentre, o)});
  EXPECT_EQ(place.pixel, kCentre);
}

TEST(WritePositions, ACentredObjectSitsOnTheCentrePixelOnEveryDate) {
  const CatalogueSnapshot catalogue = LoadBuiltInCatalogue();
  PositionsJob job{{{2017, 2, 9}, {2017, 5, 10}, 30},
                   TickedIndices(catalogue.defaultTicks),
                   60.0,
                   {872, 778},
                   TableFormat::Tsv};
  job.centre = {ViewCentre::On::Object, kMars, 0, 0};
  std::ostringstream out;
  ASSERT_TRUE(WritePositions(job, catalogue, out).IsOk());
  std::istringstream lines(out.str());
  std::string line;
  int mars = 0;
  while (std::getline(lines, line)) {
    if (line.rfind("3\tМарс\t", 0) != 0) continue;
    ++mars;
    EXPECT_TRUE(line.ends_with("\t436\t389")) << line;
  }
  EXPECT_EQ(mars, 4);  // 9 February, 11 March, 10 April, 10 May
}

}  // namespace
