#include "view/event_text.h"

#include <cmath>

#include "model/day_events.h"
#include "view/facts_text.h"

QString EventText::KindName(EventKind kind) {
  switch (kind) {
    case EventKind::Perihelion:
      return tr("перигелий");
    case EventKind::Aphelion:
      return tr("афелий");
    case EventKind::Opposition:
      return tr("противостояние");
    case EventKind::Conjunction:
      return tr("соединение с Солнцем");
    case EventKind::InferiorConjunction:
      return tr("нижнее соединение");
    case EventKind::SuperiorConjunction:
      return tr("верхнее соединение");
    case EventKind::ElongationEast:
      return tr("наибольшая восточная элонгация");
    case EventKind::ElongationWest:
      return tr("наибольшая западная элонгация");
    case EventKind::Approach:
      return tr("сближение с Землёй");
  }
  return {};
}

QString EventText::Day(double jdTt) { return FactsText::DayMonthYear(UniversalDayOf(jdTt)); }

QString EventText::Distance(double au) {
  QString number = std::isfinite(au) ? QString::number(au, 'f', 2) : QStringLiteral("—");
  // Russian writes a decimal comma; each translation names its own mark.
  number.replace(QLatin1Char('.'), tr(",", "decimal mark"));
  return tr("%1 а.е.").arg(number);
}

QString EventText::Line(const BodyEvent& event) {
  QString line =
      tr("%1 %2, %3").arg(KindName(event.kind), Day(event.jd), Distance(event.distanceAu));
  if (event.approximate) line += tr(" (приблизительно)");
  return line;
}
