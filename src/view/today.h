#pragma once

#include <QDate>

#include "astro/calendar.h"

// The system's date today, in the local time zone, as the calendar's date.
inline CalendarDate Today() {
  const QDate today = QDate::currentDate();
  return {today.year(), today.month(), today.day()};
}
