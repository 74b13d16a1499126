#include "picture/zoom.h"

#include <gtest/gtest.h>

namespace {

TEST(Zoom, TwoClicksDoubleOrHalveExactly) {
  struct Case {
    double start;
    ZoomAction action;
    std::vector<double> sequence;
  };
  const Case cases[] = {
      {60,
       ZoomAction::In,
       {84.8528137423857, 120, 169.7056274847714, 240, 339.4112549695428, 480, 500, 500}},
      {60, ZoomAction::Out, {42.42640687119285, 30, 21.213203435596427, 15}},
      {500, ZoomAction::Out, {353.5533905932738, 250, 176.7766952966369, 125}},
  };
  for (const Case& c : cases) {
    double scale = c.start;
    for (double expected : c.sequence) {
      scale = ZoomedScale(scale, c.action);
      EXPECT_EQ(scale, expected);
    }
  }
}

TEST(Zoom, ResetReturnsToSixtyFromAnyScale) {
  for (double s : {0.0, 1e-300, 42.42640687119285, 500.0}) {
    EXPECT_EQ(ZoomedScale(s, ZoomAction::Reset), 60.0);
  }
}

TEST(Zoom, ManyClicksOutShrinkTowardZeroWithoutFault) {
  double scale = 60;
  for (int i = 0; i < 2000; ++i) scale = ZoomedScale(scale, ZoomAction::Out);
  EXPECT_GE(scale, 0.0);
  EXPECT_LT(scale, 1e-100);
}

}  // namespace
