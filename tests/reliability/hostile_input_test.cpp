// What a user can type or click that the window must survive: dates at the
// ends of the 32-bit range, step texts that are no valid step, empty fields
// while the animation runs, and zooming out two thousand times.

#include <gtest/gtest.h>

#include <QColor>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <cstdint>
#include <string>

#include "astro/julian_day.h"
#include "reliability/shown_window.h"
#include "view/object_list.h"
#include "picture/zoom.h"

namespace reliability {
namespace {

class HostileInput : public ShownWindow {};

struct RangeEndCase {
  FieldTexts start;               // day, month, year, step
  FieldTexts afterOneStep;        // and after two more
  std::int32_t year, month, day;  // the date shown, as numbers
};

// A step that would leave the 32-bit range stops the date at the last day
// it can still hold, and keeps it there.
const RangeEndCase kRangeEndCases[] = {
    {{"2147483647", "1", "2000", "1461"}, {"2147483647", "1", "2000", "1461"}, 2000, 1, 2147483647},
    {{"-2147483648", "1", "2000", "-1461"},
     {"-2147483648", "1", "2000", "-1461"},
     2000,
     1,
     -2147483647 - 1},
    {{"1", "1", "-2147483648", "-1461"}, {"1", "1", "-2147483648", "-1461"}, -2147483647 - 1, 1, 1},
    {{"15", "3", "-2147483647", "-1461"},
     {"1", "1", "-2147483648", "-1461"},
     -2147483647 - 1,
     1,
     1},
    {{"31", "12", "2147483647", "1461"}, {"31", "12", "2147483647", "1461"}, 2147483647, 12, 31},
    {{"20", "12", "2147483647", "1461"}, {"31", "12", "2147483647", "1461"}, 2147483647, 12, 31},
};

TEST_F(HostileInput, StepsAtTheEndsOfTheIntegerRangeStopAtTheLastDate) {
  for (const RangeEndCase& c : kRangeEndCases) {
    SCOPED_TRACE(
        (c.start[0] + "." + c.start[1] + "." + c.start[2] + " step " + c.start[3]).toStdString());
    SetFields(c.start);
    for (int step = 0; step < 3; ++step) form.AnimationStep();
    DeliverReports();
    EXPECT_EQ(Fields(), c.afterOneStep);
    EXPECT_EQ(form.ShownScene().DisplayedDay(), JulianDay(c.year, c.month, c.day));
    EXPECT_TRUE(std::isfinite(form.ShownScene().DisplayedDay()));
    EXPECT_TRUE(errors.empty());
  }
}

TEST_F(HostileInput, TruePositionsAtTheEndsOfTheIntegerRangeAtEveryZoom) {
  // Every theory falls back to two-body motion there, millions of years from
  // its epoch; the places stay finite and the markers are drawn.
  for (int i = 0; i < form.Panel().Objects()->count(); ++i) {
    form.Panel().Objects()->item(i)->setCheckState(Qt::Checked);
  }
  form.SetTruePositions(true);
  for (const double scale : {kDefaultScale, 500.0, std::ldexp(kDefaultScale, -1000)}) {
    form.SetScale(scale);
    for (const RangeEndCase& c : kRangeEndCases) {
      SCOPED_TRACE((c.start[2] + " at scale " + QString::number(scale)).toStdString());
      SetFields(c.start);
      form.RedrawAll();
      for (int step = 0; step < 3; ++step) form.AnimationStep();
      DeliverReports();
      EXPECT_EQ(Fields(), c.afterOneStep);
      EXPECT_TRUE(errors.empty());
    }
  }
  const Scene& scene = form.ShownScene();
  EXPECT_EQ(scene.OrbitLayer().Image().pixelColor(scene.SunPixel().x, scene.SunPixel().y),
            QColor(255, 255, 0));
}

TEST_F(HostileInput, StepTextThatIsNoValidStepKeepsTheLastValidStep) {
  const char* const kNoStep[] = {"abc", "99999", "", "1462", "-1462", "1.5", "7x", "2147483648"};
  for (const char* text : kNoStep) {
    SCOPED_TRACE(text);
    SetFields({"1", "1", "2000", "10"});
    form.AnimationStep();  // 10 becomes the last valid step
    form.Panel().StepField()->setText(QString::fromUtf8(text));
    form.AnimationStep();
    EXPECT_EQ(Fields(), (FieldTexts{"21", "1", "2000", QString::fromUtf8(text)}));
    EXPECT_EQ(form.Step(), 10);
  }
  DeliverReports();
  EXPECT_TRUE(errors.empty());
}

// Each date field in turn is emptied: the steps fail at that field.
const int kEmptiedField[] = {0, 1, 2};

TEST_F(HostileInput, FailedStepsBeforeTheReportIsShownGiveOneReportAndChangeNothing) {
  for (const int field : kEmptiedField) {
    SCOPED_TRACE(field);
    errors.clear();
    SetFields({"18", "2", "2002", "1"});
    form.AnimationStep();
    FieldTexts texts = Fields();
    texts[static_cast<std::size_t>(field)] = "";
    SetFields(texts);
    const QImage picture = Picture();
    const double julianDay = form.ShownScene().DisplayedDay();
    const std::uint64_t steps = form.StepsDelivered();

    for (int step = 0; step < 5; ++step) form.AnimationStep();
    DeliverReports();

    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], QString::fromUtf8("'' ist kein g\u00FCltiger Integerwert."));
    EXPECT_EQ(Fields(), texts);
    EXPECT_EQ(Picture(), picture);
    EXPECT_EQ(form.ShownScene().DisplayedDay(), julianDay);
    EXPECT_EQ(form.StepsDelivered(), steps);
  }
}

// The report behaves like a modal box, during which timer events still
// arrive. The failing step stops the animation, so no later step can open a
// second box once the first is closed: the user is never trapped.
TEST_F(HostileInput, EmptyYearFieldDuringTheAnimationOpensExactlyOneBoxAndStopsIt) {
  constexpr int kBoxOpenMs = 300;  // about 15 timer intervals of 20 ms
  int boxes = 0;
  int openBoxes = 0;
  int maxOpenBoxes = 0;
  int ticksWhileOpen = 0;
  bool runningWhenShown = true;
  QObject::connect(&form.AnimationTimer(), &QTimer::timeout, [&] {
    if (openBoxes > 0) ++ticksWhileOpen;
  });
  form.SetErrorSink([&](const QString& text) {
    errors.push_back(text);
    ++boxes;
    runningWhenShown = form.AnimationRunning();
    maxOpenBoxes = std::max(maxOpenBoxes, ++openBoxes);
    QEventLoop box;
    QTimer::singleShot(kBoxOpenMs, &box, &QEventLoop::quit);
    box.exec();
    --openBoxes;
  });

  SetFields({"18", "2", "2002", "1"});
  form.ToggleAnimation();
  ASSERT_TRUE(form.AnimationRunning());
  QEventLoop running;
  QTimer::singleShot(100, &running, &QEventLoop::quit);  // a few good steps first
  running.exec();
  ASSERT_GT(form.StepsDelivered(), 0u);

  form.Panel().YearField()->setText("");
  const FieldTexts texts = Fields();
  const QImage picture = Picture();
  const double julianDay = form.ShownScene().DisplayedDay();
  const std::uint64_t steps = form.StepsDelivered();

  // Long enough for the box to open and close, and for a second one to come.
  QEventLoop waiting;
  QTimer::singleShot(3 * kBoxOpenMs, &waiting, &QEventLoop::quit);
  waiting.exec();
  DeliverReports();

  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(maxOpenBoxes, 1);
  EXPECT_FALSE(runningWhenShown) << "the box opened while the animation still ran";
  EXPECT_EQ(ticksWhileOpen, 0);
  EXPECT_FALSE(form.AnimationRunning());
  EXPECT_EQ(form.Panel().AnimationButton()->text(),
            QString::fromUtf8(
                "M\u043E\u0434\u0435\u043B\u0438\u0440\u043E\u0432\u0430\u043D\u0438\u0435"));
  EXPECT_EQ(errors.front(), QString::fromUtf8("'' ist kein g\u00FCltiger Integerwert."));
  EXPECT_EQ(Fields(), texts);
  EXPECT_EQ(Picture(), picture);
  EXPECT_EQ(form.ShownScene().DisplayedDay(), julianDay);
  EXPECT_EQ(form.StepsDelivered(), steps);
}

TEST_F(HostileInput, TwoThousandZoomOutClicksKeepTheSunDrawn) {
  constexpr int kClicks = 2000;
  ASSERT_EQ(form.ShownScene().Scale(), kDefaultScale);
  for (int i = 0; i < kClicks; ++i) form.Panel().ZoomOutButton()->click();

  // Two clicks halve the scale exactly: 60 / 2^1000, still a normal double.
  EXPECT_EQ(form.ShownScene().Scale(), std::ldexp(kDefaultScale, -kClicks / 2));
  const Scene& scene = form.ShownScene();
  ASSERT_TRUE(scene.HasLayers());
  // Every orbit has shrunk into the Sun's pixel; the Sun, drawn last, is on top.
  EXPECT_EQ(scene.OrbitLayer().Image().pixelColor(scene.SunPixel().x, scene.SunPixel().y),
            QColor(255, 255, 0));
  EXPECT_EQ(scene.Frame().pixelColor(scene.SunPixel().x + 4, scene.SunPixel().y),
            QColor(255, 255, 255))
      << "the Sun's outline, right of the markers";

  form.Panel().ZoomResetButton()->click();
  EXPECT_EQ(form.ShownScene().Scale(), kDefaultScale);
  DeliverReports();
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace reliability
