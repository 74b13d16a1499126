#include "app/positions_table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

#include "app/requested_bodies.h"
#include "astro/constants.h"
#include "model/conic_place.h"
#include "model/magnitude.h"
#include "model/sky_view.h"
#include "astro/angles.h"
#include "astro/date_of_julian_day.h"
#include "model/true_model.h"

namespace {

constexpr std::string_view kColumns[] = {"index", "name", "class", "jd",  "longitude_deg",
                                         "x_au",  "y_au", "x_px",  "y_px"};
constexpr std::size_t kDateColumnBefore = 3;  // a range's date goes before "jd"
constexpr std::string_view kTrueColumns[] = {"r_au", "latitude_deg", "accuracy"};
// The view from the Earth, after accuracy: the true positions only.
constexpr std::string_view kSkyColumns[] = {"ra_deg", "dec_deg", "delta_au", "elongation_deg",
                                            "magnitude"};

std::string JsonNumber(double value) {
  return std::isfinite(value) ? ShortestNumber(value) : "null";
}

// A loaded body's index in the tables: its place among the files' bodies,
// after the catalogue's.
std::int32_t LoadedIndex(const LoadedBody& body, std::size_t catalogueSize) {
  return static_cast<std::int32_t>(std::min<std::uint64_t>(
      catalogueSize + body.ordinal, std::numeric_limits<std::int32_t>::max()));
}

// The Earth's view of body `index` of the model into `row`.
void FillViewFromEarth(const PositionModel& model, std::size_t index, std::size_t earth,
                       PositionRow& row) {
  if (index == earth) return;
  const EarthView view = ViewFromEarth(model, index, earth, row.jd);
  row.seen = true;
  row.raDeg = view.raDeg;
  row.decDeg = view.decDeg;
  row.deltaAu = view.deltaAu;
  row.elongationDeg = view.elongationDeg;
  row.magnitude = MagnitudeSeen(model, index, earth, row.jd, view);
}

// The same for a body streamed from an orbit file, placed by its conic.
void FillViewFromEarth(const PositionModel& model, const LoadedBody& body, std::size_t earth,
                       PositionRow& row) {
  const SkyVector e = HelioVector(model, earth, row.jd);
  const EarthView view = ViewOf(
      [&](double t, bool* approximate) {
        const Place p = ConicPlace(body.orbit, {t, 1.0, {0, 0}});
        if (p.approximate) *approximate = true;
        return SkyVector{p.xAu, p.yAu, p.rAu * std::sin(p.latitudeDeg * kDegToRad)};
      },
      e, row.jd);
  row.seen = true;
  row.raDeg = view.raDeg;
  row.decDeg = view.decDeg;
  row.deltaAu = view.deltaAu;
  row.elongationDeg = view.elongationDeg;
  row.magnitude = MagnitudeOfLaw(body.magnitudeLaw, view);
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
void WriteEveryLoaded(std::span<const LoadedBody> bodies, bool truePositions,
                      const CatalogueSnapshot& catalogue, const PositionModel& model,
                      const PlacementFrame& frame, PositionsWriter& writer, std::ostream& out) {
  const std::size_t catalogueSize = catalogue.names.size();
  const std::optional<int> earth = model.Bodies().IndexOfPlanet(Planet::Earth);
  Result<std::shared_ptr<const BodySet>> set = Result<std::shared_ptr<const BodySet>>::Fail("");
  if (truePositions && bodies.size() <= kMostListed) set = CatalogueWith(catalogue, bodies);
  if (!set) {
    for (const LoadedBody& body : bodies) {
      if (!out) return;
      PositionRow row = LoadedPositionRow(body, catalogueSize, frame, truePositions);
      if (truePositions && earth) FillViewFromEarth(model, body, static_cast<std::size_t>(*earth), row);
      writer.AddRow(row);
    }
    return;
  }
  // Few enough to integrate: placed among the catalogue's bodies, so that
  // the Earth they are seen from is in the same set.
  const auto few = MakePositionModel(ModelChoice::True, *set);
  std::vector<int> rows;
  for (std::size_t k = 0; k < bodies.size(); ++k) rows.push_back(static_cast<int>(catalogueSize + k));
  std::vector<PositionRow> placed = PositionRows(*few, rows, frame);
  for (std::size_t k = 0; k < placed.size() && out; ++k) {
    if (earth) {
      FillViewFromEarth(*few, static_cast<std::size_t>(rows[k]), static_cast<std::size_t>(*earth),
                        placed[k]);
    }
    placed[k].index = LoadedIndex(bodies[k], catalogueSize);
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
  if (truePositions_) {
    out_ << separator << "epoch";
    for (const std::string_view column : kSkyColumns) out_ << separator << column;
  }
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
      const auto seen = [&](double value) { return r.seen ? JsonNumber(value) : "null"; };
      out_ << ", \"ra_deg\": " << seen(r.raDeg) << ", \"dec_deg\": " << seen(r.decDeg)
           << ", \"delta_au\": " << seen(r.deltaAu)
           << ", \"elongation_deg\": " << seen(r.elongationDeg)
           << ", \"magnitude\": " << (r.magnitude ? JsonNumber(*r.magnitude) : "null");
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
  if (truePositions_) {
    out_ << sep << EpochText(r);
    // Empty where unknown: the Earth seen from itself, a magnitude with no law.
    const auto seen = [&](double value) { return r.seen ? ShortestNumber(value) : ""; };
    out_ << sep << seen(r.raDeg) << sep << seen(r.decDeg) << sep << seen(r.deltaAu) << sep
         << seen(r.elongationDeg) << sep << (r.magnitude ? ShortestNumber(*r.magnitude) : "");
  }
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
  // The view from the Earth is filled in by the caller, in true mode only.
  PositionRow row = {LoadedIndex(body, catalogueSize),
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
          body.epochJd,
          /*seen=*/false, 0, 0, 0, 0, std::nullopt};
  return row;
}

Status WritePositions(const PositionsJob& job, const CatalogueSnapshot& catalogue, std::ostream& out,
                      std::span<const LoadedBody> chosen, const LoadedBody* centreBody,
                      const std::vector<LoadedBody>* every, std::vector<LoadedFileReport>* reports) {
  const bool loaded = job.loaded.Any();
  const bool range = job.dates.from != job.dates.to;
  std::vector<LoadedBody> kept;  // the files' bodies, read on the first date, for the others
  // The named bodies of the files join the catalogue's in the set the model
  // places; each row keeps the body's index among the files' bodies.
  std::vector<LoadedBody> extra(chosen.begin(), chosen.end());
  if (centreBody != nullptr) extra.push_back(*centreBody);
  Result<std::shared_ptr<const BodySet>> bodies = CatalogueWith(catalogue, extra);
  if (!bodies) return Status::Fail(bodies.Error());
  std::vector<int> chosenRows;
  for (std::size_t k = 0; k < chosen.size(); ++k) {
    chosenRows.push_back(static_cast<int>(catalogue.names.size() + k));
  }
  std::optional<std::size_t> centreRow;
  if (centreBody != nullptr) centreRow = catalogue.names.size() + chosen.size();
  const std::shared_ptr<const PositionModel> model =
      MakePositionModel(job.truePositions ? ModelChoice::True : ModelChoice::BuiltIn, *bodies);
  PositionsWriter writer(out, job.format, range, model->Description(), loaded);
  const std::optional<int> earth = model->Bodies().IndexOfPlanet(Planet::Earth);
  // The view from the Earth of the rows' bodies (indices in the model's
  // set), and of a body streamed from the files.
  const auto AddViewFromEarth = [&](const PositionModel& m, std::span<const int> indices,
                                    std::vector<PositionRow>& rows) {
    if (!earth) return;
    for (std::size_t k = 0; k < rows.size() && k < indices.size(); ++k) {
      FillViewFromEarth(m, static_cast<std::size_t>(indices[k]), static_cast<std::size_t>(*earth), rows[k]);
    }
  };
  const auto SkyRow = [&](PositionRow row, const LoadedBody& body) {
    if (job.truePositions && earth) FillViewFromEarth(*model, body, static_cast<std::size_t>(*earth), row);
    return row;
  };
  writer.Begin();
  for (CalendarDate date = job.dates.from; out && job.dates.Contains(date);
       date = StepDate(date, job.dates.step)) {
    const double jd = JulianDayOf(date);
    const Point centre = {job.size.width / 2, job.size.height / 2};
    SunOffset offset = CentreOffset(job.centre, *model, jd, job.scale, centre);
    if (centreRow) offset = model->CentringOffset(*centreRow, jd, job.scale, centre);
    const PlacementFrame frame = {jd, job.scale, SunPixel(centre, offset)};
    std::vector<PositionRow> rows = PositionRows(*model, job.objects, frame);
    if (job.truePositions) AddViewFromEarth(*model, job.objects, rows);
    if (!loaded) {
      writer.Block(date, frame.jd, rows);
      continue;
    }
    writer.BeginBlock(date, frame.jd);
    for (const PositionRow& row : rows) writer.AddRow(row);
    std::vector<PositionRow> named = PositionRows(*model, chosenRows, frame);
    if (job.truePositions) AddViewFromEarth(*model, chosenRows, named);
    for (std::size_t k = 0; k < named.size(); ++k) {
      named[k].index = LoadedIndex(chosen[k], catalogue.names.size());
      writer.AddRow(named[k]);
    }
    if (job.loaded.all && every != nullptr) {
      WriteEveryLoaded(*every, job.truePositions, catalogue, *model, frame, writer, out);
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
                if (out) writer.AddRow(SkyRow(LoadedPositionRow(held, catalogue.names.size(), frame, true), held));
              }
              few.clear();
              return;
            }
            if (out) writer.AddRow(SkyRow(LoadedPositionRow(body, catalogue.names.size(), frame, job.truePositions), body));
          },
          reports, {}, [&] { return static_cast<bool>(out); });
      if (!read) return read;
      if (!many) WriteEveryLoaded(few, true, catalogue, *model, frame, writer, out);
      every = &kept;
    }
    writer.EndBlock();
  }
  if (!out) return Status::Ok();
  writer.End();
  out.flush();
  return Status::Ok();
}
