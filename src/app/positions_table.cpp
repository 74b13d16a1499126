#include "app/positions_table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "astro/angles.h"
#include "model/true_model.h"

namespace {

constexpr std::string_view kColumns[] = {"index", "name", "class", "jd",  "longitude_deg",
                                         "x_au",  "y_au", "x_px",  "y_px"};
constexpr std::size_t kDateColumnBefore = 3;  // a range's date goes before "jd"
constexpr std::string_view kTrueColumns[] = {"r_au", "latitude_deg", "accuracy"};

std::string JsonNumber(double value) {
  return std::isfinite(value) ? ShortestNumber(value) : "null";
}

std::string_view Accuracy(const PositionRow& row) {
  return row.approximate ? "approximate" : "in-range";
}

}  // namespace

void PositionsWriter::Begin() {
  if (format_ == TableFormat::Json) {
    out_ << "[";
    return;
  }
  if (precise_) out_ << "# model: " << model_ << '\n';
  const char separator = FieldSeparator(format_);
  for (std::size_t i = 0; i < std::size(kColumns); ++i) {
    if (i > 0) out_ << separator;
    if (range_ && i == kDateColumnBefore) out_ << "date" << separator;
    out_ << kColumns[i];
  }
  if (placeColumns_) {
    for (const std::string_view column : kTrueColumns) out_ << separator << column;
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
    if (precise_) out_ << ", \"model\": " << JsonString(model_);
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
  out_ << '\n';
}

void PositionsWriter::End() {
  if (format_ == TableFormat::Json) out_ << (firstBlock_ ? "]\n" : "\n]\n");
}

PositionRow LoadedPositionRow(const LoadedBody& body, std::size_t catalogueSize, const PlacementFrame& frame) {
  const HelioPosition p = LoadedBodyPosition(body, frame.jd);
  const Point pixel = PixelOfPoint(p.xAu, p.yAu, frame.scale, frame.sun);
  const auto index = static_cast<std::int32_t>(std::min<std::uint64_t>(catalogueSize + body.ordinal, std::numeric_limits<std::int32_t>::max()));
  return {index, body.name, LoadedKind(body),
          frame.jd, DegreesInOneTurn(p.longitudeDeg), p.xAu, p.yAu, pixel.x, pixel.y, p.rAu,
          p.latitudeDeg, false};
}

bool WritePositions(const PositionsJob& job, const CatalogueSnapshot& catalogue,
                    std::ostream& out, std::span<const LoadedBody> chosen, const LoadedBody* centreBody,
                    std::string* loadError) {
  const bool loaded = job.loaded.Any();
  const std::shared_ptr<const PositionModel> model =
      MakePositionModel(job.precise ? ModelChoice::True : ModelChoice::BuiltIn, catalogue.bodies);
  PositionsWriter writer(out, job.format, job.dates.from != job.dates.to, model->Description(), loaded);
  writer.Begin();
  for (CalendarDate date = job.dates.from; out && job.dates.Contains(date);
       date = StepDate(date, job.dates.step)) {
    const double jd = JulianDayOf(date);
    const Point centre = {job.size.width / 2, job.size.height / 2};
    SunOffset offset = CentreOffset(job.centre, *model, jd, job.scale, centre);
    if (centreBody != nullptr) {
      const PositionRow at = LoadedPositionRow(*centreBody, catalogue.names.size(), {jd, job.scale, centre});
      offset = {static_cast<double>(centre.x) - at.xPx, static_cast<double>(centre.y) - at.yPx};
    }
    const PlacementFrame frame = {jd, job.scale, SunPixel(centre, offset)};
    const std::vector<PositionRow> rows = PositionRows(*model, job.objects, frame);
    if (!loaded) {
      writer.Block(date, frame.jd, rows);
      continue;
    }
    writer.BeginBlock(date, frame.jd);
    for (const PositionRow& row : rows) writer.AddRow(row);
    for (const LoadedBody& body : chosen) writer.AddRow(LoadedPositionRow(body, catalogue.names.size(), frame));
    if (job.loaded.all) {
      const std::string error = ForEachLoadedBody(job.loaded.files, [&](const LoadedBody& body) {
        if (out) writer.AddRow(LoadedPositionRow(body, catalogue.names.size(), frame));
      });
      if (!error.empty()) {
        if (loadError != nullptr) *loadError = error;
        return false;
      }
    }
    writer.EndBlock();
  }
  if (!out) return false;
  writer.End();
  out.flush();
  return static_cast<bool>(out);
}
