#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/catalogue_snapshot.h"
#include "app/loaded_request.h"
#include "app/requested_bodies.h"
#include "app/table_fields.h"
#include "astro/calendar.h"
#include "base/result.h"
#include "model/event_search.h"

// The events command: the selected bodies' events between two days, found
// from the true positions.
struct EventsJob {
  CalendarDate from;  // from 0h UT of this day
  CalendarDate to;    // to 24h UT of this one
  std::vector<int> objects;  // catalogue indices, in the order asked
  EventFamilies families = kAllEventFamilies;
  std::optional<int> with;  // the other body of an approach, a catalogue index
  std::string withLoaded;   // or a body of the orbit files, by name
  TableFormat format = TableFormat::Tsv;
  LoadedRequest loaded;
};

// The longest search one command makes.
inline constexpr int kMaxEventYears = 10000;

// "perihelion,approach" as families; the reason for a word it does not know.
Result<EventFamilies> ParseEventFamilies(const std::string& list);

// Writes one row per event (jd in TT, the date in UT to the minute, kind,
// name, other, distance_au, accuracy) as TSV or CSV with a header row, or
// as a JSON array. `requested` holds the bodies of the orbit files: the
// names of job.loaded, then job.withLoaded if given, and with
// job.loaded.all every body of the files.
Status WriteEvents(const EventsJob& job, const CatalogueSnapshot& catalogue,
                   const RequestedBodies& requested, std::ostream& out);
