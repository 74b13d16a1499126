#include "catalogue/orbit_line_formats.h"

#include <array>
#include <limits>
#include <optional>

#include "catalogue/orbit_fields.h"
#include "catalogue/orbit_row_checks.h"
#include "catalogue/packed_designation.h"

namespace {

// A number from a field, or why not, naming the field.
struct NumberField {
  std::string_view label;
  std::string_view text;
};

// At most 20 characters of a field, with control and non-ASCII bytes as "?",
// fit for a message.
std::string Shown(std::string_view text) {
  std::string shown(text.substr(0, 20));
  for (char& c : shown) {
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) c = '?';
  }
  return shown;
}

std::string NotANumber(const NumberField& field) {
  if (field.text.empty()) return "the " + std::string(field.label) + " is missing";
  return "\"" + Shown(field.text) + "\" is not a number (" + std::string(field.label) + ")";
}

// A fixed-column field of a line, with its label.
template <class Field>
NumberField FieldOf(std::string_view line, const ColumnField<Field>& column) {
  return {column.label, Columns(line, column)};
}

// Reads every field into `values` in order; the first failure's reason.
template <std::size_t N>
Status ReadNumbers(const std::array<NumberField, N>& fields, std::array<double, N>& values) {
  for (std::size_t k = 0; k < N; ++k) {
    const std::optional<double> v = DecimalNumber(fields[k].text);
    if (!v) return Status::Fail(NotANumber(fields[k]));
    values[k] = *v;
  }
  return Status::Ok();
}

Status TooShort(std::string_view line, std::size_t needed) {
  return Status::Fail("the line is " + std::to_string(line.size()) + " characters long; an orbit needs " +
                      std::to_string(needed));
}

bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (const char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

constexpr const ColumnField<MpcorbField>& Mpcorb(MpcorbField field) { return ColumnOf(kMpcorbColumns, field); }
constexpr const ColumnField<CometElsField>& CometEls(CometElsField field) {
  return ColumnOf(kCometElsColumns, field);
}

// The last column of the elements; the name and flags after it may be blank.
constexpr std::size_t kMpcorbElementsEnd = Mpcorb(MpcorbField::SemiMajorAxis).last;

// The MPC's flag of a potentially hazardous object in the hex field.
constexpr int kMpcHazardousFlag = 0x8000;

// Days from 1 January of year 0 of the proleptic Gregorian calendar.
long DaysFromCivil(long y, unsigned m, unsigned d) {
  y -= m <= 2;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long>(doe);
}

int YearOfCivilDay(long days) {
  // Near enough from above, then stepped back: the year whose 1 January is
  // not after `days`.
  long y = days / 365 + 1;
  while (DaysFromCivil(y, 1, 1) > days) --y;
  return static_cast<int>(y);
}

int DigitsValue(std::string_view s) {
  int v = 0;
  for (const char c : s) v = v * 10 + (c - '0');
  return v;
}

// H, G and the year of the first observation, where the line has them: the
// first year of a "1801-2024" arc, or the last observation less a
// single-opposition arc of "23 days". Anything else leaves them unknown.
void ReadMpcorbHistory(std::string_view line, OrbitRow& row) {
  row.absoluteMagnitude = std::numeric_limits<float>::quiet_NaN();
  row.slopeG = std::numeric_limits<float>::quiet_NaN();
  row.firstObservedYear = 0;
  if (const std::optional<double> h = DecimalNumber(Columns(line, Mpcorb(MpcorbField::AbsoluteMagnitude)))) {
    if (*h > -100 && *h < 100) row.absoluteMagnitude = static_cast<float>(*h);
  }
  if (const std::optional<double> g = DecimalNumber(Columns(line, Mpcorb(MpcorbField::SlopeG)))) {
    if (*g > -10 && *g < 10) row.slopeG = static_cast<float>(*g);
  }
  const std::string_view arc = Columns(line, Mpcorb(MpcorbField::ArcYears));
  if (arc.size() == 9 && arc[4] == '-' && AllDigits(arc.substr(0, 4)) && AllDigits(arc.substr(5))) {
    row.firstObservedYear = DigitsValue(arc.substr(0, 4));
    return;
  }
  const std::string_view days = Columns(line, Mpcorb(MpcorbField::ArcDays));
  const std::string_view last = Columns(line, Mpcorb(MpcorbField::LastObservation));
  if (arc.ends_with("days") && AllDigits(days) && last.size() == 8 && AllDigits(last)) {
    const int year = DigitsValue(last.substr(0, 4)), month = DigitsValue(last.substr(4, 2));
    const int day = DigitsValue(last.substr(6, 2));
    if (month < 1 || month > 12 || day < 1 || day > 31) return;
    row.firstObservedYear =
        YearOfCivilDay(DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - DigitsValue(days));
  }
}

}  // namespace

bool LooksLikeMpcorbLine(std::string_view line) {
  // The packed epoch stands alone between blanks, and e is a number.
  const ColumnField<MpcorbField>& epoch = Mpcorb(MpcorbField::Epoch);
  return line.size() >= kMpcorbElementsEnd && PackedDateJd(Columns(line, epoch)).has_value() &&
         line[epoch.first - 2] == ' ' && line[epoch.last] == ' ' &&
         DecimalNumber(Columns(line, Mpcorb(MpcorbField::Eccentricity))).has_value();
}

Status ParseMpcorbLine(std::string_view line, OrbitRow& row) {
  if (line.size() < kMpcorbElementsEnd) return TooShort(line, kMpcorbElementsEnd);
  const std::string_view packed = Columns(line, Mpcorb(MpcorbField::Designation));
  const std::optional<std::uint32_t> number = UnpackedNumber(packed);
  std::string provisional;
  if (!number) {
    provisional = UnpackedProvisional(packed);
    if (provisional.empty()) return Status::Fail("\"" + Shown(packed) + "\" is not a packed designation");
  }
  const std::string_view epoch = Columns(line, Mpcorb(MpcorbField::Epoch));
  if (epoch.empty()) return Status::Fail("the epoch is missing");
  const std::optional<double> epochJd = PackedDateJd(epoch);
  if (!epochJd) return Status::Fail("\"" + Shown(epoch) + "\" is not a packed date");

  enum { kM, kPeri, kNode, kIncl, kE, kA };
  const std::array<NumberField, 6> fields{{FieldOf(line, Mpcorb(MpcorbField::MeanAnomaly)),
                                           FieldOf(line, Mpcorb(MpcorbField::ArgPerihelion)),
                                           FieldOf(line, Mpcorb(MpcorbField::Node)),
                                           FieldOf(line, Mpcorb(MpcorbField::Inclination)),
                                           FieldOf(line, Mpcorb(MpcorbField::Eccentricity)),
                                           FieldOf(line, Mpcorb(MpcorbField::SemiMajorAxis))}};
  std::array<double, 6> v{};
  if (Status read = ReadNumbers(fields, v); !read) return read;
  if (v[kE] < 0) return Status::Fail("e = " + Shown(fields[kE].text) + " is negative");
  if (v[kE] >= 1) return Status::Fail("e = " + Shown(fields[kE].text) + " is not an ellipse");
  if (!(v[kA] > 0)) return Status::Fail("a = " + Shown(fields[kA].text) + " is not positive");

  row.kind = OrbitRowKind::Asteroid;
  row.designation = number ? std::to_string(*number) : provisional;
  const std::string_view readable = Columns(line, Mpcorb(MpcorbField::Name));
  if (!readable.empty()) {
    row.name.assign(readable);
  } else if (number) {
    row.name = "(" + row.designation + ")";
  } else {
    row.name = row.designation;
  }
  row.perihelionDistanceAu = v[kA] * (1 - v[kE]);
  row.eccentricity = v[kE];
  row.inclinationDeg = v[kIncl];
  row.nodeDeg = v[kNode];
  row.argPerihelionDeg = v[kPeri];
  row.referenceJd = *epochJd;
  row.epochJd = *epochJd;
  row.nonGravA1 = row.nonGravA2 = row.nonGravA3 = 0;
  row.meanAnomalyDeg = v[kM];
  row.mpcOrbitType = -1;
  row.hazardous = false;
  row.absoluteMagnitude = row.slopeG = std::numeric_limits<float>::quiet_NaN();
  row.cometM1 = row.cometK1 = std::numeric_limits<float>::quiet_NaN();
  row.firstObservedYear = 0;
  const std::string_view flags = Columns(line, Mpcorb(MpcorbField::Flags));
  if (!flags.empty()) {
    int value = 0;
    for (const char c : flags) {
      const int d = HexValue(c);
      if (d < 0) return Status::Fail("\"" + Shown(flags) + "\" is not a hexadecimal flag field");
      value = value * 16 + d;
    }
    row.mpcOrbitType = value & 0x3f;
    row.hazardous = (value & kMpcHazardousFlag) != 0;
  }
  ReadMpcorbHistory(line, row);
  return CheckElements(row);
}

namespace {

constexpr std::size_t kCometElementsEnd = CometEls(CometElsField::Inclination).last;

// A periodic number ("0001P") or a type and a packed provisional
// designation ("    CJ95O010").
std::string CometDesignation(std::string_view line) {
  const std::string_view number = Columns(line, CometEls(CometElsField::Number));
  const std::size_t typeAt = CometEls(CometElsField::Type).Offset();
  const char type = line.size() > typeAt ? line[typeAt] : ' ';
  const std::string_view provisional = Columns(line, CometEls(CometElsField::Provisional));
  if (type == ' ') return {};
  if (AllDigits(number)) {
    std::string text = std::to_string(std::stoul(std::string(number))) + type;
    // A fragment: its letter alone at the end of the provisional field.
    if (provisional.size() == 1 && provisional[0] >= 'a' && provisional[0] <= 'z') {
      text += '-';
      text += static_cast<char>(provisional[0] - 'a' + 'A');
    }
    return text;
  }
  if (!number.empty()) return {};
  const std::string unpacked = UnpackedProvisional(provisional);
  if (unpacked.empty()) return {};
  return std::string(1, type) + "/" + unpacked;
}

// M1 and K1 where the line has both; the file's slope parameter k enters
// the law as 2.5 k log10(r).
void ReadCometMagnitudeLaw(std::string_view line, OrbitRow& row) {
  row.cometM1 = row.cometK1 = std::numeric_limits<float>::quiet_NaN();
  const std::optional<double> m1 = DecimalNumber(Columns(line, CometEls(CometElsField::AbsoluteMagnitude)));
  const std::optional<double> k = DecimalNumber(Columns(line, CometEls(CometElsField::Slope)));
  if (!m1 || !k || !(*m1 > -100 && *m1 < 100) || !(*k > -100 && *k < 100)) return;
  row.cometM1 = static_cast<float>(*m1);
  row.cometK1 = static_cast<float>(2.5 * *k);
}

// The perihelion time, year to day, as written.
std::string_view CometDateText(std::string_view line) {
  return Columns(line, CometEls(CometElsField::Year).first, CometEls(CometElsField::Day).last);
}

}  // namespace

// The epoch of osculation, "YYYYMMDD" at 0h TT; 0 when blank or unreadable
// (an optional field: the perihelion time alone places the body).
double CometElsEpochJd(std::string_view epoch) {
  if (epoch.size() != 8 || !AllDigits(epoch)) return 0;
  const long year = std::stol(std::string(epoch.substr(0, 4)));
  const int month = std::stoi(std::string(epoch.substr(4, 2)));
  const int day = std::stoi(std::string(epoch.substr(6, 2)));
  return JulianDayOfDate(year, month, day).value_or(0);
}

bool LooksLikeCometElsLine(std::string_view line) {
  const ColumnField<CometElsField>& month = CometEls(CometElsField::Month);
  return line.size() >= kCometElementsEnd && AllDigits(Columns(line, CometEls(CometElsField::Year))) &&
         AllDigits(Columns(line, month)) && line[month.first - 2] == ' ' &&
         DecimalNumber(Columns(line, CometEls(CometElsField::Day))).has_value() &&
         !CometDesignation(line).empty();
}

Status ParseCometElsLine(std::string_view line, OrbitRow& row) {
  if (line.size() < kCometElementsEnd) return TooShort(line, kCometElementsEnd);
  std::string designation = CometDesignation(line);
  if (designation.empty()) {
    const std::string_view written = line.substr(0, CometEls(CometElsField::Provisional).last);
    return Status::Fail("\"" + Shown(written) + "\" is not a comet designation");
  }
  const std::string_view year = Columns(line, CometEls(CometElsField::Year));
  const std::string_view month = Columns(line, CometEls(CometElsField::Month));
  if (year.empty() || month.empty()) return Status::Fail("the perihelion time is missing");
  if (!AllDigits(year) || !AllDigits(month)) {
    return Status::Fail("\"" + Shown(CometDateText(line)) + "\" is not a date");
  }
  enum { kDay, kQ, kE, kPeri, kNode, kIncl };
  const std::array<NumberField, 6> fields{{FieldOf(line, CometEls(CometElsField::Day)),
                                           FieldOf(line, CometEls(CometElsField::PerihelionDistance)),
                                           FieldOf(line, CometEls(CometElsField::Eccentricity)),
                                           FieldOf(line, CometEls(CometElsField::ArgPerihelion)),
                                           FieldOf(line, CometEls(CometElsField::Node)),
                                           FieldOf(line, CometEls(CometElsField::Inclination))}};
  std::array<double, 6> v{};
  if (Status read = ReadNumbers(fields, v); !read) return read;
  const std::optional<double> perihelionJd =
      JulianDayOfDate(std::stol(std::string(year)), std::stoi(std::string(month)), v[kDay]);
  if (!perihelionJd) return Status::Fail("\"" + Shown(CometDateText(line)) + "\" is not a date");
  if (v[kE] < 0) return Status::Fail("e = " + Shown(fields[kE].text) + " is negative");
  if (!(v[kQ] > 0)) return Status::Fail("q = " + Shown(fields[kQ].text) + " is not positive");

  row.kind = OrbitRowKind::Comet;
  row.designation = std::move(designation);
  const std::string_view readable = Columns(line, CometEls(CometElsField::Name));
  row.name.assign(readable.empty() ? std::string_view(row.designation) : readable);
  row.perihelionDistanceAu = v[kQ];
  row.eccentricity = v[kE];
  row.inclinationDeg = v[kIncl];
  row.nodeDeg = v[kNode];
  row.argPerihelionDeg = v[kPeri];
  row.referenceJd = *perihelionJd;
  row.meanAnomalyDeg = 0;
  row.epochJd = CometElsEpochJd(Columns(line, CometEls(CometElsField::Epoch)));
  row.nonGravA1 = row.nonGravA2 = row.nonGravA3 = 0;
  row.mpcOrbitType = -1;
  row.hazardous = false;
  row.absoluteMagnitude = row.slopeG = std::numeric_limits<float>::quiet_NaN();
  row.cometM1 = row.cometK1 = std::numeric_limits<float>::quiet_NaN();
  row.firstObservedYear = 0;
  ReadCometMagnitudeLaw(line, row);
  return CheckElements(row);
}

namespace {

constexpr std::size_t kMaxXephemFields = 16;

// Splits at commas; false when there are more than kMaxXephemFields.
bool SplitFields(std::string_view line, std::array<std::string_view, kMaxXephemFields>& fields,
                 std::size_t& count) {
  count = 0;
  for (;;) {
    if (count == kMaxXephemFields) return false;
    const std::size_t comma = line.find(',');
    fields[count++] = TrimBlanks(line.substr(0, comma));
    if (comma == std::string_view::npos) return true;
    line.remove_prefix(comma + 1);
  }
}

// The first of several "|"-separated alternatives.
std::string_view FirstAlternative(std::string_view field) {
  return TrimBlanks(field.substr(0, field.find('|')));
}

// "M/D.ddd/Y", the date's validity range after "|" ignored.
std::optional<double> XephemDateJd(std::string_view field) {
  const std::string_view date = FirstAlternative(field);
  const std::size_t first = date.find('/');
  if (first == std::string_view::npos) return std::nullopt;
  const std::size_t second = date.find('/', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const std::string_view month = date.substr(0, first);
  const std::string_view year = date.substr(second + 1);
  const std::optional<double> day = DecimalNumber(date.substr(first + 1, second - first - 1));
  std::string_view yearDigits = year;
  if (!yearDigits.empty() && yearDigits.front() == '-') yearDigits.remove_prefix(1);
  if (!AllDigits(month) || month.size() > 2 || !AllDigits(yearDigits) || yearDigits.size() > 7 || !day) {
    return std::nullopt;
  }
  return JulianDayOfDate(std::stol(std::string(year)), std::stoi(std::string(month)), *day);
}

char XephemType(std::string_view field) { return field.empty() ? '\0' : field.front(); }

}  // namespace

bool LooksLikeXephemLine(std::string_view line) {
  std::array<std::string_view, kMaxXephemFields> f;
  std::size_t n = 0;
  if (!SplitFields(line, f, n) || n < 8) return false;
  const char type = XephemType(f[1]);
  return (type == 'e' || type == 'h' || type == 'p') && (f[1].size() == 1 || f[1][1] == '|');
}

Status ParseXephemLine(std::string_view line, OrbitRow& row) {
  std::array<std::string_view, kMaxXephemFields> f;
  std::size_t n = 0;
  if (!SplitFields(line, f, n)) return Status::Fail("the line has more than 16 fields");
  if (n < 2) return Status::Fail("the line is not an orbit (no type field)");
  const char type = XephemType(f[1]);
  std::string_view equinox;
  if (type == 'e') {
    // name,e,i,node,peri,a,n,e,M,epoch,equinox[,mag]
    if (n < 11) return Status::Fail("an elliptic line needs 11 fields, this one has " + std::to_string(n));
    enum { kI, kNode, kPeri, kA, kE, kM };
    const std::array<NumberField, 6> fields{{{"inclination", f[2]},
                                             {"node", f[3]},
                                             {"argument of perihelion", f[4]},
                                             {"semi-major axis", f[5]},
                                             {"eccentricity", f[7]},
                                             {"mean anomaly", f[8]}}};
    std::array<double, 6> v{};
    if (Status read = ReadNumbers(fields, v); !read) return read;
    if (f[9].empty()) return Status::Fail("the epoch is missing");
    const std::optional<double> epoch = XephemDateJd(f[9]);
    if (!epoch) return Status::Fail("\"" + Shown(f[9]) + "\" is not a date");
    if (v[kE] < 0) return Status::Fail("e = " + Shown(f[7]) + " is negative");
    if (v[kE] >= 1) return Status::Fail("e = " + Shown(f[7]) + " is not an ellipse");
    if (!(v[kA] > 0)) return Status::Fail("a = " + Shown(f[5]) + " is not positive");
    row.perihelionDistanceAu = v[kA] * (1 - v[kE]);
    row.eccentricity = v[kE];
    row.inclinationDeg = v[kI];
    row.nodeDeg = v[kNode];
    row.argPerihelionDeg = v[kPeri];
    row.referenceJd = *epoch;
    row.meanAnomalyDeg = v[kM];
    equinox = f[10];
  } else if (type == 'h') {
    // name,h,T,i,node,peri,e,q,equinox[,mag]
    if (n < 9) return Status::Fail("a hyperbolic line needs 9 fields, this one has " + std::to_string(n));
    enum { kI, kNode, kPeri, kE, kQ };
    const std::array<NumberField, 5> fields{{{"inclination", f[3]},
                                             {"node", f[4]},
                                             {"argument of perihelion", f[5]},
                                             {"eccentricity", f[6]},
                                             {"perihelion distance", f[7]}}};
    std::array<double, 5> v{};
    if (Status read = ReadNumbers(fields, v); !read) return read;
    if (f[2].empty()) return Status::Fail("the perihelion time is missing");
    const std::optional<double> perihelion = XephemDateJd(f[2]);
    if (!perihelion) return Status::Fail("\"" + Shown(f[2]) + "\" is not a date");
    if (!(v[kE] > 1)) return Status::Fail("e = " + Shown(f[6]) + " is not a hyperbola");
    if (!(v[kQ] > 0)) return Status::Fail("q = " + Shown(f[7]) + " is not positive");
    row.perihelionDistanceAu = v[kQ];
    row.eccentricity = v[kE];
    row.inclinationDeg = v[kI];
    row.nodeDeg = v[kNode];
    row.argPerihelionDeg = v[kPeri];
    row.referenceJd = *perihelion;
    row.meanAnomalyDeg = 0;
    equinox = f[8];
  } else if (type == 'p') {
    // name,p,T,i,peri,q,node,equinox[,mag]: q comes before the node here.
    if (n < 8) return Status::Fail("a parabolic line needs 8 fields, this one has " + std::to_string(n));
    enum { kI, kPeri, kQ, kNode };
    const std::array<NumberField, 4> fields{{{"inclination", f[3]},
                                             {"argument of perihelion", f[4]},
                                             {"perihelion distance", f[5]},
                                             {"node", f[6]}}};
    std::array<double, 4> v{};
    if (Status read = ReadNumbers(fields, v); !read) return read;
    if (f[2].empty()) return Status::Fail("the perihelion time is missing");
    const std::optional<double> perihelion = XephemDateJd(f[2]);
    if (!perihelion) return Status::Fail("\"" + Shown(f[2]) + "\" is not a date");
    if (!(v[kQ] > 0)) return Status::Fail("q = " + Shown(f[5]) + " is not positive");
    row.perihelionDistanceAu = v[kQ];
    row.eccentricity = 1;
    row.inclinationDeg = v[kI];
    row.nodeDeg = v[kNode];
    row.argPerihelionDeg = v[kPeri];
    row.referenceJd = *perihelion;
    row.meanAnomalyDeg = 0;
    equinox = f[7];
  } else {
    return Status::Fail("\"" + Shown(f[1]) + "\" is not an orbit type this program reads (e, h or p)");
  }
  row.epochJd = type == 'e' ? row.referenceJd : 0;
  row.nonGravA1 = row.nonGravA2 = row.nonGravA3 = 0;
  const std::optional<double> equinoxYear = DecimalNumber(equinox);
  if (!equinoxYear || *equinoxYear != 2000) {
    return Status::Fail("equinox \"" + Shown(equinox) + "\" is not J2000");
  }
  NameAndDesignation names = SplitReadableName(FirstAlternative(f[0]));
  row.name = std::move(names.name);
  row.designation = std::move(names.designation);
  row.kind = type == 'e' && !LooksLikeComet(row.name) ? OrbitRowKind::Asteroid : OrbitRowKind::Comet;
  row.mpcOrbitType = -1;
  row.hazardous = false;
  row.absoluteMagnitude = row.slopeG = std::numeric_limits<float>::quiet_NaN();
  row.cometM1 = row.cometK1 = std::numeric_limits<float>::quiet_NaN();
  row.firstObservedYear = 0;
  return CheckElements(row);
}

NameAndDesignation MpcorbLineNames(std::string_view line) {
  NameAndDesignation names;
  const std::string_view packed = Columns(line, Mpcorb(MpcorbField::Designation));
  const std::optional<std::uint32_t> number = UnpackedNumber(packed);
  names.designation = number ? std::to_string(*number) : UnpackedProvisional(packed);
  names.name = Columns(line, Mpcorb(MpcorbField::Name));
  if (names.name.empty()) names.name = number ? "(" + names.designation + ")" : names.designation;
  return names;
}

NameAndDesignation CometElsLineNames(std::string_view line) {
  NameAndDesignation names;
  names.designation = CometDesignation(line);
  names.name = Columns(line, CometEls(CometElsField::Name));
  if (names.name.empty()) names.name = names.designation;
  return names;
}

NameAndDesignation XephemLineNames(std::string_view line) {
  return SplitReadableName(FirstAlternative(TrimBlanks(line.substr(0, line.find(',')))));
}
