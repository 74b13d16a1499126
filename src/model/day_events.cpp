#include "model/day_events.h"

#include <cmath>

#include "astro/date_of_julian_day.h"
#include "astro/delta_t.h"
#include "astro/julian_day.h"

namespace {

// 0h UT of the date, as the TT Julian Day the true positions run on.
double MidnightTt(const CalendarDate& day) {
  return TerrestrialOfUniversal(JulianDayAtMidnight(day.year, day.month, day.day));
}

}  // namespace

CalendarDate UniversalDayOf(double jdTt) {
  // The day whose 0h precedes the instant (a date's JulianDay is 23:00 of
  // the day before, hence the hour back).
  return DateOfJulianDay(std::floor(UniversalOfTerrestrial(jdTt) - 0.5) + 0.5 - 1.0 / 24);
}

std::optional<BodyEvent> EventBeyondDay(const PositionModel& model, std::size_t body,
                                        const CalendarDate& day, bool forward, double horizonDays) {
  if (day.year < kEarliestEventYear || day.year > kLatestEventYear) return std::nullopt;
  // NextEvent passes over what lies within a minute of where it starts:
  // start two minutes inside the shown day, and look again from an event
  // that still falls on it.
  constexpr double kInside = 2.0 / 1440;
  double from = forward ? MidnightTt(StepDate(day, 1)) - kInside : MidnightTt(day) + kInside;
  const double limit = forward ? from + horizonDays : from - horizonDays;
  for (int round = 0; round < 4; ++round) {
    const double reach = std::fabs(limit - from);
    const std::optional<BodyEvent> event =
        NextEvent(model, body, from, forward, kAllEventFamilies, reach);
    if (!event) return std::nullopt;
    const CalendarDate on = UniversalDayOf(event->jd);
    if (forward ? on > day : on < day) return event;
    from = event->jd;
  }
  return std::nullopt;
}

std::vector<BodyEvent> EventsOfYear(const PositionModel& model, std::size_t body,
                                    std::int32_t year) {
  if (year < kEarliestEventYear || year > kLatestEventYear) return {};
  EventSearch search;
  search.firstJd = MidnightTt({year, 1, 1});
  // The last instant of 31 December: an event at 0h of 1 January is the
  // next year's.
  search.lastJd = std::nextafter(MidnightTt({year + 1, 1, 1}), -INFINITY);
  search.bodies = {body};
  return FindEvents(model, search);
}
