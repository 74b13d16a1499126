#include "model/sun_offset.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/julian_day.h"
#include "drawing/catalogue_fixture.h"

namespace {

constexpr Point kCentre = {436, 389};

TEST(SunPixel, NoOffsetIsTheCentreAndWholePixelsMoveItExactly) {
  EXPECT_EQ(SunPixel(kCentre, {}), kCentre);
  // Half-up rounding: a move by whole pixels is never rounded the other way
  // (ties to even would take 0.5 to 0 but 1.5 to 2).
  for (const double start : {0.5, -0.5, 0.25, -2.5, 1e6 + 0.5}) {
    const Point before = SunPixel(kCentre, {start, start});
    for (const int move : {1, -1, 7, -300}) {
      const Point after = SunPixel(kCentre, {start + move, start - move});
      EXPECT_EQ(after.x - before.x, move) << start << " " << move;
      EXPECT_EQ(after.y - before.y, -move) << start << " " << move;
    }
  }
}

TEST(SunPixel, OffsetsAreClampedAndNaNIsZero) {
  EXPECT_EQ(SunPixel(kCentre, {1e300, -1e300}),
            (Point{kCentre.x + 16777216, kCentre.y - 16777216}));
  EXPECT_EQ(SunPixel(kCentre, {std::nan(""), 5}), (Point{kCentre.x, kCentre.y + 5}));
}

// The point of the ecliptic (AU) under `pixel` for a Sun at centre + offset.
void PointUnder(Point pixel, SunOffset o, double scale, double& x, double& y) {
  x = (pixel.x - kCentre.x - o.x) / scale;
  y = -(pixel.y - kCentre.y - o.y) / scale;
}

TEST(ZoomedAbout, ThePointUnderThePixelStays) {
  const Point pixels[] = {{0, 0}, {871, 777}, {436, 389}, {700, 100}};
  const SunOffset offsets[] = {{0, 0}, {-120.5, 33.25}, {5000, -7000}};
  for (const Point p : pixels) {
    for (const SunOffset o : offsets) {
      for (const double ratio : {std::sqrt(2.0), 1 / std::sqrt(2.0), 500 / 353.0}) {
        const double scale = 60;
        const SunOffset zoomed = ZoomedAbout(o, kCentre, p, scale, scale * ratio);
        double x0, y0, x1, y1;
        PointUnder(p, o, scale, x0, y0);
        PointUnder(p, zoomed, scale * ratio, x1, y1);
        EXPECT_NEAR(x1 * scale * ratio, x0 * scale * ratio, 1e-9) << p.x << "," << p.y;
        EXPECT_NEAR(y1 * scale * ratio, y0 * scale * ratio, 1e-9) << p.x << "," << p.y;
      }
    }
  }
}

TEST(ZoomedAbout, InAndOutAgainPutsTheSunBackOnItsPixel) {
  const double in = 84.8528137423857;  // 60 * sqrt(2), as the zoom gives it
  for (const SunOffset o : {SunOffset{0, 0}, SunOffset{-120.5, 33.25}, SunOffset{17, -4}}) {
    for (const Point p : {Point{0, 0}, Point{871, 777}, Point{123, 456}}) {
      const SunOffset there = ZoomedAbout(o, kCentre, p, 60, in);
      const SunOffset back = ZoomedAbout(there, kCentre, p, in, 60);
      EXPECT_NEAR(back.x, o.x, 1e-9);
      EXPECT_NEAR(back.y, o.y, 1e-9);
      EXPECT_EQ(SunPixel(kCentre, back), SunPixel(kCentre, o));
    }
  }
}

TEST(ZoomedAbout, AboutTheCentreASunAtTheCentreStaysThere) {
  EXPECT_EQ(ZoomedAbout({}, kCentre, kCentre, 60, 500), (SunOffset{0, 0}));
  EXPECT_EQ(ZoomedAbout({}, kCentre, kCentre, 500, 1e-300), (SunOffset{0, 0}));
}

TEST(ZoomedAbout, ScalesNotAboveZeroLeaveTheOffset) {
  const SunOffset o = {12, 34};
  EXPECT_EQ(ZoomedAbout(o, kCentre, {0, 0}, 0, 0), o);
  EXPECT_EQ(ZoomedAbout(o, kCentre, {0, 0}, 60, 0), o);
  EXPECT_EQ(ZoomedAbout(o, kCentre, {0, 0}, 5e-324, 500), o);  // ratio overflows
  EXPECT_EQ(ZoomedAbout(o, kCentre, {0, 0}, std::nan(""), 60), o);
}

TEST(OffsetCentringPoint, PutsThePointAtTheCentre) {
  EXPECT_EQ(OffsetCentringPoint(1, 0, 60), (SunOffset{-60, 0}));
  EXPECT_EQ(OffsetCentringPoint(0, 1, 60), (SunOffset{0, 60}));  // +y is up on screen
  EXPECT_EQ(OffsetCentringPoint(-2.5, -0.5, 2), (SunOffset{5, -1}));
  EXPECT_EQ(OffsetCentringPoint(1e30, 0, 500).x, -16777216);
}

TEST(CentringOffset, EveryObjectsMarkerLandsOnTheCentreInEitherModel) {
  LoadedCatalogue cat;
  for (const PositionModel* model : {cat.builtIn.get(), cat.trueModel.get()}) {
    for (const double jd :
         {JulianDay(2017, 2, 9), JulianDay(1000, 1, 1), JulianDay(2400, 12, 31)}) {
      for (const double scale : {60.0, 2.0, 500.0, 84.8528137423857}) {
        for (const Point centre : {kCentre, Point{0, 0}, Point{799, 449}}) {
          for (std::size_t i = 0; i < cat.names.size(); ++i) {
            const SunOffset o = model->CentringOffset(i, jd, scale, centre);
            EXPECT_EQ(o.x, std::round(o.x));
            const Place place = model->PlaceOf(i, {jd, scale, SunPixel(centre, o)});
            EXPECT_EQ(place.pixel, centre) << cat.names[i] << " at " << jd << ", scale " << scale;
          }
        }
      }
    }
  }
}

}  // namespace
