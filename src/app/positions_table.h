#pragma once

#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/calendar_date.h"
#include "app/catalogue_snapshot.h"
#include "app/centre_option.h"
#include "app/number_values.h"
#include "app/loaded_request.h"
#include "model/loaded_bodies.h"
#include "app/table_fields.h"
#include "model/body_kind.h"
#include "model/position_model.h"
#include "model/position_rows.h"

// Writes blocks of rows, one block per date: TSV and CSV as one header row
// and then the rows of every block; JSON as an array of
// {"date", "jd", "objects": [...]} blocks. Doubles are written in their
// shortest form that reads back as the same double. For a range of dates
// every row also carries its date ("date" column, ISO, "-" before years
// below 0). A model with a description (the true positions) is named by it
// (a "# model: ..." line before the TSV and CSV header, a "model" field in
// each JSON block), and every row gets r_au, latitude_deg and accuracy
// ("in-range" or "approximate").
class PositionsWriter {
 public:
  // `placeColumns`: r_au, latitude_deg and accuracy also for a model with
  // no description, as bodies from orbit files have them.
  PositionsWriter(std::ostream& out, TableFormat format, bool range = false,
                  std::string_view model = {}, bool placeColumns = false)
      : out_(out), format_(format), range_(range), model_(model), truePositions_(!model.empty()),
        placeColumns_(!model.empty() || placeColumns) {}
  void Begin();
  void Block(const CalendarDate& date, double jd, std::span<const PositionRow> rows);
  // The same block written a row at a time, for tables too long to hold.
  void BeginBlock(const CalendarDate& date, double jd);
  void AddRow(const PositionRow& row);
  void EndBlock();
  void End();

 private:
  void Row(const std::string& date, const PositionRow& row);

  std::ostream& out_;
  TableFormat format_;
  bool range_;
  std::string model_;
  bool truePositions_;
  bool placeColumns_;
  bool firstBlock_ = true;
  std::string blockDate_;
  bool firstRow_ = true;
};

// The row of a body from an orbit file, by two-body motion; its index
// follows the catalogue's. In the true positions a place beyond what the
// elements are good for (TwoBodyApproximate) is marked approximate.
PositionRow LoadedPositionRow(const LoadedBody& body, std::size_t catalogueSize, const PlacementFrame& frame,
                              bool truePositions = false);

// The positions command: the ticked objects on every date of the range, at
// the given scale, with the Sun at the centre pixel of a picture of `size`.
struct PositionsJob {
  DateRange dates;
  std::vector<int> objects;  // catalogue indices, in the order of the rows
  double scale = 60;         // pixels per AU
  PictureSize size;
  TableFormat format = TableFormat::Tsv;
  bool truePositions = false;    // true positions instead of the built-in theory
  ViewCentre centre = {};  // the Sun unless told otherwise
  LoadedRequest loaded = {};  // bodies from orbit files, after the built-in ones
};

// Writes the table; stops at the first date whose rows could not be
// written and gives false.
// `chosen` are the bodies of the orbit files that job.loaded names, in
// order, and `centre` the one it centres on, if any; with job.loaded.all
// every body of the files follows: those of `every` when given (the
// files already read), else read as the first date's table is written and
// kept for the other dates, so that each file is read once. Fails with why
// an orbit file could not be read to its end; `reports` receives how each
// file's reading went. A failing `out` stops the writing and is left for
// the caller to read in the stream's state.
Status WritePositions(const PositionsJob& job, const CatalogueSnapshot& catalogue, std::ostream& out,
                      std::span<const LoadedBody> chosen = {}, const LoadedBody* centre = nullptr,
                      const std::vector<LoadedBody>* every = nullptr,
                      std::vector<LoadedFileReport>* reports = nullptr);
