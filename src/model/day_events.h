#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "astro/calendar.h"
#include "model/event_search.h"

// A body's events by calendar days (UT), as the window steps through them:
// the date fields hold days, so "the next event" is the first one on a
// later day than the one shown, and an event on the shown day is not
// stepped to again.

// The UT calendar day an event (TT Julian Day) falls on.
CalendarDate UniversalDayOf(double jdTt);

// The body's first event on a day after `day` (forward) or its last on a
// day before it, of any kind, within `horizonDays`; none if there is none.
// `model` should give exact places (the true positions, waiting for them).
// None for a day outside kEarliestEventYear..kLatestEventYear.
std::optional<BodyEvent> EventBeyondDay(const PositionModel& model, std::size_t body,
                                        const CalendarDate& day, bool forward,
                                        double horizonDays = 200 * 365.25);

// The body's events of every kind from 0h UT of 1 January of `year` to 0h
// UT of the next 1 January, in time order; none outside the years below.
std::vector<BodyEvent> EventsOfYear(const PositionModel& model, std::size_t body,
                                    std::int32_t year);

// The years whose events the window looks for: far beyond them the
// theories' places mean little and the numbers lose their minutes.
inline constexpr std::int32_t kEarliestEventYear = -9999;
inline constexpr std::int32_t kLatestEventYear = 9999;
