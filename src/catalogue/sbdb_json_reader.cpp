#include "catalogue/sbdb_json_reader.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <istream>
#include <limits>
#include <optional>
#include <streambuf>
#include <vector>

#include "astro/constants.h"
#include "catalogue/orbit_fields.h"

namespace {

constexpr std::size_t kLongestValue = 1 << 16;  // bytes in one JSON string or number
constexpr int kDeepestNesting = 8;
constexpr std::size_t kMostFields = 256;

// The bytes of a source as a stream for the JSON parser. It cuts the input
// where a single string or number grows past kLongestValue, so that the
// parser never holds more than that, and it tells the line the parser has
// reached.
class JsonInput final : public std::streambuf {
 public:
  explicit JsonInput(ByteSource& source) : source_(source), buffer_(1 << 16) {}

  bool TooLong() const { return tooLong_; }
  // The source has nothing more to give.
  bool AtEnd() const { return atEnd_ && gptr() == egptr(); }

  // The line the parser has reached; "\n", "\r\n" and "\r" each end one.
  std::uint64_t Line() {
    for (const char* p = counted_; p < gptr(); ++p) {
      if (*p == '\r' || (*p == '\n' && !afterCr_)) ++lines_;
      afterCr_ = *p == '\r';
    }
    counted_ = gptr();
    return lines_ + 1;
  }

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    Line();
    if (tooLong_) return traits_type::eof();
    const std::size_t n = source_.Read(buffer_.data(), buffer_.size());
    if (n == 0) {
      atEnd_ = true;
      return traits_type::eof();
    }
    std::size_t kept = n;
    for (std::size_t k = 0; k < n; ++k) {
      const char c = buffer_[k];
      if (inString_) {
        if (escaped_) {
          escaped_ = false;
        } else if (c == '\\') {
          escaped_ = true;
        } else if (c == '"') {
          inString_ = false;
        }
      } else if (c == '"') {
        inString_ = true;
        run_ = 0;
      }
      const bool partOfValue = inString_ || !(c == ',' || c == ':' || c == '[' || c == ']' ||
                                              c == '{' || c == '}' || c == ' ' || c == '\n' ||
                                              c == '\r' || c == '\t');
      run_ = partOfValue ? run_ + 1 : 0;
      if (run_ > kLongestValue) {
        tooLong_ = true;
        kept = k;
        break;
      }
    }
    if (kept == 0) return traits_type::eof();
    setg(buffer_.data(), buffer_.data(), buffer_.data() + kept);
    counted_ = buffer_.data();
    return traits_type::to_int_type(buffer_[0]);
  }

 private:
  ByteSource& source_;
  std::vector<char> buffer_;
  const char* counted_ = nullptr;
  std::uint64_t lines_ = 0;
  std::size_t run_ = 0;
  bool inString_ = false;
  bool escaped_ = false;
  bool tooLong_ = false;
  bool atEnd_ = false;
  bool afterCr_ = false;
};

// The columns this reader uses.
enum Column { kFullName, kDesignation, kEpoch, kEpochMjd, kE, kA, kQ, kI, kNode, kPeri, kM, kTp, kA1, kA2, kA3,
              kH, kG, kM1, kK1, kColumns };

std::optional<Column> ColumnNamed(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, Column>, 20> kNames{{
      {"full_name", kFullName}, {"pdes", kDesignation}, {"epoch", kEpoch},
      {"epoch_mjd", kEpochMjd}, {"epoch.mjd", kEpochMjd}, {"e", kE}, {"a", kA}, {"q", kQ},
      {"i", kI}, {"om", kNode}, {"w", kPeri}, {"ma", kM}, {"tp", kTp},
      {"A1", kA1}, {"A2", kA2}, {"A3", kA3},
      // The magnitude laws: an asteroid's H and G, a comet's total M1 and K1
      // (m = M1 + 5 log10(delta) + K1 log10(r)).
      {"H", kH}, {"G", kG}, {"M1", kM1}, {"K1", kK1},
  }};
  for (const auto& [text, column] : kNames) {
    if (text == name) return column;
  }
  return std::nullopt;
}

using json = nlohmann::json;

// Follows the parser's events, keeping the field names and one row.
class SbdbEvents final : public nlohmann::json_sax<json> {
 public:
  SbdbEvents(RowCollector& rows, JsonInput& input, const std::function<bool()>& keepGoing)
      : rows_(rows), input_(input), keepGoing_(keepGoing) {}

  std::string error;
  bool stopped = false;
  bool sawData = false;

  bool null() override { return Value(std::nullopt); }
  bool boolean(bool) override { return Value(std::string("?")); }
  bool number_integer(number_integer_t v) override { return Value(std::to_string(v)); }
  bool number_unsigned(number_unsigned_t v) override { return Value(std::to_string(v)); }
  bool number_float(number_float_t, const string_t& text) override { return Value(text); }
  bool string(string_t& v) override { return Value(v); }
  bool binary(binary_t&) override { return Value(std::string("?")); }

  bool start_object(std::size_t) override { return Open(false); }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(true); }
  bool end_array() override { return Close(); }

  bool key(string_t& name) override {
    if (depth_ == 1) {
      place_ = name == "fields"    ? Place::Fields
               : name == "data"    ? Place::Data
               : name == "object"  ? Place::Object
               : name == "orbit"   ? Place::Orbit
               : name == "message" ? Place::Message
               : name == "list"    ? Place::List
                                   : Place::Other;
      if (place_ == Place::Orbit) sawOrbit_ = true;
    } else if (depth_ == 2 && place_ == Place::Object) {
      objectColumn_ = name == "fullname" ? std::optional(kFullName)
                      : name == "des"    ? std::optional(kDesignation)
                                         : std::nullopt;
    } else if (depth_ == 2 && place_ == Place::Orbit) {
      // The epoch beside the elements; each element and each model
      // parameter (A1, A2, A3) an object with its name and value.
      objectColumn_ = name == "epoch" ? std::optional(kEpoch) : std::nullopt;
      inElements_ = name == "elements" || name == "model_pars";
    } else if (InEntry()) {
      entryKey_ = name;
    }
    return true;
  }

  // What the SBDB API said instead of an object: that none or several
  // match (their designations), or another refusal; empty when it gave one.
  std::string Refusal() const {
    if (sawOrbit_ || sawData || message_.empty()) return {};
    std::string text = "JPL's database: " + message_;
    if (!matches_.empty()) {
      text += " (";
      for (std::size_t k = 0; k < matches_.size(); ++k) text += (k > 0 ? ", " : "") + matches_[k];
      text += matchCount_ > matches_.size() ? ", ...)" : ")";
    }
    return text;
  }
  bool SawObjectAnswer() const { return sawOrbit_ || !message_.empty(); }

  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
    // Where the parser stopped, so that the user can find the place: the
    // parser counts the bytes read, the one it stopped at included.
    if (!error.empty()) return false;
    const std::string line = "line " + std::to_string(input_.Line());
    if (input_.AtEnd()) {
      error = "the JSON breaks off at " + line + ", after byte " + std::to_string(position > 0 ? position - 1 : 0);
    } else {
      error = "the text is not JSON at " + line + ", byte " + std::to_string(position);
    }
    return false;
  }

 private:
  enum class Place { Other, Fields, Data, Object, Orbit, Message, List };

  // Within one of an object answer's entries: an element, a model
  // parameter or a match of the list.
  bool InEntry() const {
    return (depth_ == 4 && inElements_ && place_ == Place::Orbit) || (depth_ == 3 && place_ == Place::List);
  }

  bool Open(bool array) {
    ++depth_;
    if (depth_ > kDeepestNesting) {
      error = "the JSON is nested too deeply for a query answer";
      return false;
    }
    if (depth_ == 1 && array) {
      error = "the JSON is not a query answer (no \"fields\" and \"data\")";
      return false;
    }
    if (depth_ == 1) StartRow();  // an object answer's values gather over the whole text
    if (InEntry()) {
      entryName_.reset();
      entryValue_.reset();
      entryKey_.clear();
    }
    if (depth_ == 3 && place_ == Place::Data) {
      if (columnOf_.empty()) {
        error = "the \"data\" come before the \"fields\" that name them";
        return false;
      }
      if (!array) nestedInRow_ = true;
      sawData = true;
      StartRow();
    } else if (depth_ == 4 && place_ == Place::Data) {
      nestedInRow_ = true;
    }
    return true;
  }

  bool Close() {
    if (depth_ == 4 && inElements_ && place_ == Place::Orbit && entryName_) {
      if (const std::optional<Column> column = ColumnNamed(*entryName_)) values_[*column] = entryValue_;
    }
    if (depth_ == 3 && place_ == Place::List && matchCount_++ < kMatchesTold) {
      if (entryName_ || entryValue_) matches_.push_back(entryName_ ? *entryName_ : *entryValue_);
    }
    if (depth_ == 2 && place_ == Place::Orbit) inElements_ = false;
    if (depth_ == 1 && sawOrbit_) {
      index_ = columnOf_.size();
      FinishRow();
    }
    if (depth_ == 3 && place_ == Place::Data) {
      FinishRow();
      if ((rows_.Rows() + rows_.Skipped()) % 4096 == 0 && keepGoing_ && !keepGoing_()) {
        stopped = true;
        --depth_;
        return false;
      }
    }
    if (depth_ == 2) place_ = Place::Other;
    --depth_;
    return true;
  }

  bool Value(std::optional<std::string> text) {
    if (depth_ == 1 && place_ == Place::Message && text) {
      message_ = text->substr(0, 200);
    } else if (depth_ == 2 && (place_ == Place::Object || place_ == Place::Orbit) && objectColumn_) {
      values_[*objectColumn_] = std::move(text);
      objectColumn_.reset();
    } else if (depth_ == 4 && inElements_ && place_ == Place::Orbit) {
      if (entryKey_ == "name") entryName_ = std::move(text);
      if (entryKey_ == "value") entryValue_ = std::move(text);
    } else if (depth_ == 3 && place_ == Place::List) {
      // A match: its designation, and its name where it has one.
      if (entryKey_ == "pdes" && text) entryValue_ = text->substr(0, 80);
      if (entryKey_ == "name" && text && !text->empty()) entryName_ = text->substr(0, 80);
    }
    if (depth_ == 2 && place_ == Place::Fields) {
      if (columnOf_.size() < kMostFields) columnOf_.push_back(text ? ColumnNamed(*text) : std::nullopt);
    } else if (depth_ == 3 && place_ == Place::Data) {
      if (index_ < columnOf_.size() && columnOf_[index_]) values_[*columnOf_[index_]] = std::move(text);
      ++index_;
    }
    return true;
  }

  void StartRow() {
    index_ = 0;
    nestedInRow_ = false;
    for (auto& v : values_) v.reset();
  }

  void FinishRow() {
    const std::uint64_t line = input_.Line();
    std::string problem;
    if (nestedInRow_) {
      problem = "the row is not a flat array of values";
    } else if (index_ != columnOf_.size()) {
      problem = "the row has " + std::to_string(index_) + " values for " + std::to_string(columnOf_.size()) +
                " fields";
    } else {
      Status read = RowFromValues();
      if (read) read = CheckElements(row_);
      if (!read) problem = read.Reason();
    }
    if (problem.empty()) return rows_.Accept(row_);
    const std::optional<std::string>& readable = values_[kFullName] ? values_[kFullName] : values_[kDesignation];
    NameAndDesignation names = readable ? SplitReadableName(*readable) : NameAndDesignation{};
    rows_.Skip(line, std::move(problem), std::move(names.name), std::move(names.designation));
  }

  // The number in a column, or empty; `problem` says why when the column is
  // there but holds no number.
  std::optional<double> Number(Column column, std::string& problem) {
    const std::optional<std::string>& text = values_[column];
    if (!text) return std::nullopt;
    const std::optional<double> value = DecimalNumber(*text);
    if (!value && problem.empty() && !TrimBlanks(*text).empty()) {
      problem = "\"" + text->substr(0, 20) + "\" is not a number";
    }
    return value;
  }

  Status RowFromValues() {
    std::string problem;
    const auto e = Number(kE, problem);
    const auto a = Number(kA, problem);
    const auto q = Number(kQ, problem);
    const auto i = Number(kI, problem);
    const auto node = Number(kNode, problem);
    const auto peri = Number(kPeri, problem);
    const auto ma = Number(kM, problem);
    const auto tp = Number(kTp, problem);
    auto epoch = Number(kEpoch, problem);
    if (const auto mjd = Number(kEpochMjd, problem); !epoch && mjd) epoch = *mjd + 2400000.5;
    const auto a1 = Number(kA1, problem);
    const auto a2 = Number(kA2, problem);
    const auto a3 = Number(kA3, problem);
    if (!problem.empty()) return Status::Fail(std::move(problem));
    if (!e) return Status::Fail("e is missing");
    if (!i || !node || !peri) return Status::Fail("an angle (i, om or w) is missing");
    if (*e < 0) return Status::Fail("e is negative");
    // Published values are below 1e-6 AU/day^2; far larger ones would push
    // the body out of the planetary system in days.
    for (const auto& a : {a1, a2, a3}) {
      if (a && !(std::fabs(*a) <= 1e-4)) return Status::Fail("a non-gravitational parameter (A1, A2, A3) is out of range");
    }

    const std::string readable = values_[kFullName] ? *values_[kFullName]
                                 : values_[kDesignation] ? *values_[kDesignation]
                                                         : std::string();
    NameAndDesignation names = SplitReadableName(readable);
    if (names.designation.empty()) return Status::Fail("the name is missing");
    row_.name = std::move(names.name);
    row_.designation = std::move(names.designation);
    row_.kind = LooksLikeComet(row_.name) ? OrbitRowKind::Comet : OrbitRowKind::Asteroid;
    row_.mpcOrbitType = -1;
    row_.eccentricity = *e;
    row_.inclinationDeg = *i;
    row_.nodeDeg = *node;
    row_.argPerihelionDeg = *peri;
    if (q) {
      row_.perihelionDistanceAu = *q;
    } else if (a && *e != 1) {
      row_.perihelionDistanceAu = *a * (1 - *e);
    } else if (a) {
      return Status::Fail("e = 1 is a parabola, whose a is infinite: q is needed");
    } else {
      return Status::Fail("neither q nor a is given");
    }
    // The elements osculate at the epoch; a perihelion time alone stands for it.
    row_.epochJd = epoch ? *epoch : 0;
    row_.nonGravA1 = a1.value_or(0);
    row_.nonGravA2 = a2.value_or(0);
    row_.nonGravA3 = a3.value_or(0);
    ReadMagnitudeLaws();
    if (*e < 1 && ma && epoch) {
      row_.referenceJd = *epoch;
      row_.meanAnomalyDeg = *ma;
    } else if (tp) {
      row_.referenceJd = *tp;
      row_.meanAnomalyDeg = 0;
    } else if (*e > 1 && ma && epoch) {
      // The hyperbolic mean anomaly grows by k / |a|^1.5 radians a day.
      const double aAbs = row_.perihelionDistanceAu / (*e - 1);
      const double degPerDay = kGaussianGravitation / (aAbs * std::sqrt(aAbs)) * 180 / kPi;
      row_.referenceJd = *epoch - *ma / degPerDay;
      row_.meanAnomalyDeg = 0;
    } else {
      return Status::Fail(epoch ? "neither a mean anomaly nor a perihelion time is given" : "the epoch is missing");
    }
    return Status::Ok();
  }

  // What the row says of the body's brightness; a value that is no number
  // leaves the law unknown rather than the orbit unused.
  void ReadMagnitudeLaws() {
    const auto value = [this](Column column) {
      const std::optional<double> v = values_[column] ? DecimalNumber(*values_[column]) : std::nullopt;
      return v && *v > -100 && *v < 100 ? static_cast<float>(*v) : std::numeric_limits<float>::quiet_NaN();
    };
    row_.absoluteMagnitude = value(kH);
    row_.slopeG = value(kG);
    row_.cometM1 = value(kM1);
    row_.cometK1 = value(kK1);
  }

  RowCollector& rows_;
  JsonInput& input_;
  const std::function<bool()>& keepGoing_;
  int depth_ = 0;
  Place place_ = Place::Other;
  std::vector<std::optional<Column>> columnOf_;
  std::array<std::optional<std::string>, kColumns> values_;
  std::size_t index_ = 0;
  bool nestedInRow_ = false;
  OrbitRow row_;
  // The SBDB API's answer for one object: {"object": {...}, "orbit": {...}},
  // or {"message": ..., "list": [...]} when none or several match.
  static constexpr std::size_t kMatchesTold = 8;
  bool sawOrbit_ = false;
  bool inElements_ = false;
  std::optional<Column> objectColumn_;
  std::string entryKey_;
  std::optional<std::string> entryName_;
  std::optional<std::string> entryValue_;
  std::string message_;
  std::vector<std::string> matches_;
  std::size_t matchCount_ = 0;
};

}  // namespace

Status ReadSbdbJson(ByteSource& source, RowCollector& rows,
                    const std::function<bool()>& keepGoing) {
  JsonInput input(source);
  std::istream stream(&input);
  SbdbEvents events(rows, input, keepGoing);
  const bool complete = json::sax_parse(stream, &events, nlohmann::detail::input_format_t::json, true, true);
  if (events.stopped) return Status::Ok();
  if (input.TooLong()) return Status::Fail("a JSON value is longer than " + std::to_string(kLongestValue) + " bytes");
  if (!events.error.empty()) return Status::Fail(events.error);
  if (!complete) return Status::Fail("the text is not JSON, or it breaks off");
  if (const std::string refusal = events.Refusal(); !refusal.empty()) return Status::Fail(refusal);
  if (!events.sawData && !events.SawObjectAnswer() && rows.Rows() == 0 && rows.Skipped() == 0) {
    return Status::Fail("the JSON is not a query answer (no \"fields\" and \"data\")");
  }
  return Status::Ok();
}

bool LooksLikeJsonText(std::string_view head) {
  const std::size_t first = head.find_first_not_of(" \t\r\n");
  return first != std::string_view::npos && (head[first] == '{' || head[first] == '[');
}
