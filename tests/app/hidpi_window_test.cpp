// The window on a screen with device pixel ratio 2 (QT_SCALE_FACTOR=2, set
// before the application starts): its drawing area is drawn at device
// resolution and shows exactly what `render --pixel-ratio 2` writes.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPixmap>
#include <QTest>

#include "app/headless_render.h"
#include "qt_application.h"
#include "view/control_panel.h"
#include "view/drawing_area.h"
#include "view/main_window.h"

namespace {

constexpr CalendarDate kFeb9 = {2017, 2, 9};

RenderJob Feb9Job(double pixelRatio) {
  RenderJob job;
  job.dates = {kFeb9, kFeb9, 1};
  job.ticked = LoadBuiltInCatalogue().defaultTicks;
  job.size = {872, 778};
  job.pixelRatio = pixelRatio;
  return job;
}

// Pixels only: images compare equal whatever pixel ratio they carry.
QImage Pixels(QImage image) {
  image.setDevicePixelRatio(1.0);
  return image.convertToFormat(QImage::Format_RGB32);
}

class HiDpiWindow : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    qputenv("QT_SCALE_FACTOR", "2");
    EnsureQtApplication();
  }
  void SetUp() override {
    form = std::make_unique<MainWindow>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    ASSERT_EQ(form->Drawing().devicePixelRatioF(), 2.0);
    form->Panel().DayField()->setText("9");
    form->Panel().MonthField()->setText("2");
    form->Panel().YearField()->setText("2017");
    form->RedrawAll();
  }
  QImage WindowFrame() const { return form->ShownScene().Frame().copy(); }
  std::unique_ptr<MainWindow> form;
};

}  // namespace

TEST_F(HiDpiWindow, DrawingAreaShowsAFrameOfDevicePixels) {
  const QImage frame = WindowFrame();
  EXPECT_EQ(frame.size(), QSize(1744, 1556));
  EXPECT_EQ(frame.devicePixelRatio(), 2.0);
  EXPECT_EQ(form->ShownScene().SunPixel().x, 436);  // layers keep logical coordinates
  // What the drawing area paints is the frame itself, pixel for pixel.
  const QImage shown = form->Drawing().grab().toImage();
  EXPECT_EQ(shown.size(), frame.size());
  EXPECT_EQ(Pixels(shown), Pixels(frame));
}

TEST_F(HiDpiWindow, PictureIsTheRenderAtRatioTwoAndNoBlowUpOfTheOneTimesPicture) {
  HeadlessScene twice(Feb9Job(2.0));
  EXPECT_EQ(Pixels(twice.Draw(kFeb9)), Pixels(WindowFrame()));

  HeadlessScene once(Feb9Job(1.0));
  const QImage blownUp = once.Draw(kFeb9).scaled(1744, 1556);  // nearest neighbour
  EXPECT_NE(Pixels(blownUp), Pixels(WindowFrame()));

  // An animation step redraws only the positions, at the same resolution.
  form->Panel().StepField()->setText("30");
  form->AnimationStep();
  const CalendarDate next = StepDate(kFeb9, 30);
  EXPECT_EQ(Pixels(twice.Draw(next)), Pixels(WindowFrame()));
}
