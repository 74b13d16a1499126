#include "app/events_table.h"

#include <cmath>
#include <string_view>

#include "astro/delta_t.h"
#include "astro/julian_day.h"
#include "catalogue/orbit_fields.h"
#include "threads/thread_count.h"

namespace {

constexpr std::string_view kColumns[] = {"jd",    "date",        "kind",    "name",
                                         "other", "distance_au", "accuracy"};
// What the apsides are measured from.
constexpr std::string_view kSunName = "Солнце";

struct EventRow {
  double jd;
  std::string date;
  std::string_view kind;
  std::string_view name;
  std::string_view other;
  double distanceAu;
  std::string_view accuracy;
};

void WriteRow(std::ostream& out, TableFormat format, const EventRow& r, bool first) {
  if (format == TableFormat::Json) {
    out << (first ? "\n" : ",\n") << "  {\"jd\": " << ShortestNumber(r.jd)
        << ", \"date\": " << JsonString(r.date) << ", \"kind\": " << JsonString(r.kind)
        << ", \"name\": " << JsonString(r.name) << ", \"other\": " << JsonString(r.other)
        << ", \"distance_au\": " << ShortestNumber(r.distanceAu)
        << ", \"accuracy\": " << JsonString(r.accuracy) << "}";
    return;
  }
  const char sep = FieldSeparator(format);
  out << ShortestNumber(r.jd) << sep << r.date << sep << r.kind << sep << TextField(r.name, format)
      << sep << TextField(r.other, format) << sep << ShortestNumber(r.distanceAu) << sep
      << r.accuracy << '\n';
}

}  // namespace

Result<EventFamilies> ParseEventFamilies(const std::string& list) {
  EventFamilies families = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = list.find(',', start);
    const std::string_view word = TrimBlanks(std::string_view(list).substr(
        start, comma == std::string::npos ? std::string::npos : comma - start));
    bool known = false;
    for (std::size_t f = 0; f < kEventFamilies; ++f) {
      if (word == EventFamilyName(static_cast<EventFamily>(f))) {
        families |= FamilyBit(static_cast<EventFamily>(f));
        known = true;
      }
    }
    if (!known) {
      std::string names;
      for (std::size_t f = 0; f < kEventFamilies; ++f) {
        names += (f == 0 ? "" : ", ") + std::string(EventFamilyName(static_cast<EventFamily>(f)));
      }
      return Result<EventFamilies>::Fail("'" + std::string(word) + "' is not one of " + names);
    }
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return Result<EventFamilies>::Ok(families);
}

Status WriteEvents(const EventsJob& job, const CatalogueSnapshot& catalogue,
                   const RequestedBodies& requested, std::ostream& out) {
  // The set: the catalogue, the named bodies of the files (and the other
  // body of an approach), then with --objects all every body of the files.
  std::vector<LoadedBody> extra = requested.chosen.bodies;
  extra.insert(extra.end(), requested.every.begin(), requested.every.end());
  const Result<std::shared_ptr<const BodySet>> bodies = CatalogueWith(catalogue, extra);
  if (!bodies) return Status::Fail(bodies.Error());
  const std::size_t first = catalogue.names.size();

  EventSearch search;
  search.firstJd = TerrestrialOfUniversal(JulianDayAtMidnight(job.from.year, job.from.month, job.from.day));
  search.lastJd = TerrestrialOfUniversal(JulianDayAtMidnight(job.to.year, job.to.month, job.to.day) + 1);
  search.families = job.families;
  for (const int index : job.objects) search.bodies.push_back(static_cast<std::size_t>(index));
  for (std::size_t k = 0; k < job.loaded.names.size(); ++k) search.bodies.push_back(first + k);
  const std::size_t named = requested.chosen.bodies.size();
  for (std::size_t k = 0; k < requested.every.size(); ++k) search.bodies.push_back(first + named + k);
  if (job.with) search.with = static_cast<std::size_t>(*job.with);
  if (!job.withLoaded.empty()) search.with = first + job.loaded.names.size();

  const std::shared_ptr<const PositionModel> model = MakePositionModel(ModelChoice::True, *bodies);
  // The bodies are searched side by side, one per core.
  WorkerPool pool(DefaultThreadCount() - 1);
  const std::vector<BodyEvent> events = FindEvents(*model, search, &pool);

  const char sep = FieldSeparator(job.format);
  if (job.format == TableFormat::Json) {
    out << "[";
  } else {
    for (std::size_t i = 0; i < std::size(kColumns); ++i) out << (i > 0 ? std::string(1, sep) : "") << kColumns[i];
    out << '\n';
  }
  bool firstRow = true;
  for (const BodyEvent& e : events) {
    if (!out) break;
    const EventRow row = {e.jd,
                          IsoMinute(UniversalOfTerrestrial(e.jd)),
                          EventKindName(e.kind),
                          (*bodies)->Name(e.body),
                          e.other == kTheSun ? kSunName : (*bodies)->Name(e.other),
                          e.distanceAu,
                          e.approximate ? "approximate" : "in-range"};
    WriteRow(out, job.format, row, firstRow);
    firstRow = false;
  }
  if (job.format == TableFormat::Json) out << (firstRow ? "]\n" : "\n]\n");
  out.flush();
  return Status::Ok();
}
