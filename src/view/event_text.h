#pragma once

#include <QCoreApplication>
#include <QString>

#include "model/event_search.h"

// A body's events as the window words them.
class EventText {
  Q_DECLARE_TR_FUNCTIONS(EventText)

 public:
  // "перигелий", "противостояние", "наибольшая восточная элонгация", ...
  static QString KindName(EventKind kind);
  // "28.07.2061": the UT day of the event (a TT Julian Day).
  static QString Day(double jdTt);
  // "0,59 а.е.": a distance to hundredths, with the language's decimal mark.
  static QString Distance(double au);
  // "перигелий 28.07.2061, 0,59 а.е.", and a word when the places it rests
  // on are only approximate.
  static QString Line(const BodyEvent& event);
};
