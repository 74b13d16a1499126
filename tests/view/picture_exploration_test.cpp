// Exploring the picture with the mouse and the keyboard: wheel zoom about the
// cursor, dragging, facts on hover and click, following an object, today's
// date and the shortcuts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QWheelEvent>
#include <cmath>
#include <memory>
#include <vector>

#include "astro/julian_day.h"
#include "drawing/orbit_layer.h"
#include "drawing/overlay_words.h"
#include "view/true_positions_wait.h"
#include "view/control_panel.h"
#include "view/drawing_area.h"
#include "view/main_window.h"
#include "view/object_list.h"
#include "view/shown_window_fixture.h"
#include "picture/window_layout.h"
#include "model/population.h"
#include "model/population_plot.h"
#include "model/orbit_class.h"
#include "catalogue_indices.h"
#include "pixel_rgb.h"

namespace {

constexpr double kZoomedIn = 84.8528137423857;  // 60 after one step in

struct ExploreTest : ShownWindowTest {
  void SetUp() override {
    ShownWindowTest::SetUp();
    SetDate("9", "2", "2017");
    form.RedrawAll();
  }
  void TearDown() override { EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString(); }

  void Activate() {
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }
  QWidget* Area() const { return &form.Drawing(); }
  QPoint Sun() const { return {S().SunPixel().x, S().SunPixel().y}; }
  QPoint Centre() const { return {S().Centre().x, S().Centre().y}; }
  // Where the object's marker was drawn in the last picture.
  std::optional<QPoint> MarkerOf(int index) const {
    for (const DrawnMarker& m : S().DrawnMarkers()) {
      if (m.index == index) return QPoint(m.place.pixel.x, m.place.pixel.y);
    }
    return std::nullopt;
  }

  void Wheel(QPoint at, int angleDelta) {
    QWheelEvent wheel(at, Area()->mapToGlobal(at), {}, {0, angleDelta}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Area(), &wheel);
  }
  void Mouse(QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    QMouseEvent event(type, at, Area()->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(Area(), &event);
  }
  // Press, move there in steps as a hand does, release.
  void Drag(QPoint from, QPoint to) {
    Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
    for (int step = 1; step <= 5; ++step) {
      QMouseEvent move(QEvent::MouseMove, from + (to - from) * step / 5,
                       Area()->mapToGlobal(from + (to - from) * step / 5), Qt::NoButton,
                       Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(Area(), &move);
    }
    Mouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
  }
  void Click(QPoint at) {
    Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
  }
  // The events a window system delivers for a double-click.
  void DoubleClick(QPoint at) {
    Click(at);
    Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
    Mouse(QEvent::MouseButtonDblClick, at, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
  }
};

TEST_F(ExploreTest, AWheelNotchInAndOutKeepsThePointUnderTheCursor) {
  for (const QPoint cursor : {QPoint(700, 200), QPoint(3, 770), QPoint(436, 389)}) {
    form.ResetZoom();
    const QPoint sun = Sun();
    // The ecliptic point under the cursor, in AU.
    const double x = (cursor.x() - sun.x()) / S().Scale();
    const double y = (cursor.y() - sun.y()) / S().Scale();
    const auto offBy = [&] {
      return std::hypot(Sun().x() + x * S().Scale() - cursor.x(),
                        Sun().y() + y * S().Scale() - cursor.y());
    };

    Wheel(cursor, 120);  // away from the user: in
    EXPECT_EQ(S().Scale(), kZoomedIn);
    EXPECT_LE(offBy(), 1.0) << cursor.x() << "," << cursor.y();  // each rounded to a pixel
    Wheel(cursor, -120);
    EXPECT_EQ(S().Scale(), 60.0);
    EXPECT_LE(offBy(), 0.5) << cursor.x() << "," << cursor.y();
    EXPECT_EQ(Sun(), sun);
  }
}

TEST_F(ExploreTest, SmallWheelDeltasAddUpToANotch) {
  Wheel({100, 100}, 40);
  Wheel({100, 100}, 40);
  EXPECT_EQ(S().Scale(), 60.0);
  Wheel({100, 100}, 40);
  EXPECT_EQ(S().Scale(), kZoomedIn);
}

TEST_F(ExploreTest, ADragMovesTheSunByExactlyTheMouseMove) {
  Wheel({700, 200}, 120);  // leaves a fractional offset behind
  Wheel({700, 200}, -120);
  Wheel({123, 456}, 120);
  for (const QPoint by : {QPoint(37, -23), QPoint(-15, 4), QPoint(-300, 250)}) {
    const QPoint before = Sun();
    Drag({400, 400}, QPoint(400, 400) + by);
    EXPECT_EQ(Sun() - before, by);
    QCoreApplication::processEvents();
    EXPECT_EQ(S().Frame().pixel(Sun().x(), Sun().y()), Rgb(kYellow));
    EXPECT_EQ(S().OrbitLayer().Image().pixel(Sun().x(), Sun().y()), Rgb(kYellow));
  }
  // A click is no drag.
  const QPoint before = Sun();
  Click({400, 400});
  EXPECT_EQ(Sun(), before);
}

TEST_F(ExploreTest, ButtonsZoomAboutTheCentreAndTheResetCentresTheSun) {
  Drag({400, 400}, {500, 350});
  EXPECT_EQ(Sun() - Centre(), QPoint(100, -50));
  form.Panel().ZoomInButton()->click();
  form.Panel().ZoomInButton()->click();  // twice: the offset doubles exactly
  EXPECT_EQ(S().Scale(), 120.0);
  EXPECT_EQ(Sun() - Centre(), QPoint(200, -100));
  form.Panel().ZoomOutButton()->click();
  form.Panel().ZoomOutButton()->click();
  EXPECT_EQ(Sun() - Centre(), QPoint(100, -50));
  form.Panel().ZoomResetButton()->click();
  EXPECT_EQ(S().Scale(), 60.0);
  EXPECT_EQ(Sun(), Centre());
}

TEST_F(ExploreTest, AResizeKeepsTheSunsOffsetFromTheCentre) {
  Drag({400, 400}, {430, 380});
  form.resize(1300, 900);
  QCoreApplication::processEvents();
  EXPECT_EQ(Centre(), QPoint((1300 - kPanelWidth) / 2, 450));
  EXPECT_EQ(Sun() - Centre(), QPoint(30, -20));
  EXPECT_EQ(S().Frame().pixel(Sun().x(), Sun().y()), Rgb(kYellow));
}

// True places far from their theory's span are marked approximate.
TEST_F(ExploreTest, TheTooltipSaysWhenATruePlaceIsApproximate) {
  form.SetTruePositions(true);
  ASSERT_TRUE(MarkerOf(kMars));
  EXPECT_FALSE(form.TipAt(*MarkerOf(kMars)).contains(QStringLiteral("приблизительно")));
  SetDate("1", "1", "3500");  // 1500 years from the planets' theory's centre
  form.RedrawAll();
  ASSERT_TRUE(MarkerOf(kMars));
  EXPECT_TRUE(form.TipAt(*MarkerOf(kMars)).endsWith(QStringLiteral("\nприблизительно")))
      << form.TipAt(*MarkerOf(kMars)).toStdString();
  form.SetTruePositions(false);
  EXPECT_FALSE(form.TipAt(*MarkerOf(kMars)).contains(QStringLiteral("приблизительно")));
}

TEST_F(ExploreTest, HoveringAMarkerTellsItsFacts) {
  const QPoint mars = *MarkerOf(kMars);
  const QString expected = QStringLiteral(
      "Марс\nпланета\nДата: 09.02.2017\nГелиоцентрическая долгота: 39.06°\n"
      "От Солнца: 1.449 а. е.\nОт Земли: 1.903 а. е.");
  EXPECT_EQ(form.TipAt(mars + QPoint(6, -6)), expected);  // the marker and 3 pixels
  EXPECT_EQ(form.TipAt(mars + QPoint(7, 0)), QString());
  EXPECT_EQ(form.TipAt({5, 5}), QString());

  // As the window system asks for a tooltip.
  QHelpEvent help(QEvent::ToolTip, mars, Area()->mapToGlobal(mars));
  QApplication::sendEvent(Area(), &help);
  EXPECT_EQ(QToolTip::text(), expected);
  QToolTip::hideText();

  // The distance from the Earth is the same with the Earth unticked.
  form.Panel().Objects()->SetChecked(kEarth, false);
  form.RedrawAll();
  ASSERT_FALSE(MarkerOf(kEarth));
  EXPECT_EQ(form.TipAt(mars), expected);

  const QStringList encke = form.TipAt(*MarkerOf(kEncke)).split('\n');
  ASSERT_EQ(encke.size(), 7);
  EXPECT_EQ(encke[0], QStringLiteral("Комета Энке"));
  EXPECT_EQ(encke[1], QStringLiteral("комета"));
  // The built-in theory's place of a comet or asteroid is only approximate;
  // the tooltip says so and names the switch that gives the true place.
  EXPECT_TRUE(encke[6].startsWith(QStringLiteral("место приблизительное")));
  EXPECT_TRUE(encke[6].contains(QStringLiteral("«Точные положения»")));
  form.Panel().TruePositionsCheckBox()->setChecked(true);
  ASSERT_TRUE(WaitForTruePositions(form));
  // The true place comes from elements: their day and age close the facts.
  const QStringList exact = form.TipAt(*MarkerOf(kEncke)).split('\n');
  ASSERT_EQ(exact.size(), 9);
  EXPECT_TRUE(exact[6].startsWith(QStringLiteral("элементы на 2015-"))) << exact[6].toStdString();
  EXPECT_TRUE(exact[6].endsWith(QStringLiteral("назад"))) << exact[6].toStdString();
  // Then where it is in the Earth's sky; the built-in comets have no
  // magnitude law.
  EXPECT_TRUE(exact[7].startsWith(QStringLiteral("Прямое восхождение: "))) << exact[7].toStdString();
  EXPECT_TRUE(exact[8].startsWith(QStringLiteral("Склонение: "))) << exact[8].toStdString();
}

TEST_F(ExploreTest, AClickSelectsWithARingAndFactsAndAClickElsewhereClears) {
  const QImage plain = S().Frame().copy();
  const QPoint mars = *MarkerOf(kMars);
  Click(mars);
  ASSERT_EQ(S().Selected(), kMars);
  // The ring: white, clear of the marker (its box is 3 pixels larger).
  EXPECT_EQ(S().Frame().pixel(mars.x() - 6, mars.y()), Rgb(kWhite));
  EXPECT_NE(S().Frame(), plain);
  const QLabel& facts = form.Drawing().FactsLine();
  EXPECT_TRUE(facts.isVisible());
  EXPECT_TRUE(facts.text().startsWith(QStringLiteral("Марс  ·  планета  ·  Дата: 09.02.2017")))
      << facts.text().toStdString();

  // The facts follow the date.
  form.Panel().StepField()->setText("30");
  form.AnimationStep();
  EXPECT_TRUE(facts.text().contains(QStringLiteral("Дата: 11.03.2017")));

  Click({5, 5});
  EXPECT_FALSE(S().Selected());
  EXPECT_FALSE(facts.isVisible());
  SetDate("9", "2", "2017");
  form.RedrawAll();
  EXPECT_EQ(S().Frame(), plain);  // nothing selected: the plain picture
}

TEST_F(ExploreTest, FollowingKeepsTheObjectAtTheCentreWhileTheDateChanges) {
  DoubleClick(*MarkerOf(kMars));
  ASSERT_EQ(S().Followed(), kMars);
  EXPECT_EQ(*MarkerOf(kMars), Centre());
  form.Panel().StepField()->setText("10");
  QPoint lastSun = Sun();
  for (int step = 0; step < 5; ++step) {
    form.AnimationStep();
    EXPECT_EQ(*MarkerOf(kMars), Centre()) << "step " << step;
    EXPECT_EQ(S().Frame().pixel(Centre().x(), Centre().y()), Rgb(OrbitColor(kMars)));
    EXPECT_NE(Sun(), lastSun);  // the Sun moves instead, with its orbits
    EXPECT_EQ(S().OrbitLayer().Image().pixel(Sun().x(), Sun().y()), Rgb(kYellow));
    lastSun = Sun();
  }
  // The fields, the draw button and the wheel keep it there as well.
  SetDate("1", "1", "2030");
  form.Panel().DrawButton()->click();
  EXPECT_EQ(*MarkerOf(kMars), Centre());
  Wheel({10, 10}, 120);
  EXPECT_EQ(*MarkerOf(kMars), Centre());

  // A double-click on empty space ends following; the picture stays.
  DoubleClick({2, 2});
  EXPECT_FALSE(S().Followed());
  const QPoint sun = Sun();
  form.AnimationStep();
  EXPECT_EQ(Sun(), sun);
  EXPECT_NE(*MarkerOf(kMars), Centre());

  // So does the reset, which also centres the Sun.
  DoubleClick(*MarkerOf(kMars));
  ASSERT_EQ(S().Followed(), kMars);
  form.Panel().ZoomResetButton()->click();
  EXPECT_FALSE(S().Followed());
  EXPECT_EQ(Sun(), Centre());
}

TEST_F(ExploreTest, TodayPutsTodaysDateInTheFieldsAndRedraws) {
  const QDate today = QDate::currentDate();
  const QStringList expected = {QString::number(today.day()), QString::number(today.month()),
                                QString::number(today.year())};
  form.Panel().TodayButton()->click();
  EXPECT_EQ(Fields(), expected);
  EXPECT_EQ(S().DisplayedDay(), JulianDay(today.year(), today.month(), today.day()));
  const QRect r = form.Panel().TodayButton()->geometry();
  EXPECT_EQ(r, QRect(143, 504, 60, 24));
  EXPECT_EQ(form.Panel().TodayButton()->text(), QStringLiteral("Сегодня"));
}

TEST_F(ExploreTest, EachKeyDoesItsAction) {
  Activate();
  const QDate today = QDate::currentDate();
  struct Case {
    Qt::Key key;
    double scale;        // after the key
    QStringList fields;  // after the key
    bool animation;
  };
  const QStringList feb9 = {"9", "2", "2017"};
  const Case cases[] = {
      {Qt::Key_Plus, kZoomedIn, feb9, false},
      {Qt::Key_Equal, kZoomedIn, feb9, false},
      {Qt::Key_Minus, 42.42640687119285, feb9, false},
      {Qt::Key_0, 60, feb9, false},
      {Qt::Key_Right, 60, {"16", "2", "2017"}, false},  // the step field holds 7
      {Qt::Key_Left, 60, {"2", "2", "2017"}, false},
      {Qt::Key_Home,
       60,
       {QString::number(today.day()), QString::number(today.month()),
        QString::number(today.year())},
       false},
      {Qt::Key_Space, 60, feb9, true},
  };
  for (const Case& c : cases) {
    // From the picture, and from the object list, which has the focus at
    // start but keeps the space bar for its ticks.
    std::vector<QWidget*> focuses = {Area()};
    if (c.key != Qt::Key_Space) focuses.push_back(form.Panel().Objects());
    for (QWidget* focus : focuses) {
      focus->setFocus();
      SetDate("9", "2", "2017");
      form.Panel().StepField()->setText("7");
      form.ResetZoom();
      Drag({400, 400}, {410, 400});  // 0 must also put the Sun back
      QTest::keyClick(focus, c.key);
      const std::string what = QKeySequence(c.key).toString().toStdString() + " from " +
                               focus->objectName().toStdString();
      EXPECT_EQ(S().Scale(), c.scale) << what;
      EXPECT_EQ(Fields(), c.fields) << what;
      EXPECT_EQ(form.AnimationRunning(), c.animation) << what;
      if (c.key == Qt::Key_0) {
        EXPECT_EQ(Sun(), Centre()) << what;
      }
      if (c.key == Qt::Key_Right) {
        EXPECT_EQ(S().DisplayedDay(), JulianDay(2017, 2, 16)) << what;
      }
      if (form.AnimationRunning()) QTest::keyClick(focus, Qt::Key_Space);
      EXPECT_FALSE(form.AnimationRunning()) << what;
    }
  }
}

TEST_F(ExploreTest, KeysTypedIntoAFieldStayThere) {
  Activate();
  QLineEdit* day = form.Panel().DayField();
  day->setFocus();
  day->setText("9");
  QTest::keyClicks(day, "+=-0 ");
  EXPECT_EQ(day->text(), QStringLiteral("9+=-0 "));
  for (const Qt::Key key : {Qt::Key_Home, Qt::Key_Left, Qt::Key_Right}) QTest::keyClick(day, key);
  EXPECT_EQ(day->cursorPosition(), 1);  // home, left stays at 0, right
  EXPECT_EQ(S().Scale(), 60.0);
  EXPECT_FALSE(form.AnimationRunning());
  EXPECT_EQ(form.Panel().MonthField()->text(), QStringLiteral("2"));
  day->setText("9");
}

TEST_F(ExploreTest, TheSpaceBarStillPressesAFocusedButtonAndTicksTheList) {
  Activate();
  form.Panel().BeltsCheckBox()->setFocus();
  QTest::keyClick(form.Panel().BeltsCheckBox(), Qt::Key_Space);
  EXPECT_FALSE(form.Panel().BeltsCheckBox()->isChecked());
  EXPECT_FALSE(form.AnimationRunning());

  ObjectList* list = form.Panel().Objects();
  list->setFocus();
  list->setCurrentRow(kMars);
  QTest::keyClick(list, Qt::Key_Space);
  EXPECT_FALSE(list->IsChecked(kMars));
  EXPECT_FALSE(form.AnimationRunning());
}

TEST_F(ExploreTest, ButtonsNameTheirKeys) {
  const ControlPanel& p = form.Panel();
  EXPECT_TRUE(p.ZoomInButton()->toolTip().contains('+'));
  EXPECT_TRUE(p.ZoomInButton()->toolTip().contains('='));
  EXPECT_TRUE(p.ZoomOutButton()->toolTip().contains('-'));
  EXPECT_TRUE(p.ZoomResetButton()->toolTip().contains('0'));
  EXPECT_TRUE(p.AnimationButton()->toolTip().contains(QStringLiteral("пробел")));
  EXPECT_TRUE(p.TodayButton()->toolTip().contains(QStringLiteral("Home")));
  EXPECT_TRUE(p.StepField()->toolTip().contains(QStringLiteral("←")));
}

}  // namespace

namespace {

// A body on a circular orbit in the ecliptic that is at the given pixel of
// the picture on the picture's day (60 pixels per AU).
OrbitRow BodyAtPixel(const Scene& scene, QPoint pixel, const char* name) {
  const double dx = (pixel.x() - scene.SunPixel().x) / 60.0, dy = -(pixel.y() - scene.SunPixel().y) / 60.0;
  OrbitRow row;
  row.name = name;
  row.designation = name;
  row.perihelionDistanceAu = std::hypot(dx, dy);
  row.argPerihelionDeg = std::atan2(dy, dx) * 180 / 3.14159265358979323846;
  row.referenceJd = scene.DisplayedDay();
  return row;
}

TEST_F(ExploreTest, APopulationShowsUnderTheMarkersAndTellsItsBodiesFacts) {
  const QImage plain = S().Frame().copy();
  const QPoint mars = *MarkerOf(kMars);
  const QPoint free = mars + QPoint(40, 40);
  auto population = std::make_shared<Population>();
  ASSERT_TRUE(population->Append(BodyAtPixel(S(), free, "2001 AB12")));
  ASSERT_TRUE(population->Append(BodyAtPixel(S(), mars, "2002 CD34")));
  form.ShowPopulation(population);
  // A lone body: its class's hue at the tone of one body.
  const QRgb pointColour = ToneMapped(LightOf(OrbitClassLegends()[static_cast<int>(population->Class(0))].argb));
  EXPECT_EQ(S().Frame().pixel(free), pointColour);
  EXPECT_NE(S().Frame().pixel(mars), population->Class(1) == population->Class(0) ? pointColour : 0);
  EXPECT_EQ(S().Frame().pixel(mars), plain.pixel(mars));  // Mars's marker covers the point

  const QStringList tip = form.TipAt(free).split('\n');
  ASSERT_EQ(tip.size(), 7);
  EXPECT_EQ(tip[0], QStringLiteral("2001 AB12"));
  EXPECT_TRUE(tip[2].startsWith(QStringLiteral("a = "))) << tip[2].toStdString();
  // The rows give no epoch: their elements' reference day, the shown one.
  EXPECT_EQ(tip[3], QStringLiteral("двухтельное движение от эпохи ") +
                        QString::fromStdString(EpochSpanText(S().DisplayedDay(), S().DisplayedDay())));
  ASSERT_FALSE(S().Legend().empty());
  EXPECT_EQ(QString::fromStdString(S().Legend().back().text), tip[3]);
  EXPECT_EQ(form.TipAt(free + QPoint(30, 0)), QString());

  Click(free);
  EXPECT_FALSE(S().Selected());
  EXPECT_TRUE(form.Drawing().FactsLine().text().startsWith(QStringLiteral("2001 AB12  ·  ")));

  form.SetPopulationShown(false);
  EXPECT_EQ(S().Frame(), plain);
  EXPECT_NE(QString::fromStdString(S().Legend().back().text), tip[3]);
  EXPECT_EQ(form.TipAt(free), QString());
  form.ShowPopulation(nullptr);
  EXPECT_EQ(S().Frame(), plain);
}

}  // namespace
