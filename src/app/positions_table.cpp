#include "app/positions_table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

constexpr std::string_view kColumns[] = {"index", "name", "class", "jd",  "longitude_deg",
                                         "x_au",  "y_au", "x_px",  "y_px"};
constexpr std::size_t kDateColumnBefore = 3;  // a range's date goes before "jd"
constexpr std::string_view kTrueColumns[] = {"r_au", "latitude_deg", "accuracy"};
constexpr std::string_view kTrueModel =
    "true positions (ERFA for the planets, Meeus' series for Pluto; the other small bodies "
    "perturbed by the planets, integrated from JPL osculating elements over 1600-2500 with "
    "the comets' published non-gravitational forces, two-body motion outside; mean ecliptic "
    "and equinox of J2000)";

std::string JsonNumber(double value) {
  return std::isfinite(value) ? ShortestNumber(value) : "null";
}

std::string_view Accuracy(const PositionRow& row) {
  return row.approximate ? "approximate" : "in-range";
}

}  // namespace

double NormalisedDegrees(double degrees) {
  double angle = std::fmod(degrees, 360.0);  // exact, with the sign of degrees
  if (angle < 0) angle += 360.0;
  // A tiny negative angle rounds to 360 when added.
  return angle >= 360.0 ? 0.0 : angle;
}

std::string_view ClassName(ObjectClass c) {
  switch (c) {
    case ObjectClass::Planet:
      return "planet";
    case ObjectClass::Dwarf:
      return "dwarf";
    case ObjectClass::Comet:
      return "comet";
    case ObjectClass::Asteroid:
      return "asteroid";
  }
  return "planet";
}

std::vector<PositionRow> PositionRows(const CatalogueSnapshot& catalogue,
                                      std::span<const int> objects, const PlacementFrame& frame) {
  std::vector<PositionRow> rows;
  const std::size_t n = std::min(catalogue.names.size(), catalogue.orbits.size());
  for (const int index : objects) {
    if (index < 0 || static_cast<std::size_t>(index) >= n) continue;
    const auto b = static_cast<std::size_t>(index);
    const std::string& name = catalogue.names[b];
    const Place place = PlaceObject(IdentifyBody(name), catalogue.orbits[b], frame);
    rows.push_back({index, name, ClassOf(name), frame.jd, NormalisedDegrees(place.longitude),
                    place.xAu, place.yAu, place.pixel.x, place.pixel.y});
  }
  return rows;
}

std::vector<TrueBody> TrueBodiesOf(const CatalogueSnapshot& catalogue) {
  std::vector<TrueBody> bodies;
  const std::size_t n = std::min(catalogue.names.size(), catalogue.orbits.size());
  for (std::size_t b = 0; b < n; ++b) {
    const std::string& name = catalogue.names[b];
    bodies.push_back(TrueBodyFor(IdentifyBody(name), name, catalogue.orbits[b]));
  }
  return bodies;
}

std::vector<PositionRow> TruePositionRows(const CatalogueSnapshot& catalogue,
                                          std::span<const TrueBody> trueBodies,
                                          std::span<const int> objects,
                                          const PlacementFrame& frame) {
  std::vector<PositionRow> rows;
  const std::size_t n = std::min(catalogue.names.size(), trueBodies.size());
  for (const int index : objects) {
    if (index < 0 || static_cast<std::size_t>(index) >= n) continue;
    const auto b = static_cast<std::size_t>(index);
    const std::string& name = catalogue.names[b];
    const TruePlace place = PlaceTrue(trueBodies[b], frame);
    const HelioPosition& p = place.position;
    rows.push_back({index, name, ClassOf(name), frame.jd, NormalisedDegrees(p.longitudeDeg), p.xAu,
                    p.yAu, place.pixel.x, place.pixel.y, p.rAu, p.latitudeDeg, p.approximate});
  }
  return rows;
}

void PositionsWriter::Begin() {
  if (format_ == TableFormat::Json) {
    out_ << "[";
    return;
  }
  if (precise_) out_ << "# model: " << kTrueModel << '\n';
  const char separator = FieldSeparator(format_);
  for (std::size_t i = 0; i < std::size(kColumns); ++i) {
    if (i > 0) out_ << separator;
    if (range_ && i == kDateColumnBefore) out_ << "date" << separator;
    out_ << kColumns[i];
  }
  if (precise_) {
    for (const std::string_view column : kTrueColumns) out_ << separator << column;
  }
  out_ << '\n';
}

void PositionsWriter::Block(const CalendarDate& date, double jd,
                            std::span<const PositionRow> rows) {
  const std::string isoDate = FormatDate(date);
  if (format_ == TableFormat::Json) {
    out_ << (firstBlock_ ? "\n" : ",\n") << "  {\"date\": " << JsonString(isoDate)
         << ", \"jd\": " << JsonNumber(jd);
    if (precise_) out_ << ", \"model\": " << JsonString(kTrueModel);
    out_ << ", \"objects\": [";
    for (std::size_t i = 0; i < rows.size(); ++i) {
      out_ << (i == 0 ? "\n" : ",\n");
      Row(isoDate, rows[i]);
    }
    out_ << (rows.empty() ? "]}" : "\n  ]}");
  } else {
    for (const PositionRow& row : rows) Row(isoDate, row);
  }
  firstBlock_ = false;
}

void PositionsWriter::Row(const std::string& date, const PositionRow& r) {
  if (format_ == TableFormat::Json) {
    out_ << "    {\"index\": " << r.index << ", \"name\": " << JsonString(r.name)
         << ", \"class\": " << JsonString(ClassName(r.objectClass));
    if (range_) out_ << ", \"date\": " << JsonString(date);
    out_ << ", \"jd\": " << JsonNumber(r.jd)
         << ", \"longitude_deg\": " << JsonNumber(r.longitudeDeg)
         << ", \"x_au\": " << JsonNumber(r.xAu) << ", \"y_au\": " << JsonNumber(r.yAu)
         << ", \"x_px\": " << r.xPx << ", \"y_px\": " << r.yPx;
    if (precise_) {
      out_ << ", \"r_au\": " << JsonNumber(r.rAu)
           << ", \"latitude_deg\": " << JsonNumber(r.latitudeDeg)
           << ", \"accuracy\": " << JsonString(Accuracy(r));
    }
    out_ << "}";
    return;
  }
  const char sep = FieldSeparator(format_);
  out_ << r.index << sep << TextField(r.name, format_) << sep << ClassName(r.objectClass) << sep;
  if (range_) out_ << date << sep;
  out_ << ShortestNumber(r.jd) << sep << ShortestNumber(r.longitudeDeg) << sep
       << ShortestNumber(r.xAu) << sep << ShortestNumber(r.yAu) << sep << r.xPx << sep << r.yPx;
  if (precise_) {
    out_ << sep << ShortestNumber(r.rAu) << sep << ShortestNumber(r.latitudeDeg) << sep
         << Accuracy(r);
  }
  out_ << '\n';
}

void PositionsWriter::End() {
  if (format_ == TableFormat::Json) out_ << (firstBlock_ ? "]\n" : "\n]\n");
}

bool WritePositions(const PositionsJob& job, const CatalogueSnapshot& catalogue,
                    std::ostream& out) {
  PositionsWriter writer(out, job.format, job.dates.from != job.dates.to, job.precise);
  const std::vector<TrueBody> trueBodies =
      job.precise ? TrueBodiesOf(catalogue) : std::vector<TrueBody>{};
  writer.Begin();
  for (CalendarDate date = job.dates.from; out && job.dates.Contains(date);
       date = StepDate(date, job.dates.step)) {
    const double jd = JulianDayOf(date);
    const Point centre = {job.size.width / 2, job.size.height / 2};
    SunOffset offset =
        CentreOffset(job.centre, catalogue.names, catalogue.orbits, jd, job.scale, centre);
    if (job.precise && job.centre.on == ViewCentre::On::Object &&
        static_cast<std::size_t>(job.centre.object) < trueBodies.size()) {
      // True places move with the Sun pixel for pixel: one move centres them.
      const Point at = PlaceTrue(trueBodies[static_cast<std::size_t>(job.centre.object)],
                                 {jd, job.scale, centre})
                           .pixel;
      offset = {static_cast<double>(centre.x) - at.x, static_cast<double>(centre.y) - at.y};
    }
    const PlacementFrame frame = {jd, job.scale, SunPixel(centre, offset)};
    writer.Block(date, frame.jd,
                 job.precise ? TruePositionRows(catalogue, trueBodies, job.objects, frame)
                             : PositionRows(catalogue, job.objects, frame));
  }
  if (!out) return false;
  writer.End();
  out.flush();
  return static_cast<bool>(out);
}
