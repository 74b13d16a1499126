#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

#include "catalogue/orbit_line_formats.h"

// Rows of the fixed-column orbit formats for tests, written through the
// column tables the readers use, so that a test row and the reader cannot
// disagree about where a field is.

// Ceres's row from MPCORB.DAT (2024).
inline constexpr std::string_view kCeresMpcorbRow =
    "00001    3.34  0.15 K243V 102.95074   73.36090   80.25352   10.58760  0.0790273  0.21412733   2.7670775  0 "
    "E2024-C06  7335 124 1801-2023 0.65 M-v 30k MPCLINUX   0000      (1) Ceres              20230618";

// Hale-Bopp's row from CometEls.txt.
inline constexpr std::string_view kHaleBoppCometElsRow =
    "    CJ95O010  1997 03 29.0319  0.925246  0.994897  130.7250  281.8047   89.7360  20260922  -2.0  4.0  "
    "C/1995 O1 (Hale-Bopp)                                    MPC194091";

// Writes `text` over a field's columns, which it must fill.
template <class Field, std::size_t N>
void PutField(std::string& line, const ColumnField<Field> (&table)[N], Field field, std::string_view text) {
  const ColumnField<Field>& column = ColumnOf(table, field);
  if (text.size() != column.Width()) {
    throw std::invalid_argument("\"" + std::string(text) + "\" does not fill the " + std::string(column.label));
  }
  line.replace(column.Offset(), column.Width(), text);
}

// Ceres's row as body `number` ("(number) Body") with this mean anomaly.
inline std::string NumberedMpcorbRow(int number, double meanAnomalyDeg) {
  std::string line(kCeresMpcorbRow);
  char field[32];
  std::snprintf(field, sizeof field, "%05d  ", number);
  PutField(line, kMpcorbColumns, MpcorbField::Designation, field);
  std::snprintf(field, sizeof field, "%9.5f", meanAnomalyDeg);
  PutField(line, kMpcorbColumns, MpcorbField::MeanAnomaly, field);
  std::snprintf(field, sizeof field, "%-28s", ("(" + std::to_string(number) + ") Body").c_str());
  PutField(line, kMpcorbColumns, MpcorbField::Name, field);
  return line;
}
