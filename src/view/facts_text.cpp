#include "view/facts_text.h"

#include <algorithm>
#include <cmath>

#include "astro/date_of_julian_day.h"
#include "view/sexagesimal.h"

namespace {

// Degrees to hundredths, AU to thousandths, with a point whatever the
// locale, as everywhere else in the program.
QString Number(double value, int decimals) {
  return std::isfinite(value) ? QString::number(value, 'f', decimals) : QStringLiteral("—");
}

// Which of the three Russian forms goes with n: 1 год, 2 года, 5 лет.
int RussianForm(long long n) {
  const long long units = n % 10, tens = n % 100;
  if (units == 1 && tens != 11) return 0;
  if (units >= 2 && units <= 4 && (tens < 12 || tens > 14)) return 1;
  return 2;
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

QString FactsText::Date(double julianDay) { return DayMonthYear(DateOfJulianDay(julianDay)); }

QString FactsText::DayMonthYear(const CalendarDate& date) {
  return QStringLiteral("%1.%2.%3")
      .arg(date.day, 2, 10, QLatin1Char('0'))
      .arg(date.month, 2, 10, QLatin1Char('0'))
      .arg(date.year);
}

QString FactsText::ElementsAge(double epochJd, double julianDay) {
  // The calendar day whose 0h the epoch follows (a Julian Day of a date is
  // 23:00 of the day before).
  const CalendarDate epoch = DateOfJulianDay(std::floor(epochJd - 0.5) + 0.5 - 1.0 / 24);
  const QString day = QStringLiteral("%1-%2-%3")
                          .arg(epoch.year, 4, 10, QLatin1Char('0'))
                          .arg(epoch.month, 2, 10, QLatin1Char('0'))
                          .arg(epoch.day, 2, 10, QLatin1Char('0'));
  const double days = julianDay - epochJd;
  const bool ago = days >= 0;
  const double years = std::fabs(days) / 365.25;
  QString distance;
  // Each Russian form is its own text, so that a translation gives its own
  // plural forms for each.
  if (years >= 1) {
    const auto n = static_cast<int>(std::min(years, 2e9));
    switch (RussianForm(n)) {
      case 0: distance = ago ? tr("%n год назад", nullptr, n) : tr("через %n год", nullptr, n); break;
      case 1: distance = ago ? tr("%n года назад", nullptr, n) : tr("через %n года", nullptr, n); break;
      default: distance = ago ? tr("%n лет назад", nullptr, n) : tr("через %n лет", nullptr, n); break;
    }
  } else {
    const auto n = static_cast<int>(std::fabs(days));
    switch (RussianForm(n)) {
      case 0: distance = ago ? tr("%n день назад", nullptr, n) : tr("через %n день", nullptr, n); break;
      case 1: distance = ago ? tr("%n дня назад", nullptr, n) : tr("через %n дня", nullptr, n); break;
      default: distance = ago ? tr("%n дней назад", nullptr, n) : tr("через %n дней", nullptr, n); break;
    }
  }
  return tr("элементы на %1, %2").arg(day, distance);
}

QStringList FactsText::Lines(const QString& name, const ObjectFacts& facts) {
  QStringList lines = {name,
          ClassCaption(facts.kind),
          tr("Дата: %1").arg(Date(facts.jd)),
          tr("Гелиоцентрическая долгота: %1°").arg(Number(facts.longitudeDeg, 2)),
          tr("От Солнца: %1 а. е.").arg(Number(facts.sunDistanceAu, 3)),
          tr("От Земли: %1 а. е.").arg(Number(facts.earthDistanceAu, 3))};
  if (facts.epochJd > 0 && std::isfinite(facts.epochJd)) lines.append(ElementsAge(facts.epochJd, facts.jd));
  return lines;
}

QString FactsText::RightAscension(double raDeg) {
  if (!std::isfinite(raDeg)) return QStringLiteral("—");
  const Sexagesimal ra = HoursOfRightAscension(raDeg);
  return tr("%1ч %2м %3с")
      .arg(ra.units)
      .arg(ra.minutes, 2, 10, QLatin1Char('0'))
      .arg(ra.seconds, 2, 10, QLatin1Char('0'));
}

QString FactsText::Declination(double decDeg) {
  if (!std::isfinite(decDeg)) return QStringLiteral("—");
  const Sexagesimal dec = ToSexagesimal(decDeg);
  return QStringLiteral("%1%2° %3′ %4″")
      .arg(dec.negative ? QChar(0x2212) : QLatin1Char('+'))
      .arg(dec.units)
      .arg(dec.minutes, 2, 10, QLatin1Char('0'))
      .arg(dec.seconds, 2, 10, QLatin1Char('0'));
}

QStringList FactsText::SkyLines(double raDeg, double decDeg, std::optional<double> magnitude) {
  QStringList lines = {tr("Прямое восхождение: %1").arg(RightAscension(raDeg)),
                       tr("Склонение: %1").arg(Declination(decDeg))};
  if (magnitude && std::isfinite(*magnitude)) {
    lines << tr("Звёздная величина: %1").arg(Number(*magnitude, 1));
  }
  return lines;
}
