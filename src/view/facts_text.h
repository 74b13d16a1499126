#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <optional>

#include "astro/calendar.h"
#include "drawing/object_facts.h"
#include "model/body_kind.h"

// The facts about an object as the window words them.
class FactsText {
  Q_DECLARE_TR_FUNCTIONS(FactsText)

 public:
  // Name, what it is, the date, the heliocentric longitude and the distances
  // from the Sun and from the Earth, one fact per line; for a body placed
  // from osculating elements, their epoch and its distance from the date.
  static QStringList Lines(const QString& name, const ObjectFacts& facts);
  // "элементы на 2024-10-17, 76 лет назад": the epoch (ISO) and how far the
  // picture's date is from it.
  static QString ElementsAge(double epochJd, double julianDay);
  static QString ClassCaption(BodyKind kind);
  // "09.02.2017": day, month, year of the picture's Julian Day.
  static QString Date(double julianDay);
  // The same for a calendar date.
  static QString DayMonthYear(const CalendarDate& date);
  // Where the body is in the Earth's sky (true positions): "Прямое
  // восхождение: 2ч 31м 49с", "Склонение: +89° 15′ 51″", and its magnitude
  // when its law is known ("Звёздная величина: -2.9"); nothing is said of an
  // unknown one.
  static QStringList SkyLines(double raDeg, double decDeg, std::optional<double> magnitude);
  // "2ч 31м 49с" and "+89° 15′ 51″" (minus sign U+2212).
  static QString RightAscension(double raDeg);
  static QString Declination(double decDeg);
};
