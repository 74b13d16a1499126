// The view from the Earth in the facts: right ascension and declination in
// sexagesimal, and the magnitude where it is known.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>

#include "catalogue_indices.h"
#include "view/control_panel.h"
#include "view/facts_text.h"
#include "view/main_window.h"
#include "view/shown_window_fixture.h"
#include "view/true_positions_wait.h"

namespace {

TEST(SkyText, AnglesAreRoundedToTheSecondWithTheirCarries) {
  struct Case {
    double raDeg;
    const char* ra;
    double decDeg;
    const char* dec;
  };
  const Case cases[] = {
      {0, "0ч 00м 00с", 0, "+0° 00′ 00″"},
      {339.5325195596485, "22ч 38м 08с", -15.774289321432386, "−15° 46′ 27″"},
      // 23h 59m 59.98s rounds to the next day's 0h; -0.3″ to no sign.
      {359.99992, "0ч 00м 00с", -0.0001, "+0° 00′ 00″"},
      {-15, "23ч 00м 00с", -0.5, "−0° 30′ 00″"},
      {720 + 37.5, "2ч 30м 00с", 59.99999, "+60° 00′ 00″"},
      {180.00416, "12ч 00м 01с", -89.999999, "−90° 00′ 00″"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FactsText::RightAscension(c.raDeg), QString::fromUtf8(c.ra)) << c.raDeg;
    EXPECT_EQ(FactsText::Declination(c.decDeg), QString::fromUtf8(c.dec)) << c.decDeg;
  }
}

TEST(SkyText, AnUnknownMagnitudeIsLeftOut) {
  EXPECT_EQ(FactsText::SkyLines(0, 0, -2.934).last(), QStringLiteral("Звёздная величина: -2.9"));
  EXPECT_EQ(FactsText::SkyLines(0, 0, std::nullopt).size(), 2);
}

using SkyFactsWindowTest = ShownWindowTest;

TEST_F(SkyFactsWindowTest, TrueFactsAddWhereTheBodyIsInTheEarthsSky) {
  SetDate("28", "8", "2003");
  form.RedrawAll();
  const auto tip = [this](int index) {
    for (const DrawnMarker& m : S().DrawnMarkers()) {
      if (m.index == index) return form.TipAt({m.place.pixel.x, m.place.pixel.y});
    }
    return QString();
  };
  // The built-in theory's facts are as they were.
  EXPECT_FALSE(tip(kMars).contains(QStringLiteral("Прямое восхождение")));
  form.Panel().TruePositionsCheckBox()->setChecked(true);
  ASSERT_TRUE(WaitForTruePositions(form));
  // Mars at its opposition of 2003, as `positions --precise` gives it.
  const QStringList mars = tip(kMars).split('\n');
  EXPECT_TRUE(mars.contains(QStringLiteral("Прямое восхождение: 22ч 38м 08с")))
      << mars.join('|').toStdString();
  EXPECT_TRUE(mars.contains(QStringLiteral("Склонение: −15° 46′ 27″")))
      << mars.join('|').toStdString();
  EXPECT_TRUE(mars.contains(QStringLiteral("Звёздная величина: -2.9")))
      << mars.join('|').toStdString();
  // The Earth is not in its own sky.
  EXPECT_FALSE(tip(kEarth).contains(QStringLiteral("Прямое восхождение")));
  EXPECT_TRUE(errors.isEmpty());
}

}  // namespace
