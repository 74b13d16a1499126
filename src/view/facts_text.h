#pragma once

#include <QCoreApplication>
#include <QStringList>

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
};
