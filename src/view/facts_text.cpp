#include "view/facts_text.h"

#include <cmath>

#include "astro/date_of_julian_day.h"

namespace {

// Degrees to hundredths, AU to thousandths, with a point whatever the
// locale, as everywhere else in the program.
QString Number(double value, int decimals) {
  return std::isfinite(value) ? QString::number(value, 'f', decimals) : QStringLiteral("—");
}

}  // namespace

QString FactsText::ClassCaption(BodyKind kind) {
  switch (kind) {
    case BodyKind::Planet:
      return tr("планета");
    case BodyKind::DwarfPlanet:
      return tr("карликовая планета");
    case BodyKind::Comet:
      return tr("комета");
    case BodyKind::Asteroid:
      return tr("астероид");
  }
  return {};
}

QString FactsText::Date(double julianDay) {
  const CalendarDate date = DateOfJulianDay(julianDay);
  return QStringLiteral("%1.%2.%3")
      .arg(date.day, 2, 10, QLatin1Char('0'))
      .arg(date.month, 2, 10, QLatin1Char('0'))
      .arg(date.year);
}

QStringList FactsText::Lines(const QString& name, const ObjectFacts& facts) {
  return {name,
          ClassCaption(facts.kind),
          tr("Дата: %1").arg(Date(facts.jd)),
          tr("Гелиоцентрическая долгота: %1°").arg(Number(facts.longitudeDeg, 2)),
          tr("От Солнца: %1 а. е.").arg(Number(facts.sunDistanceAu, 3)),
          tr("От Земли: %1 а. е.").arg(Number(facts.earthDistanceAu, 3))};
}
