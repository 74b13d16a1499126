// --centre on the command line: parsed for render and positions, and a
// rendered range follows the object as the window does.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "app/command_line.h"
#include "app/headless_render.h"
#include "qt_application.h"
#include "view/control_panel.h"
#include "view/main_window.h"
#include "catalogue_indices.h"

namespace {

constexpr CalendarDate kToday = {2020, 6, 15};
constexpr CalendarDate kFeb9 = {2017, 2, 9};

CommandLine Parse(QStringList arguments) {
  arguments.prepend(QStringLiteral("orrery"));
  return ParseCommandLine(arguments, LoadBuiltInCatalogue(), kToday);
}

TEST(CentreOption, RenderAndPositionsReadIt) {
  const CommandLine render = Parse({"render", "--centre", "Марс", "-o", "x.png"});
  ASSERT_EQ(render.mode, RunMode::Render) << render.text;
  EXPECT_EQ(render.render.centre.on, ViewCentre::On::Object);
  EXPECT_EQ(render.render.centre.object, kMars);

  const CommandLine positions = Parse({"positions", "--centre=1.5,-2"});
  ASSERT_EQ(positions.mode, RunMode::Positions) << positions.text;
  EXPECT_EQ(positions.positions.centre.on, ViewCentre::On::Point);
  EXPECT_EQ(positions.positions.centre.xAu, 1.5);
  EXPECT_EQ(positions.positions.centre.yAu, -2.0);

  EXPECT_EQ(Parse({"positions"}).positions.centre.on, ViewCentre::On::Sun);

  const CommandLine bad = Parse({"positions", "--centre", "Луна"});
  EXPECT_EQ(bad.mode, RunMode::Error);
  EXPECT_EQ(bad.text.rfind("--centre: unknown object 'Луна'", 0), 0u) << bad.text;
  EXPECT_EQ(Parse({"--centre", "Марс"}).mode, RunMode::Error);  // not a window option
}

RenderJob Job(ViewCentre centre) {
  RenderJob job;
  job.dates = {kFeb9, kFeb9, 1};
  job.ticked = LoadBuiltInCatalogue().defaultTicks;
  job.size = {872, 778};
  job.centre = centre;
  return job;
}

TEST(CentreOption, APointMovesTheSun) {
  EnsureQtApplication();
  HeadlessScene scene(Job({ViewCentre::On::Point, -1, 1, 0.5}));
  const QImage frame = scene.Draw(kFeb9);
  EXPECT_EQ(frame.pixelColor(436 - 60, 389 + 30), QColor(255, 255, 0));  // the Sun
  EXPECT_NE(frame.pixelColor(436, 389), QColor(255, 255, 0));
}

TEST(CentreOption, ARenderedRangeFollowsTheObjectAsTheWindowDoes) {
  EnsureQtApplication();
  MainWindow form;
  form.show();
  form.Panel().DayField()->setText("9");
  form.Panel().MonthField()->setText("2");
  form.Panel().YearField()->setText("2017");
  form.Panel().StepField()->setText("20");
  form.RedrawAll();
  QPoint mars;
  for (const DrawnMarker& m : form.ShownScene().DrawnMarkers()) {
    if (m.index == kMars) mars = {m.place.pixel.x, m.place.pixel.y};
  }
  form.FollowAt(mars);
  form.SelectAt({1, 1});  // no ring: the headless picture has none

  HeadlessScene scene(Job({ViewCentre::On::Object, kMars, 0, 0}));
  CalendarDate date = kFeb9;
  for (int frame = 0; frame < 4; ++frame, date = StepDate(date, 20)) {
    const QImage headless = scene.Draw(date);
    EXPECT_EQ(headless, form.ShownScene().Frame()) << "frame " << frame;
    EXPECT_EQ(headless.pixelColor(436, 389), QColor(255, 0, 0)) << "frame " << frame;  // Mars
    form.AnimationStep();
  }
}

}  // namespace
