#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <optional>

#include "astro/calendar.h"

class ControlPanel;

// The panel's day, month and year fields as one date. Every reader of the
// date goes through here, so that a date with several bad fields always
// names the same one.
class DateFields {
  Q_DECLARE_TR_FUNCTIONS(MainWindow)

 public:
  using Reporter = std::function<void(const QString& text)>;
  // `report` is told of a field that holds no integer.
  DateFields(ControlPanel& panel, Reporter report);

  // The date as typed (not normalised: day 0 or month 13 stay so); none
  // after reporting the first field, in the order day, month, year, that
  // holds no integer.
  std::optional<CalendarDate> Read() const;
  void Show(const CalendarDate& date) const;
  // Whether the keyboard is in one of the three fields.
  bool HaveFocus() const;

 private:
  ControlPanel& panel_;
  Reporter report_;
};
