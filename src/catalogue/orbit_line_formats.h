#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/result.h"
#include "catalogue/orbit_fields.h"
#include "catalogue/orbit_row.h"

// A field of a fixed-column line: columns first..last, 1-based and
// inclusive, as the Minor Planet Center's format notes number them. `label`
// names the field in a message about a bad row.
template <class Field>
struct ColumnField {
  Field field;
  std::string_view label;
  std::size_t first;
  std::size_t last;

  constexpr std::size_t Offset() const { return first - 1; }
  constexpr std::size_t Width() const { return last - first + 1; }
};

// A table's row for `field`: every table lists its fields in their enum's
// order (checked below), so the row is found by its index.
template <class Field, std::size_t N>
constexpr const ColumnField<Field>& ColumnOf(const ColumnField<Field> (&table)[N], Field field) {
  return table[static_cast<std::size_t>(field)];
}

template <class Field, std::size_t N>
constexpr bool InFieldOrder(const ColumnField<Field> (&table)[N]) {
  for (std::size_t k = 0; k < N; ++k) {
    if (static_cast<std::size_t>(table[k].field) != k || table[k].first > table[k].last) return false;
  }
  return true;
}

// The field's columns of a line, blanks trimmed; empty where the line is shorter.
template <class Field>
std::string_view Columns(std::string_view line, const ColumnField<Field>& column) {
  return Columns(line, column.first, column.last);
}

// MPCORB.DAT, the Minor Planet Center's one-line minor-planet orbits.
enum class MpcorbField : std::uint8_t {
  Designation, Epoch, MeanAnomaly, ArgPerihelion, Node, Inclination, Eccentricity, SemiMajorAxis,
  Flags, Name, AbsoluteMagnitude, ArcYears, ArcDays, LastObservation, SlopeG
};
inline constexpr ColumnField<MpcorbField> kMpcorbColumns[] = {
    {MpcorbField::Designation, "designation", 1, 7},
    {MpcorbField::Epoch, "epoch", 21, 25},
    {MpcorbField::MeanAnomaly, "mean anomaly", 27, 35},
    {MpcorbField::ArgPerihelion, "argument of perihelion", 38, 46},
    {MpcorbField::Node, "node", 49, 57},
    {MpcorbField::Inclination, "inclination", 60, 68},
    {MpcorbField::Eccentricity, "eccentricity", 71, 79},
    {MpcorbField::SemiMajorAxis, "semi-major axis", 93, 103},
    {MpcorbField::Flags, "flags", 162, 165},
    {MpcorbField::Name, "name", 167, 194},
    {MpcorbField::AbsoluteMagnitude, "H", 9, 13},
    // "1801-2024" for an orbit of several oppositions, "  23 days" for one.
    {MpcorbField::ArcYears, "arc", 128, 136},
    {MpcorbField::ArcDays, "arc in days", 128, 131},
    {MpcorbField::LastObservation, "last observation", 195, 202},
    {MpcorbField::SlopeG, "G", 15, 19},
};
static_assert(InFieldOrder(kMpcorbColumns));

// CometEls.txt, the Minor Planet Center's one-line comet orbits.
enum class CometElsField : std::uint8_t {
  Number, Type, Provisional, Year, Month, Day, PerihelionDistance, Eccentricity, ArgPerihelion,
  Node, Inclination, Epoch, AbsoluteMagnitude, Slope, Name
};
inline constexpr ColumnField<CometElsField> kCometElsColumns[] = {
    {CometElsField::Number, "periodic number", 1, 4},
    {CometElsField::Type, "orbit type", 5, 5},
    {CometElsField::Provisional, "provisional designation", 6, 12},
    {CometElsField::Year, "perihelion year", 15, 18},
    {CometElsField::Month, "perihelion month", 20, 21},
    {CometElsField::Day, "perihelion day", 23, 29},
    {CometElsField::PerihelionDistance, "perihelion distance", 31, 39},
    {CometElsField::Eccentricity, "eccentricity", 42, 49},
    {CometElsField::ArgPerihelion, "argument of perihelion", 52, 59},
    {CometElsField::Node, "node", 62, 69},
    {CometElsField::Inclination, "inclination", 72, 79},
    {CometElsField::Epoch, "epoch", 82, 89},
    // The total magnitude law m = M1 + 5 log10(delta) + 2.5 k log10(r):
    // M1 and k as the MPC's export format for comet orbits gives them.
    {CometElsField::AbsoluteMagnitude, "absolute magnitude", 92, 95},
    {CometElsField::Slope, "slope parameter", 97, 100},
    {CometElsField::Name, "name", 103, 158},
};
static_assert(InFieldOrder(kCometElsColumns));

// One line of each line-based orbit format into `row` (its strings reused),
// or why the line cannot be used.
Status ParseMpcorbLine(std::string_view line, OrbitRow& row);
Status ParseCometElsLine(std::string_view line, OrbitRow& row);
// An XEphem database line: "e" (elliptic), "h" (hyperbolic), "p" (parabolic).
Status ParseXephemLine(std::string_view line, OrbitRow& row);

// The names a line gives, as far as they can be read, whether or not it is
// a usable row: for telling the user that the body named is on a bad row.
NameAndDesignation MpcorbLineNames(std::string_view line);
NameAndDesignation CometElsLineNames(std::string_view line);
NameAndDesignation XephemLineNames(std::string_view line);

// The first columns of a data line in each format, to recognise a file.
bool LooksLikeMpcorbLine(std::string_view line);
bool LooksLikeCometElsLine(std::string_view line);
bool LooksLikeXephemLine(std::string_view line);
