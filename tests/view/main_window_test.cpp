#include "view/main_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "astro/julian_day.h"
#include "view/object_list.h"
#include "view/paint_box.h"
#include "view/up_down.h"
#include "view/zoom.h"

namespace {

constexpr int kHalley = 16;
constexpr int kMars = 3;

QRgb Rgb(TColor c) { return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// A shown main window whose error boxes are collected instead of shown.
struct WindowTest : ::testing::Test {
  Tform1 form;
  QStringList errors;

  void SetUp() override {
    form.SetErrorSink([this](const QString& text) { errors << text; });
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QCoreApplication::processEvents();
  }

  void SetDate(const char* day, const char* month, const char* year) {
    form.E1->setText(day);
    form.E2->setText(month);
    form.E3->setText(year);
  }
  QStringList Fields() const { return {form.E1->text(), form.E2->text(), form.E3->text()}; }
  const Scene& S() const { return form.DisplayState(); }
  bool Ticked(int index) const {
    for (int j = 1; j <= S().FarrChecked[0]; ++j) {
      if (S().FarrChecked[j] == index) return true;
    }
    return false;
  }
};

TEST_F(WindowTest, StartsWithTodayAtSixtyPixelsPerAu) {
  const QDate today = QDate::currentDate();
  EXPECT_EQ(Fields(), (QStringList{QString::number(today.day()), QString::number(today.month()),
                                   QString::number(today.year())}));
  EXPECT_EQ(Scale, 60.0);
  EXPECT_EQ(S().FJuldat, JulianDay(today.year(), today.month(), today.day()));
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Солнечная система"));
  EXPECT_EQ(form.PB1->size(), QSize(872, 778));
  EXPECT_EQ(S().Fbx, 436);
  EXPECT_EQ(S().Fhx, 389);
  EXPECT_EQ(S().FarrChecked[0], 9);  // the planets and Encke
  EXPECT_TRUE(form.CheckBox1->isChecked());
  EXPECT_EQ(form.Button2->text(), QStringLiteral("Анимация"));
}

TEST_F(WindowTest, PictureHasBlackFieldYellowSunAndColouredOrbits) {
  SetDate("9", "2", "2017");
  form.NewOrbitals();
  const QImage frame = S().Frame().copy();
  EXPECT_EQ(frame.pixel(3, 3), Rgb(0x000000));
  EXPECT_EQ(frame.pixel(436, 389), Rgb(0x00FFFF));  // the Sun
  EXPECT_EQ(frame.pixel(423, 332), Rgb(0xFF0000));  // Earth's orbit at its first vertex
  EXPECT_EQ(frame.pixel(434, 350), Rgb(0x7FFFFF));  // Encke's marker
}

TEST_F(WindowTest, ClickingAListItemRedrawsWithIt) {
  QListWidgetItem* halley = form.CL1->item(kHalley);
  halley->setCheckState(Qt::Checked);
  EXPECT_FALSE(Ticked(kHalley));
  const QRect r = form.CL1->visualItemRect(halley);
  QTest::mouseClick(form.CL1->viewport(), Qt::LeftButton, {}, r.center());
  EXPECT_TRUE(Ticked(kHalley));
}

TEST_F(WindowTest, ZoomButtonsReachTheCapAndReturnToSixty) {
  for (int i = 0; i < 7; ++i) form.S1->click();
  EXPECT_EQ(Scale, 500.0);
  form.S1->click();
  EXPECT_EQ(Scale, 500.0);
  form.S3->click();
  EXPECT_EQ(Scale, 353.5533905932738);
  form.S2->click();
  EXPECT_EQ(Scale, 60.0);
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
    form.Edit1->setText(c.step);
    form.Timer1Timer();
    EXPECT_EQ(Fields(), c.after) << c.day << "." << c.month << "." << c.year << " + " << c.step;
    EXPECT_EQ(S().FJuldat, JulianDay(c.after[2].toInt(), c.after[1].toInt(), c.after[0].toInt()));
  }
  SetDate("1", "1", "2000");
  form.Edit1->setText("1461");
  form.Timer1Timer();
  EXPECT_EQ(S().FJuldat - JulianDay(2000, 1, 1), 1461.0);
  EXPECT_TRUE(errors.isEmpty());
}

TEST_F(WindowTest, SwitchButtonCaptions) {
  form.Button2->click();
  EXPECT_TRUE(form.AnimationRunning());
  EXPECT_EQ(form.Button2->text(), QStringLiteral("Стоп"));
  form.Button2->click();
  EXPECT_FALSE(form.AnimationRunning());
  EXPECT_EQ(form.Button2->text(),
            QString::fromUtf8(
                "M\u043E\u0434\u0435\u043B\u0438\u0440\u043E\u0432\u0430\u043D\u0438\u0435"));
  EXPECT_EQ(form.Button2->text().front(), QChar(u'M'));  // Latin M
}

TEST_F(WindowTest, TimerRunsTheAnimationEveryTwentyMilliseconds) {
  SetDate("1", "1", "2000");
  form.Edit1->setText("1");
  form.Button2->click();
  EXPECT_EQ(form.Timer1->interval(), 20);
  QTest::qWait(200);
  form.Button2->click();
  EXPECT_GE(form.StepsDelivered(), 3u);
  EXPECT_NE(Fields(), (QStringList{"1", "1", "2000"}));
}

TEST_F(WindowTest, ABadDayFieldShowsOneErrorAndChangesNothing) {
  SetDate("9", "2", "2017");
  form.NewOrbitals();
  const double jd = S().FJuldat;
  const QImage before = S().Frame().copy();
  form.CL1->item(kHalley)->setCheckState(Qt::Checked);
  form.E1->setText("x");
  form.Button1->click();
  QCoreApplication::processEvents();
  EXPECT_EQ(errors, QStringList{QStringLiteral("'x' ist kein gültiger Integerwert.")});
  EXPECT_EQ(S().FJuldat, jd);
  EXPECT_FALSE(Ticked(kHalley));
  EXPECT_EQ(S().Frame(), before);
}

TEST_F(WindowTest, EmptyFieldDuringTheAnimationGivesOneErrorAtATime) {
  SetDate("1", "", "2000");
  for (int i = 0; i < 5; ++i) form.Timer1Timer();
  QCoreApplication::processEvents();
  EXPECT_EQ(errors.size(), 1);
  EXPECT_EQ(errors.value(0), QStringLiteral("'' ist kein gültiger Integerwert."));
  EXPECT_EQ(Fields(), (QStringList{"1", "", "2000"}));
}

TEST_F(WindowTest, DateFieldsKeepTheirFullValue) {
  SetDate("1", "1", "-1");
  form.NewOrbitals();
  EXPECT_EQ(S().FJuldat, JulianDay(-1, 1, 1));
  SetDate("31", "2", "2002");
  form.NewOrbitals();
  EXPECT_EQ(S().FJuldat, JulianDay(2002, 3, 3));
}

TEST_F(WindowTest, StepFieldUsesTheLastValidStep) {
  form.Edit1->setText("7");
  EXPECT_EQ(form.Step(), 7);
  for (const char* bad : {"abc", "99999", "", "-1462"}) {
    form.Edit1->setText(bad);
    EXPECT_EQ(form.Step(), 7) << bad;
  }
  form.Edit1->setText("1461");
  form.UpDown1->UpButton()->click();
  EXPECT_EQ(form.Edit1->text(), QStringLiteral("1461"));
  form.UpDown1->DownButton()->click();
  EXPECT_EQ(form.Edit1->text(), QStringLiteral("1460"));
}

TEST_F(WindowTest, LaterActivationKeepsTheUsersDateAndZoom) {
  SetDate("9", "2", "2017");
  form.S1->click();
  form.FormActivate();
  EXPECT_EQ(Fields(), (QStringList{"9", "2", "2017"}));
  EXPECT_EQ(Scale, 84.8528137423857);
  form.S2->click();
}

TEST_F(WindowTest, ResizeKeepsTicksAndAnimation) {
  form.CL1->SetChecked(kMars, false);
  form.CL1->SetChecked(kHalley, true);
  form.NewOrbitals();
  form.Button2->click();
  form.resize(1300, 900);
  QCoreApplication::processEvents();
  EXPECT_EQ(form.PB1->size(), QSize(1300 - Tform1::kPanelWidth, 900));
  EXPECT_EQ(S().Fbx, (1300 - Tform1::kPanelWidth) / 2);
  EXPECT_EQ(S().Fhx, 450);
  EXPECT_EQ(S().Frame().size(), form.PB1->size());
  EXPECT_TRUE(form.AnimationRunning());
  EXPECT_TRUE(form.CL1->IsChecked(kHalley));
  EXPECT_FALSE(form.CL1->IsChecked(kMars));
  EXPECT_TRUE(Ticked(kHalley));
  form.Button2->click();
}

TEST_F(WindowTest, OwnFramesAreShownWithoutAnotherFullRedraw) {
  // With a bad date field a full redraw would report it; a step's own
  // frame must reach the screen without one.
  form.E1->setText("x");
  form.PB1Paint();
  QCoreApplication::processEvents();
  EXPECT_TRUE(errors.isEmpty());
  form.PB1->repaint();  // as the window system asks
  QCoreApplication::processEvents();
  EXPECT_EQ(errors.size(), 1);
}

TEST_F(WindowTest, EscapeClosesTheWindowEvenFromAnEditField) {
  QApplication::setActiveWindow(&form);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  form.E1->setFocus();
  QTest::keyClick(form.E1, Qt::Key_Escape);
  EXPECT_FALSE(form.isVisible());
  EXPECT_FALSE(S().HasLayers());
}

TEST_F(WindowTest, EnterDoesNothing) {
  QApplication::setActiveWindow(&form);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  form.Button2->setFocus();
  QTest::keyClick(form.Button2, Qt::Key_Return);
  QTest::keyClick(form.E1, Qt::Key_Enter);
  EXPECT_FALSE(form.AnimationRunning());
  EXPECT_TRUE(form.isVisible());
}

}  // namespace
