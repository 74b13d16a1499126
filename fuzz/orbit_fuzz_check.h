#pragma once

#include <cmath>
#include <cstdlib>

#include "catalogue/orbit_file.h"

// What every reader promises of a row it hands on, whatever the input:
// usable elements and a designation. A broken promise aborts the fuzzer.
inline void CheckOrbitRow(const OrbitRow& row) {
  if (!CheckElements(row)) std::abort();
  if (!(row.perihelionDistanceAu > 0) || !(row.eccentricity >= 0)) std::abort();
  if (row.mpcOrbitType < -1 || row.mpcOrbitType > 63) std::abort();
}

// The report's own bookkeeping.
inline void CheckReport(const OrbitFileReport& report, std::uint64_t rowsSeen) {
  if (report.rows != rowsSeen) std::abort();
  if (report.firstSkipped.size() > RowCollector::kReportedRows) std::abort();
  if (report.firstSkipped.size() > report.skipped) std::abort();
  if (report.rows == 0 && !report.cancelled && report.error.empty()) std::abort();
}
