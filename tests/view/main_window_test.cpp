#include "view/main_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "astro/julian_day.h"
#include "drawing/orbit_layer.h"
#include "model/position_model.h"
#include "view/control_panel.h"
#include "view/drawing_area.h"
#include "view/true_positions_wait.h"
#include "view/shown_window_fixture.h"
#include "view/object_list.h"
#include "view/up_down.h"
#include "picture/window_layout.h"
#include "picture/zoom.h"
#include "catalogue_indices.h"
#include "pixel_rgb.h"

namespace {

struct WindowTest : ShownWindowTest {
  bool Ticked(int index) const {
    const std::vector<int>& ticked = S().TickedObjects();
    return std::find(ticked.begin(), ticked.end(), index) != ticked.end();
  }
};

TEST_F(WindowTest, StartsWithTodayAtSixtyPixelsPerAu) {
  const QDate today = QDate::currentDate();
  EXPECT_EQ(Fields(), (QStringList{QString::number(today.day()), QString::number(today.month()),
                                   QString::number(today.year())}));
  EXPECT_EQ(form.ShownScene().Scale(), 60.0);
  EXPECT_EQ(S().DisplayedDay(), JulianDay(today.year(), today.month(), today.day()));
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Солнечная система"));
  EXPECT_EQ(form.Drawing().size(), QSize(872, 778));
  EXPECT_EQ(S().SunPixel().x, 436);
  EXPECT_EQ(S().SunPixel().y, 389);
  EXPECT_EQ(S().TickedObjects().size(), 9u);  // the planets and Encke
  EXPECT_TRUE(form.Panel().BeltsCheckBox()->isChecked());
  EXPECT_EQ(form.Panel().AnimationButton()->text(), QStringLiteral("Анимация"));
}

TEST_F(WindowTest, PictureHasBlackFieldYellowSunAndColouredOrbits) {
  SetDate("9", "2", "2017");
  form.RedrawAll();
  const QImage frame = S().Frame().copy();
  EXPECT_EQ(frame.pixel(3, 3), Rgb(0x000000));
  EXPECT_EQ(frame.pixel(436, 389), Rgb(0x00FFFF));  // the Sun
  EXPECT_EQ(frame.pixel(423, 332), Rgb(0xFF0000));  // Earth's orbit at its first vertex
  EXPECT_EQ(frame.pixel(434, 350), Rgb(0x7FFFFF));  // Encke's marker
}

TEST_F(WindowTest, ClickingAListItemRedrawsWithIt) {
  QListWidgetItem* halley = form.Panel().Objects()->item(kHalley);
  halley->setCheckState(Qt::Checked);
  EXPECT_FALSE(Ticked(kHalley));
  const QRect r = form.Panel().Objects()->visualItemRect(halley);
  QTest::mouseClick(form.Panel().Objects()->viewport(), Qt::LeftButton, {}, r.center());
  EXPECT_TRUE(Ticked(kHalley));
}

// The space bar ticks and unticks the current row, and the picture follows
// at once, as after a click.
TEST_F(WindowTest, SpaceOnAListRowTicksAndRedraws) {
  ObjectList* list = form.Panel().Objects();
  list->setFocus();
  list->setCurrentRow(kHalley);
  ASSERT_FALSE(Ticked(kHalley));
  QTest::keyClick(list, Qt::Key_Space);
  EXPECT_TRUE(list->IsChecked(kHalley));
  EXPECT_TRUE(Ticked(kHalley));
  QTest::keyClick(list, Qt::Key_Space);
  EXPECT_FALSE(list->IsChecked(kHalley));
  EXPECT_FALSE(Ticked(kHalley));
}

// Enter in a date field draws the typed date, as the draw button does.
TEST_F(WindowTest, EnterInADateFieldDrawsTheTypedDate) {
  for (QLineEdit* field :
       {form.Panel().DayField(), form.Panel().MonthField(), form.Panel().YearField()}) {
    SetDate("9", "2", "2017");
    form.RedrawAll();
    ASSERT_EQ(S().DisplayedDay(), JulianDay(2017, 2, 9));
    SetDate("10", "3", "2018");
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(S().DisplayedDay(), JulianDay(2018, 3, 10)) << field->objectName().toStdString();
  }
}

// A step field that holds no valid step says so (a red frame, a tooltip
// with the step in use), while the animation keeps the last valid step.
TEST_F(WindowTest, AnInvalidStepFieldShowsTheStepStillInUse) {
  QLineEdit* step = form.Panel().StepField();
  const QString usualTip = step->toolTip();
  step->setText("5");
  EXPECT_EQ(step->styleSheet(), "");
  for (const char* text : {"x", "", "1462", "-"}) {
    step->setText(text);
    EXPECT_EQ(form.Step(), 5) << text;
    EXPECT_TRUE(step->styleSheet().contains("red")) << text;
    EXPECT_TRUE(step->toolTip().contains(QStringLiteral("используется шаг 5"))) << text;
  }
  step->setText("-7");
  EXPECT_EQ(form.Step(), -7);
  EXPECT_EQ(step->styleSheet(), "");
  EXPECT_EQ(step->toolTip(), usualTip);
}

TEST_F(WindowTest, ZoomButtonsReachTheCapAndReturnToSixty) {
  for (int i = 0; i < 7; ++i) form.Panel().ZoomInButton()->click();
  EXPECT_EQ(form.ShownScene().Scale(), 500.0);
  form.Panel().ZoomInButton()->click();
  EXPECT_EQ(form.ShownScene().Scale(), 500.0);
  form.Panel().ZoomOutButton()->click();
  EXPECT_EQ(form.ShownScene().Scale(), 353.5533905932738);
  form.Panel().ZoomResetButton()->click();
  EXPECT_EQ(form.ShownScene().Scale(), 60.0);
}

TEST_F(WindowTest, AnimationStepsMoveTheDateByTheStep) {
  struct Case {
    const char* day;
    const char* month;
    const char* year;
    const char* step;
    QStringList after;
  };
  const Case cases[] = {
      {"1", "1", "2000", "1461", {"1", "1", "2004"}},
      {"18", "2", "2002", "-1461", {"18", "2", "1998"}},
      {"1", "3", "2000", "-1", {"29", "2", "2000"}},
      {"31", "12", "2016", "1", {"1", "1", "2017"}},
      {"05", "03", "2017", "1", {"6", "3", "2017"}},
      {"05", "03", "2017", "0", {"5", "3", "2017"}},
  };
  for (const Case& c : cases) {
    SetDate(c.day, c.month, c.year);
    form.Panel().StepField()->setText(c.step);
    form.AnimationStep();
    EXPECT_EQ(Fields(), c.after) << c.day << "." << c.month << "." << c.year << " + " << c.step;
    EXPECT_EQ(S().DisplayedDay(),
              JulianDay(c.after[2].toInt(), c.after[1].toInt(), c.after[0].toInt()));
  }
  SetDate("1", "1", "2000");
  form.Panel().StepField()->setText("1461");
  form.AnimationStep();
  EXPECT_EQ(S().DisplayedDay() - JulianDay(2000, 1, 1), 1461.0);
  EXPECT_TRUE(errors.isEmpty());
}

TEST_F(WindowTest, SwitchButtonCaptions) {
  form.Panel().AnimationButton()->click();
  EXPECT_TRUE(form.AnimationRunning());
  EXPECT_EQ(form.Panel().AnimationButton()->text(), QStringLiteral("Стоп"));
  form.Panel().AnimationButton()->click();
  EXPECT_FALSE(form.AnimationRunning());
  EXPECT_EQ(form.Panel().AnimationButton()->text(),
            QString::fromUtf8(
                "M\u043E\u0434\u0435\u043B\u0438\u0440\u043E\u0432\u0430\u043D\u0438\u0435"));
  EXPECT_EQ(form.Panel().AnimationButton()->text().front(), QChar(u'M'));  // Latin M
}

TEST_F(WindowTest, TimerRunsTheAnimationEveryTwentyMilliseconds) {
  SetDate("1", "1", "2000");
  form.Panel().StepField()->setText("1");
  form.Panel().AnimationButton()->click();
  EXPECT_EQ(form.AnimationTimer().interval(), 20);
  QTest::qWait(200);
  form.Panel().AnimationButton()->click();
  EXPECT_GE(form.StepsDelivered(), 3u);
  EXPECT_NE(Fields(), (QStringList{"1", "1", "2000"}));
}

TEST_F(WindowTest, ABadDayFieldShowsOneErrorAndChangesNothing) {
  SetDate("9", "2", "2017");
  form.RedrawAll();
  const double jd = S().DisplayedDay();
  const QImage before = S().Frame().copy();
  form.Panel().Objects()->item(kHalley)->setCheckState(Qt::Checked);
  form.Panel().DayField()->setText("x");
  form.Panel().DrawButton()->click();
  QCoreApplication::processEvents();
  EXPECT_EQ(errors, QStringList{QStringLiteral("'x' ist kein gültiger Integerwert.")});
  EXPECT_EQ(S().DisplayedDay(), jd);
  EXPECT_FALSE(Ticked(kHalley));
  EXPECT_EQ(S().Frame(), before);
}

TEST_F(WindowTest, EmptyFieldDuringTheAnimationGivesOneErrorAtATime) {
  SetDate("1", "", "2000");
  for (int i = 0; i < 5; ++i) form.AnimationStep();
  QCoreApplication::processEvents();
  EXPECT_EQ(errors.size(), 1);
  EXPECT_EQ(errors.value(0), QStringLiteral("'' ist kein gültiger Integerwert."));
  EXPECT_EQ(Fields(), (QStringList{"1", "", "2000"}));
}

// A step that fails stops the animation: the next step cannot open a
// second report, and the user can reach the field to correct it.
TEST_F(WindowTest, AFailedStepStopsTheAnimationAndCorrectingTheFieldLetsItRunAgain) {
  SetDate("1", "1", "2000");
  form.Panel().AnimationButton()->click();
  QTest::qWait(60);
  ASSERT_TRUE(form.AnimationRunning());
  form.Panel().YearField()->setText("");  // a field emptied without typing
  const QStringList fields = Fields();
  const double jd = S().DisplayedDay();
  const std::uint64_t steps = form.StepsDelivered();
  QTest::qWait(200);  // ten intervals
  EXPECT_FALSE(form.AnimationRunning());
  EXPECT_EQ(errors, QStringList{QStringLiteral("'' ist kein gültiger Integerwert.")});
  EXPECT_EQ(form.Panel().AnimationButton()->text(), QStringLiteral("Mоделирование"));
  EXPECT_EQ(Fields(), fields);
  EXPECT_EQ(S().DisplayedDay(), jd);
  EXPECT_EQ(form.StepsDelivered(), steps);

  form.Panel().YearField()->setText("2000");
  form.Panel().AnimationButton()->click();
  QTest::qWait(100);
  EXPECT_TRUE(form.AnimationRunning());
  EXPECT_GT(form.StepsDelivered(), steps);
  EXPECT_EQ(errors.size(), 1);
  form.Panel().AnimationButton()->click();
}

TEST_F(WindowTest, TypingIntoADateFieldDuringTheAnimationStopsItAndKeepsTheText) {
  QApplication::setActiveWindow(&form);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  SetDate("1", "1", "2000");
  form.Panel().AnimationButton()->click();
  QTest::qWait(60);
  ASSERT_TRUE(form.AnimationRunning());
  QLineEdit* day = form.Panel().DayField();
  day->setFocus();
  day->selectAll();
  QTest::keyClicks(day, "15");
  QTest::qWait(100);  // five intervals: none may overwrite the typed day
  EXPECT_FALSE(form.AnimationRunning());
  EXPECT_EQ(day->text(), QStringLiteral("15"));
  EXPECT_EQ(form.Panel().AnimationButton()->text(), QStringLiteral("Mоделирование"));
  EXPECT_TRUE(errors.isEmpty());
}

TEST_F(WindowTest, ObjectListShowsWholeItemsOnly) {
  ObjectList& list = *form.Panel().Objects();
  EXPECT_EQ(list.pos(), QPoint(8, 40));
  EXPECT_LE(list.height(), 438);
  EXPECT_EQ(list.viewport()->height() % 14, 0) << list.viewport()->height();
  const QRect view = list.viewport()->rect();
  int shown = 0;
  for (int i = 0; i < list.count(); ++i) {
    const QRect item = list.visualItemRect(list.item(i));
    if (!item.intersects(view)) continue;
    ++shown;
    EXPECT_TRUE(view.contains(item)) << "item " << i << " is cut off";
  }
  EXPECT_EQ(shown, view.height() / 14);
  EXPECT_GE(shown, 30);  // as many as fit the list's place
}

TEST_F(WindowTest, DateFieldsKeepTheirFullValue) {
  SetDate("1", "1", "-1");
  form.RedrawAll();
  EXPECT_EQ(S().DisplayedDay(), JulianDay(-1, 1, 1));
  SetDate("31", "2", "2002");
  form.RedrawAll();
  EXPECT_EQ(S().DisplayedDay(), JulianDay(2002, 3, 3));
}

TEST_F(WindowTest, StepFieldUsesTheLastValidStep) {
  form.Panel().StepField()->setText("7");
  EXPECT_EQ(form.Step(), 7);
  for (const char* bad : {"abc", "99999", "", "-1462"}) {
    form.Panel().StepField()->setText(bad);
    EXPECT_EQ(form.Step(), 7) << bad;
  }
  // Each valid text sets the step as it is typed, not at the next step.
  form.Panel().StepField()->setText("12");
  form.Panel().StepField()->setText("12x");
  EXPECT_EQ(form.Step(), 12);
  form.Panel().StepArrows()->UpButton()->click();
  EXPECT_EQ(form.Panel().StepField()->text(), QStringLiteral("13"));
  form.Panel().StepField()->setText("1461");
  form.Panel().StepArrows()->UpButton()->click();
  EXPECT_EQ(form.Panel().StepField()->text(), QStringLiteral("1461"));
  form.Panel().StepArrows()->DownButton()->click();
  EXPECT_EQ(form.Panel().StepField()->text(), QStringLiteral("1460"));
}

TEST_F(WindowTest, LaterActivationKeepsTheUsersDateAndZoom) {
  SetDate("9", "2", "2017");
  form.Panel().ZoomInButton()->click();
  form.StartAtToday();
  EXPECT_EQ(Fields(), (QStringList{"9", "2", "2017"}));
  EXPECT_EQ(form.ShownScene().Scale(), 84.8528137423857);
  form.Panel().ZoomResetButton()->click();
}

TEST_F(WindowTest, ResizeKeepsTicksAndAnimation) {
  form.Panel().Objects()->SetChecked(kMars, false);
  form.Panel().Objects()->SetChecked(kHalley, true);
  form.RedrawAll();
  form.Panel().AnimationButton()->click();
  form.resize(1300, 900);
  QCoreApplication::processEvents();
  EXPECT_EQ(form.Drawing().size(), QSize(1300 - kPanelWidth, 900));
  EXPECT_EQ(S().SunPixel().x, (1300 - kPanelWidth) / 2);
  EXPECT_EQ(S().SunPixel().y, 450);
  EXPECT_EQ(S().Frame().size(), form.Drawing().size());
  EXPECT_TRUE(form.AnimationRunning());
  EXPECT_TRUE(form.Panel().Objects()->IsChecked(kHalley));
  EXPECT_FALSE(form.Panel().Objects()->IsChecked(kMars));
  EXPECT_TRUE(Ticked(kHalley));
  form.Panel().AnimationButton()->click();
}

TEST_F(WindowTest, OwnFramesAreShownWithoutAnotherFullRedraw) {
  // With a bad date field a full redraw would report it; a step's own
  // frame must reach the screen without one.
  form.Panel().DayField()->setText("x");
  form.RedrawPositions();
  QCoreApplication::processEvents();
  EXPECT_TRUE(errors.isEmpty());
  form.Drawing().repaint();  // as the window system asks
  QCoreApplication::processEvents();
  EXPECT_EQ(errors.size(), 1);
}

TEST_F(WindowTest, TruePositionsCheckBoxRedrawsEverythingAndBack) {
  QCheckBox* truePositionsBox = form.Panel().TruePositionsCheckBox();
  EXPECT_FALSE(truePositionsBox->isChecked());
  EXPECT_EQ(truePositionsBox->text(), QStringLiteral("Точные положения"));
  EXPECT_EQ(truePositionsBox->geometry(), QRect(16, 748, 193, 19));
  // The whole check box shows: in a lower window the panel scrolls to it.
  EXPECT_GE(form.Panel().minimumHeight(), 748 + 19);

  SetDate("9", "2", "1986");
  form.Panel().Objects()->SetChecked(kHalley, true);
  form.RedrawAll();
  const QImage builtIn = S().Frame().copy();

  QTest::mouseClick(truePositionsBox, Qt::LeftButton, {}, QPoint(8, truePositionsBox->height() / 2));
  EXPECT_TRUE(truePositionsBox->isChecked());
  EXPECT_EQ(S().Choice(), ModelChoice::True);
  ASSERT_TRUE(WaitForTruePositions(form));
  const QImage truePositions = S().Frame().copy();
  EXPECT_NE(truePositions, builtIn);
  // Halley's marker, in its colour, behind the Sun at about (454, 417).
  const QRgb halleyColour = Rgb(OrbitColor(kHalley));
  bool found = false;
  for (int y = 413; y <= 421 && !found; ++y) {
    for (int x = 450; x <= 458 && !found; ++x) found = truePositions.pixel(x, y) == halleyColour;
  }
  EXPECT_TRUE(found);

  const std::optional<Place> halley = S().PlaceOf(kHalley);
  ASSERT_TRUE(halley.has_value());
  EXPECT_FALSE(halley->approximate);
  EXPECT_EQ(truePositions.pixel(halley->pixel.x, halley->pixel.y), halleyColour);
  EXPECT_FALSE(S().PlaceOf(36).has_value());
  EXPECT_FALSE(S().PlaceOf(-1).has_value());

  // The animation keeps the true orbits; unticking brings back the old picture.
  form.Panel().StepField()->setText("0");
  form.AnimationStep();
  EXPECT_EQ(S().Frame(), truePositions);
  truePositionsBox->click();
  EXPECT_EQ(S().Choice(), ModelChoice::BuiltIn);
  EXPECT_EQ(S().Frame(), builtIn);
  EXPECT_TRUE(errors.isEmpty());
}

// A jump of a thousand years in true mode: the window draws at once with
// provisional places and says it is still provisional, then draws the exact
// places when the background integration has reached the date.
TEST_F(WindowTest, TrueModeJumpDrawsAtOnceThenTheTruePositions) {
  form.Panel().Objects()->SetChecked(kHalley, true);
  SetDate("1", "1", "2000");
  form.SetTruePositions(true);
  ASSERT_TRUE(WaitForTruePositions(form));

  SetDate("1", "1", "1000");
  form.RedrawAll();
  // Returned before the integration back to 1600 (a few seconds of work):
  // Halley and Encke stand in provisionally, the note is in the corner.
  EXPECT_TRUE(S().Provisional());
  // The place as drawn: asked again now, the background thread may already
  // have finished.
  std::optional<Place> early;
  for (const DrawnMarker& m : S().DrawnMarkers()) {
    if (m.index == kHalley) early = m.place;
  }
  ASSERT_TRUE(early.has_value());
  EXPECT_TRUE(early->provisional);
  EXPECT_TRUE(early->approximate);
  const QImage note = S().Frame().copy(0, 0, 120, 30);
  bool white = false;
  for (int y = 0; y < note.height() && !white; ++y) {
    for (int x = 0; x < note.width() && !white; ++x) white = note.pixel(x, y) == qRgb(255, 255, 255);
  }
  EXPECT_TRUE(white) << "no computing note";

  // Told by the model, not polled: only the window's events run meanwhile.
  ASSERT_TRUE(WaitForTruePositions(form));
  // The exact places, as `render` and `positions` compute them.
  const auto waiting =
      MakePositionModel(ModelChoice::True, std::make_shared<BodySet>(S().Bodies()));
  const PlacementFrame frame = {S().DisplayedDay(), S().Scale(), S().SunPixel()};
  for (const DrawnMarker& m : S().DrawnMarkers()) {
    SCOPED_TRACE(m.index);
    EXPECT_FALSE(m.place.provisional);
    const Place exact = waiting->PlaceOf(static_cast<std::size_t>(m.index), frame);
    EXPECT_NEAR(m.place.xAu, exact.xAu, 1e-7);
    EXPECT_NEAR(m.place.yAu, exact.yAu, 1e-7);
    EXPECT_EQ(m.place.approximate, exact.approximate);
  }
  EXPECT_TRUE(errors.isEmpty());
}

// The built-in theory never waits for anything: no note, no redraws.
TEST_F(WindowTest, BuiltInModelNeverComputesInTheBackground) {
  form.Panel().Objects()->SetChecked(kHalley, true);
  SetDate("1", "1", "1000");
  form.RedrawAll();
  EXPECT_FALSE(S().Provisional());
  for (const DrawnMarker& m : S().DrawnMarkers()) EXPECT_FALSE(m.place.provisional);
}

TEST_F(WindowTest, EscapeClosesTheWindowEvenFromAnEditField) {
  QApplication::setActiveWindow(&form);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  form.Panel().DayField()->setFocus();
  QTest::keyClick(form.Panel().DayField(), Qt::Key_Escape);
  EXPECT_FALSE(form.isVisible());
  EXPECT_FALSE(S().HasLayers());
}

TEST_F(WindowTest, EnterElsewhereThanInADateFieldDoesNothing) {
  QApplication::setActiveWindow(&form);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  form.Panel().AnimationButton()->setFocus();
  QTest::keyClick(form.Panel().AnimationButton(), Qt::Key_Return);
  QTest::keyClick(form.Panel().DayField(), Qt::Key_Enter);
  EXPECT_FALSE(form.AnimationRunning());
  EXPECT_TRUE(form.isVisible());
}

// Saving from the window, its file dialog replaced by a fixed answer.
struct SaveTest : WindowTest {
  QTemporaryDir dir;
  QString answer;  // the file name the "dialog" gives; empty: cancelled
  int asked = 0;

  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(dir.isValid());
    form.SetSaveNameChooser([this] {
      ++asked;
      return answer;
    });
    SetDate("9", "2", "2017");
    form.Panel().Objects()->SetChecked(kHalley, true);
    form.RedrawAll();
  }
  QStringList Entries() const {
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }
};

TEST_F(SaveTest, TheButtonSitsBesideTheAboutButton) {
  const QPushButton* save = form.Panel().SaveButton();
  EXPECT_EQ(save->geometry(), QRect(104, 720, 97, 25));
  EXPECT_EQ(save->text(), QStringLiteral("Сохранить…"));
  EXPECT_TRUE(save->isVisible());
}

TEST_F(SaveTest, TheButtonSavesTheDrawingAreaAsShown) {
  answer = dir.filePath("shown.png");
  form.Panel().ZoomInButton()->click();  // what is shown, not the default view
  form.Panel().SaveButton()->click();
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(errors.isEmpty()) << errors.join(' ').toStdString();
  EXPECT_EQ(QImage(answer, "PNG").convertToFormat(QImage::Format_RGB32), S().Frame());
}

TEST_F(SaveTest, CtrlSSavesAnSvgOfTheSameDrawing) {
  answer = dir.filePath("shown.svg");
  QApplication::setActiveWindow(&form);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(errors.isEmpty()) << errors.join(' ').toStdString();
  QSvgRenderer svg(answer);
  EXPECT_TRUE(svg.isValid());
  EXPECT_EQ(svg.defaultSize(), QSize(872, 778));
}

TEST_F(SaveTest, FailuresAreReportedAndLeaveNoFile) {
  struct Case {
    const char* name;
    const char* message;
  };
  const Case cases[] = {
      {"shown.jpg", "только в файл с расширением .png, .svg"},
      {"missing/shown.png", "Не удалось сохранить"},
      {"taken.svg", "Не удалось сохранить"},  // a folder of that name
  };
  ASSERT_TRUE(QDir(dir.path()).mkdir("taken.svg"));
  for (const Case& c : cases) {
    errors.clear();
    answer = dir.filePath(c.name);
    form.SavePictureAs();
    ASSERT_EQ(errors.size(), 1) << c.name;
    EXPECT_TRUE(errors[0].contains(QString::fromUtf8(c.message))) << errors[0].toStdString();
    EXPECT_TRUE(errors[0].contains(QDir::toNativeSeparators(answer))) << errors[0].toStdString();
  }
  EXPECT_EQ(Entries(), QStringList{"taken.svg"});

  errors.clear();
  answer.clear();  // the user cancels
  form.SavePictureAs();
  EXPECT_TRUE(errors.isEmpty());
  EXPECT_EQ(Entries(), QStringList{"taken.svg"});
}

}  // namespace
