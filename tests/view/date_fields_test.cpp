#include "view/date_fields.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <functional>
#include <optional>
#include <utility>
#include <string>

#include "view/control_panel.h"
#include "view/main_window.h"
#include "view/shown_window_fixture.h"

namespace {

TEST(DateFieldsTest, ReadsTheDateAsTypedOrNamesTheFirstBadFieldInTheirOrder) {
  struct Case {
    const char* day;
    const char* month;
    const char* year;
    std::optional<CalendarDate> date;  // none: a report
    const char* report;
  };
  const Case cases[] = {
      {"18", "2", "2002", CalendarDate{2002, 2, 18}, nullptr},
      // Not normalised here: the day number of day 0 is the last of the month before.
      {"0", "13", "-4712", CalendarDate{-4712, 13, 0}, nullptr},
      {"x", "2", "y", std::nullopt, "'x' ist kein gültiger Integerwert."},
      {"1", "", "z", std::nullopt, "'' ist kein gültiger Integerwert."},
      {"1", "1", "99999999999", std::nullopt, "'99999999999' ist kein gültiger Integerwert."},
  };
  ControlPanel panel;
  QStringList reports;
  const DateFields fields(panel, [&reports](const QString& text) { reports << text; });
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.day) + "." + c.month + "." + c.year);
    reports.clear();
    panel.DayField()->setText(QString::fromUtf8(c.day));
    panel.MonthField()->setText(QString::fromUtf8(c.month));
    panel.YearField()->setText(QString::fromUtf8(c.year));
    EXPECT_EQ(fields.Read(), c.date);
    EXPECT_EQ(reports, c.report ? QStringList{QString::fromUtf8(c.report)} : QStringList{});
  }
}

using DateFieldsWindowTest = ShownWindowTest;

// Drawing, stepping the date and animating read the same fields: with more
// than one bad field, each names the same one.
TEST_F(DateFieldsWindowTest, EveryWayOfReadingTheDateNamesTheSameBadField) {
  const std::pair<const char*, std::function<void(MainWindow&)>> ways[] = {
      {"draw", [](MainWindow& w) { w.RedrawAll(); }},
      {"step back", [](MainWindow& w) { w.MoveDate(-1); }},
      {"step forward", [](MainWindow& w) { w.MoveDate(+1); }},
      {"animation step", [](MainWindow& w) { w.AnimationStep(); }},
  };
  for (const auto& [name, read] : ways) {
    SCOPED_TRACE(name);
    errors.clear();
    SetDate("x", "2", "y");
    read(form);
    QCoreApplication::processEvents();
    EXPECT_EQ(errors, QStringList{QStringLiteral("'x' ist kein gültiger Integerwert.")});
    EXPECT_EQ(Fields(), (QStringList{"x", "2", "y"}));
  }
}

}  // namespace
