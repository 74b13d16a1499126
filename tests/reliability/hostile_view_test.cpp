// Moving the view as far as a mouse can be made to move it: drags of the
// largest integer size, wheel turns at the zoom's limits about pixels far
// outside the picture, and following an object there. The window must keep
// drawing and come back with the reset.

#include <gtest/gtest.h>

#include <QColor>
#include <climits>
#include <cstdlib>

#include "reliability/shown_window.h"
#include "view/drawing_area.h"
#include "view/object_list.h"
#include "picture/zoom.h"
#include "catalogue_indices.h"

namespace reliability {
namespace {

class HostileView : public ShownWindow {};

TEST_F(HostileView, HugeDragsAndWheelTurnsStopAtTheViewsLimits) {
  const Scene& scene = form.ShownScene();
  const Point centre = scene.Centre();
  for (int i = 0; i < 3; ++i) form.PanBy({INT_MAX, INT_MIN});
  EXPECT_EQ(scene.SunPixel(), (Point{centre.x + 16777216, centre.y - 16777216}));
  for (int i = 0; i < 5; ++i) form.WheelZoom({INT_MAX, INT_MIN}, INT_MAX);
  EXPECT_EQ(scene.Scale(), kMaxScale);
  for (int i = 0; i < 200; ++i) form.WheelZoom({INT_MIN, INT_MAX}, INT_MIN);
  EXPECT_LT(scene.Scale(), 1e-300);  // no lower limit, as with the buttons
  form.WheelZoom({0, 0}, 16);
  form.PanBy({-1, 1});
  EXPECT_TRUE(scene.HasLayers());

  // A followed object at the largest scale, with the Sun far outside the
  // picture: Sedna, tens of thousands of pixels out.
  form.ResetZoom();
  for (int i = 0; i < 8; ++i) form.ZoomIn();
  form.Panel().Objects()->SetChecked(kSedna, true);
  form.RedrawAll();
  for (const DrawnMarker& m : scene.DrawnMarkers()) {
    if (m.index == kSedna) form.FollowAt({m.place.pixel.x, m.place.pixel.y});
  }
  ASSERT_EQ(scene.Followed(), kSedna);
  form.Panel().StepField()->setText("1461");
  form.AnimationStep();
  EXPECT_EQ(scene.Scale(), kMaxScale);
  EXPECT_GT(std::abs(scene.SunPixel().x - centre.x) + std::abs(scene.SunPixel().y - centre.y),
            10000);
  for (const DrawnMarker& m : scene.DrawnMarkers()) {
    if (m.index == kSedna) {
      EXPECT_EQ(m.place.pixel, centre);
    }
  }

  form.ResetZoom();
  EXPECT_EQ(scene.SunPixel(), centre);
  EXPECT_EQ(scene.Frame().pixelColor(centre.x, centre.y), QColor(255, 255, 0));
  DeliverReports();
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace reliability
