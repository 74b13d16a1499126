#include "app/positions_table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

#include "model/conic_place.h"
#include "astro/angles.h"
#include "astro/date_of_julian_day.h"
#include "model/true_model.h"

namespace {

constexpr std::string_view kColumns[] = {"index", "name", "class", "jd",  "longitude_deg",
                                         "x_au",  "y_au", "x_px",  "y_px"};
constexpr std::size_t kDateColumnBefore = 3;  // a range's date goes before "jd"
constexpr std::string_view kTrueColumns[] = {"r_au", "latitude_deg", "accuracy"};

std::string JsonNumber(double value) {
  return std::isfinite(value) ? ShortestNumber(value) : "null";
}

// A loaded body's index in the tables: its place among the files' bodies,
// after the catalogue's.
std::int32_t LoadedIndex(const LoadedBody& body, std::size_t catalogueSize) {
  return static_cast<std::int32_t>(std::min<std::uint64_t>(
      catalogueSize + body.ordinal, std::numeric_limits<std::int32_t>::max()));
}

std::string_view Accuracy(const PositionRow& row) {
  return row.approximate ? "approximate" : "in-range";
}

// The calendar day (TT) the elements osculate on, ISO; empty without elements.
std::string EpochText(const PositionRow& row) {
  if (!(row.epochJd > 0) || !std::isfinite(row.epochJd)) return {};
  // The day whose 0h the epoch follows, whatever the hour: a Julian Day
  // (julian_day.h) stands for 23:00 of the day before.
  return FormatDate(DateOfJulianDay(std::floor(row.epochJd - 0.5) + 0.5 - 1.0 / 24));
}

}  // namespace

namespace {

// The rows of every body of the files. In the true positions a few bodies
// (as many as the window lists one by one) are integrated under the
// planets' pull like the named ones; more stay two-body, as a population.
void WriteEveryLoaded(std::span<const LoadedBody> bodies, bool truePositions, std::size_t catalogueSize,
                      const PlacementFrame& frame, PositionsWriter& writer, std::ostream& out) {
  if (!truePositions || bodies.size() > kMostListed) {
    for (const LoadedBody& body : bodies) {
      if (!out) return;
      writer.AddRow(LoadedPositionRow(body, catalogueSize, frame, truePositions));
    }
    return;
  }
  auto set = std::make_shared<BodySet>();
  std::vector<int> rows;
  std::vector<std::size_t> of;  // the body of each row
  for (std::size_t k = 0; k < bodies.size(); ++k) {
    const Result<std::size_t> row = set->Add(LoadedBodyRow(bodies[k]));
    if (!row) break;
    rows.push_back(static_cast<int>(*row));
    of.push_back(k);
  }
  const auto model = MakePositionModel(ModelChoice::True, std::move(set));
  std::vector<PositionRow> placed = PositionRows(*model, rows, frame);
  for (std::size_t k = 0; k < placed.size() && out; ++k) {
    placed[k].index = LoadedIndex(bodies[of[k]], catalogueSize);
    writer.AddRow(placed[k]);
  }
}

}  // namespace

void PositionsWriter::Begin() {
  if (format_ == TableFormat::Json) {
    out_ << "[";
    return;
  }
  if (truePositions_) out_ << "# model: " << model_ << '\n';
  const char separator = FieldSeparator(format_);
  for (std::size_t i = 0; i < std::size(kColumns); ++i) {
    if (i > 0) out_ << separator;
    if (range_ && i == kDateColumnBefore) out_ << "date" << separator;
    out_ << kColumns[i];
  }
  if (placeColumns_) {
    for (const std::string_view column : kTrueColumns) out_ << separator << column;
  }
  if (truePositions_) out_ << separator << "epoch";
  out_ << '\n';
}

void PositionsWriter::Block(const CalendarDate& date, double jd,
                            std::span<const PositionRow> rows) {
  BeginBlock(date, jd);
  for (const PositionRow& row : rows) AddRow(row);
  EndBlock();
}

void PositionsWriter::BeginBlock(const CalendarDate& date, double jd) {
  blockDate_ = FormatDate(date);
  firstRow_ = true;
  if (format_ == TableFormat::Json) {
    out_ << (firstBlock_ ? "\n" : ",\n") << "  {\"date\": " << JsonString(blockDate_)
         << ", \"jd\": " << JsonNumber(jd);
    if (truePositions_) out_ << ", \"model\": " << JsonString(model_);
    out_ << ", \"objects\": [";
  }
}

void PositionsWriter::AddRow(const PositionRow& row) {
  if (format_ == TableFormat::Json) out_ << (firstRow_ ? "\n" : ",\n");
  firstRow_ = false;
  Row(blockDate_, row);
}

void PositionsWriter::EndBlock() {
  if (format_ == TableFormat::Json) out_ << (firstRow_ ? "]}" : "\n  ]}");
  firstBlock_ = false;
}

void PositionsWriter::Row(const std::string& date, const PositionRow& r) {
  if (format_ == TableFormat::Json) {
    out_ << "    {\"index\": " << r.index << ", \"name\": " << JsonString(r.name)
         << ", \"class\": " << JsonString(KindName(r.kind));
    if (range_) out_ << ", \"date\": " << JsonString(date);
    out_ << ", \"jd\": " << JsonNumber(r.jd)
         << ", \"longitude_deg\": " << JsonNumber(r.longitudeDeg)
         << ", \"x_au\": " << JsonNumber(r.xAu) << ", \"y_au\": " << JsonNumber(r.yAu)
         << ", \"x_px\": " << r.xPx << ", \"y_px\": " << r.yPx;
    if (placeColumns_) {
      out_ << ", \"r_au\": " << JsonNumber(r.rAu)
           << ", \"latitude_deg\": " << JsonNumber(r.latitudeDeg)
           << ", \"accuracy\": " << JsonString(Accuracy(r));
    }
    if (truePositions_) {
      const std::string epoch = EpochText(r);
      out_ << ", \"epoch\": " << (epoch.empty() ? std::string("null") : JsonString(epoch));
    }
    out_ << "}";
    return;
  }
  const char sep = FieldSeparator(format_);
  out_ << r.index << sep << TextField(r.name, format_) << sep << KindName(r.kind) << sep;
  if (range_) out_ << date << sep;
  out_ << ShortestNumber(r.jd) << sep << ShortestNumber(r.longitudeDeg) << sep
       << ShortestNumber(r.xAu) << sep << ShortestNumber(r.yAu) << sep << r.xPx << sep << r.yPx;
  if (placeColumns_) {
    out_ << sep << ShortestNumber(r.rAu) << sep << ShortestNumber(r.latitudeDeg) << sep
         << Accuracy(r);
  }
  if (truePositions_) out_ << sep << EpochText(r);
  out_ << '\n';
}

void PositionsWriter::End() {
  if (format_ == TableFormat::Json) out_ << (firstBlock_ ? "]\n" : "\n]\n");
}

PositionRow LoadedPositionRow(const LoadedBody& body, std::size_t catalogueSize, const PlacementFrame& frame,
                              bool truePositions) {
  // Placed as either model places a loaded body (model/conic_place.h),
  // without a set of millions of rows.
  const Place p = ConicPlace(body.orbit, frame);
  return {LoadedIndex(body, catalogueSize),
          body.name,
          LoadedKind(body),
          frame.jd,
          DegreesInOneTurn(p.longitude),
          p.xAu,
          p.yAu,
          p.pixel.x,
          p.pixel.y,
          p.rAu,
          p.latitudeDeg,
          truePositions && TwoBodyApproximate(LoadedKind(body), body.orbit, body.epochJd, frame.jd),
          body.epochJd};
}

Status WritePositions(const PositionsJob& job, const CatalogueSnapshot& catalogue, std::ostream& out,
                      std::span<const LoadedBody> chosen, const LoadedBody* centreBody,
                      const std::vector<LoadedBody>* every, std::vector<LoadedFileReport>* reports) {
  const bool loaded = job.loaded.Any();
  const bool range = job.dates.from != job.dates.to;
  std::vector<LoadedBody> kept;  // the files' bodies, read on the first date, for the others
  // The named bodies of the files join the catalogue's in the set the model
  // places; each row keeps the body's index among the files' bodies.
  std::shared_ptr<const BodySet> bodies = catalogue.bodies;
  std::vector<int> chosenRows;
  std::optional<std::size_t> centreRow;
  if (!chosen.empty() || centreBody != nullptr) {
    auto set = std::make_shared<BodySet>(*catalogue.bodies);
    for (const LoadedBody& body : chosen) {
      const Result<std::size_t> row = set->Add(LoadedBodyRow(body));
      if (!row) return Status::Fail(row.Error());
      chosenRows.push_back(static_cast<int>(*row));
    }
    if (centreBody != nullptr) {
      const Result<std::size_t> row = set->Add(LoadedBodyRow(*centreBody));
      if (!row) return Status::Fail(row.Error());
      centreRow = *row;
    }
    bodies = std::move(set);
  }
  const std::shared_ptr<const PositionModel> model =
      MakePositionModel(job.truePositions ? ModelChoice::True : ModelChoice::BuiltIn, bodies);
  PositionsWriter writer(out, job.format, range, model->Description(), loaded);
  writer.Begin();
  for (CalendarDate date = job.dates.from; out && job.dates.Contains(date);
       date = StepDate(date, job.dates.step)) {
    const double jd = JulianDayOf(date);
    const Point centre = {job.size.width / 2, job.size.height / 2};
    SunOffset offset = CentreOffset(job.centre, *model, jd, job.scale, centre);
    if (centreRow) offset = model->CentringOffset(*centreRow, jd, job.scale, centre);
    const PlacementFrame frame = {jd, job.scale, SunPixel(centre, offset)};
    const std::vector<PositionRow> rows = PositionRows(*model, job.objects, frame);
    if (!loaded) {
      writer.Block(date, frame.jd, rows);
      continue;
    }
    writer.BeginBlock(date, frame.jd);
    for (const PositionRow& row : rows) writer.AddRow(row);
    std::vector<PositionRow> named = PositionRows(*model, chosenRows, frame);
    for (std::size_t k = 0; k < named.size(); ++k) {
      named[k].index = LoadedIndex(chosen[k], catalogue.names.size());
      writer.AddRow(named[k]);
    }
    if (job.loaded.all && every != nullptr) {
      WriteEveryLoaded(*every, job.truePositions, catalogue.names.size(), frame, writer, out);
    } else if (job.loaded.all) {
      // Once the output fails (its reader gone), the rest of the files is
      // not read: the rows would go nowhere. In the true positions the
      // first bodies wait until it is known whether they are few.
      std::vector<LoadedBody> few;
      bool many = !job.truePositions;
      const Status read = ForEachLoadedBody(
          job.loaded.files,
          [&](const LoadedBody& body) {
            if (range) kept.push_back(body);
            if (!many) {
              few.push_back(body);
              if (few.size() <= kMostListed) return;
              many = true;
              for (const LoadedBody& held : few) {
                if (out) writer.AddRow(LoadedPositionRow(held, catalogue.names.size(), frame, true));
              }
              few.clear();
              return;
            }
            if (out) writer.AddRow(LoadedPositionRow(body, catalogue.names.size(), frame, job.truePositions));
          },
          reports, {}, [&] { return static_cast<bool>(out); });
      if (!read) return read;
      if (!many) WriteEveryLoaded(few, true, catalogue.names.size(), frame, writer, out);
      every = &kept;
    }
    writer.EndBlock();
  }
  if (!out) return Status::Ok();
  writer.End();
  out.flush();
  return Status::Ok();
}
