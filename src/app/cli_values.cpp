#include "app/cli_values.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/decimal_number.h"
#include "app/object_names.h"
#include "canvas/pixel_ratio.h"
#include "catalogue/english_names.h"
#include "view/zoom.h"

namespace {

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

bool IsDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Whole text as a decimal integer with an optional minus sign.
bool ReadInt(std::string_view text, std::int64_t& out) {
  const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
  if (!IsDigits(digits)) return false;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size();
}

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

Parsed<double> ParseScale(std::string_view text) {
  double value = 0;
  if (!ReadDecimal(text, value)) {
    return Parsed<double>::Fail(Quoted(text) + " is not a number of pixels per AU");
  }
  if (!(value > 0) || value > kMaxScale) {
    return Parsed<double>::Fail(Quoted(text) +
                                " is out of range: the scale must be above 0 and at most 500");
  }
  return Parsed<double>::Ok(value);
}

Parsed<double> ParsePixelRatio(std::string_view text) {
  double value = 0;
  if (!ReadDecimal(text, value)) {
    return Parsed<double>::Fail(Quoted(text) + " is not a pixel ratio such as 2 or 1.5");
  }
  if (!(value > 0) || value > kMaxPixelRatio) {
    return Parsed<double>::Fail(Quoted(text) +
                                " is out of range: the pixel ratio must be above 0 "
                                "and at most 8");
  }
  return Parsed<double>::Ok(value);
}

Parsed<PictureSize> ParseSize(std::string_view text) {
  const std::size_t x = text.find_first_of("xX");
  const std::string_view w = x == std::string_view::npos ? text : text.substr(0, x);
  const std::string_view h = x == std::string_view::npos ? std::string_view{} : text.substr(x + 1);
  std::int64_t width = 0;
  std::int64_t height = 0;
  if (!IsDigits(w) || !IsDigits(h) || !ReadInt(w, width) || !ReadInt(h, height)) {
    return Parsed<PictureSize>::Fail(Quoted(text) + " is not a size of the form WxH");
  }
  if (width < 1 || height < 1 || width > kMaxPictureSide || height > kMaxPictureSide) {
    return Parsed<PictureSize>::Fail(Quoted(text) + " is out of range: each side must be 1.." +
                                     std::to_string(kMaxPictureSide) + " pixels");
  }
  return Parsed<PictureSize>::Ok(
      {static_cast<std::int32_t>(width), static_cast<std::int32_t>(height)});
}

Parsed<std::int32_t> ParseDays(std::string_view text, std::int32_t limit, bool allowZero) {
  std::int64_t value = 0;
  if (!ReadInt(text, value)) {
    return Parsed<std::int32_t>::Fail(Quoted(text) + " is not a whole number of days");
  }
  if (value < -limit || value > limit || (value == 0 && !allowZero)) {
    return Parsed<std::int32_t>::Fail(Quoted(text) + " is out of range: the step must lie within " +
                                      std::to_string(-limit) + ".." + std::to_string(limit) +
                                      (allowZero ? "" : " and not be 0"));
  }
  return Parsed<std::int32_t>::Ok(static_cast<std::int32_t>(value));
}

Parsed<std::int32_t> ParseFramesPerSecond(std::string_view text, std::int32_t min,
                                          std::int32_t max) {
  std::int64_t value = 0;
  if (!ReadInt(text, value) || value < min || value > max) {
    return Parsed<std::int32_t>::Fail(Quoted(text) +
                                      " is not a whole number of frames per second "
                                      "within " +
                                      std::to_string(min) + ".." + std::to_string(max));
  }
  return Parsed<std::int32_t>::Ok(static_cast<std::int32_t>(value));
}

namespace {

// The English names astronomers use, as written and without their class word
// ("Comet Halley" also as "Halley", "Dwarf pl. Pluto" as "Pluto").
void AppendEnglishSpellings(std::span<const std::string> names,
                            std::vector<NameSpelling>& spellings) {
  constexpr std::string_view kClassWords[] = {"Comet ", "Dwarf pl. ", "Asteroid "};
  for (const EnglishName& english : EnglishNames()) {
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (names[i] != english.catalogueName) continue;
      const int index = static_cast<int>(i);
      spellings.push_back({std::string(english.english), index});
      for (const std::string_view word : kClassWords) {
        if (english.english.starts_with(word)) {
          spellings.push_back({std::string(english.english.substr(word.size())), index});
        }
      }
    }
  }
}

}  // namespace

namespace {

// One object named by its catalogue index or by any spelling of its name.
Parsed<int> SelectOne(std::string_view item, std::span<const std::string> names,
                      std::span<const NameSpelling> spellings) {
  if (IsDigits(item)) {
    std::int64_t number = -1;
    if (item.size() > 9 || !ReadInt(item, number) ||
        number >= static_cast<std::int64_t>(names.size())) {
      return Parsed<int>::Fail("no object has the index " + std::string(item) + " (0.." +
                               std::to_string(static_cast<std::int64_t>(names.size()) - 1) +
                               ")");
    }
    return Parsed<int>::Ok(static_cast<int>(number));
  }
  return MatchObjectName(item, spellings, names);
}

}  // namespace

std::vector<NameSpelling> AllSpellings(std::span<const std::string> names) {
  std::vector<NameSpelling> spellings = CatalogueSpellings(names);
  AppendEnglishSpellings(names, spellings);
  return spellings;
}

Parsed<int> SelectObject(std::string_view item, std::span<const std::string> names) {
  return SelectOne(TrimBlanks(item), names, AllSpellings(names));
}

Parsed<std::vector<int>> SelectObjectList(std::string_view list,
                                          std::span<const std::string> names) {
  using Result = Parsed<std::vector<int>>;
  std::vector<int> objects;
  // "all" in any case, as names are.
  if (FoldedName(TrimBlanks(list)) == "all") {
    for (std::size_t i = 0; i < names.size(); ++i) objects.push_back(static_cast<int>(i));
    return Result::Ok(std::move(objects));
  }
  const std::vector<NameSpelling> spellings = AllSpellings(names);
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = list.find(',', start);
    const std::string_view item = TrimBlanks(list.substr(
        start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (item.empty()) return Result::Fail(Quoted(list) + " names no object between commas");
    const Parsed<int> selected = SelectOne(item, names, spellings);
    if (!selected) return Result::Fail(selected.error);
    const int index = *selected.value;
    if (std::find(objects.begin(), objects.end(), index) == objects.end()) {
      objects.push_back(index);
    }
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return Result::Ok(std::move(objects));
}

Parsed<std::vector<bool>> SelectObjects(std::string_view list, std::span<const std::string> names) {
  Parsed<std::vector<int>> objects = SelectObjectList(list, names);
  if (!objects) return Parsed<std::vector<bool>>::Fail(std::move(objects.error));
  std::vector<bool> ticked(names.size(), false);
  for (const int index : *objects.value) ticked[static_cast<std::size_t>(index)] = true;
  return Parsed<std::vector<bool>>::Ok(std::move(ticked));
}

Parsed<FramePattern> FramePattern::Parse(std::string_view pattern) {
  FramePattern result;
  bool haveField = false;
  std::string* out = &result.before_;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%') {
      out->push_back(pattern[i]);
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == '%') {
      out->push_back('%');
      ++i;
      continue;
    }
    // "%d" or "%0Nd".
    std::size_t j = i + 1;
    int width = 0;
    if (j < pattern.size() && pattern[j] == '0') {
      ++j;
      if (j < pattern.size() && pattern[j] >= '1' && pattern[j] <= '9') {
        width = pattern[j] - '0';
        ++j;
      } else {
        j = pattern.size();  // malformed
      }
    }
    if (j >= pattern.size() || pattern[j] != 'd') {
      return Parsed<FramePattern>::Fail(Quoted(pattern) +
                                        ": a frame number is written %d or %0Nd (N 1..9)");
    }
    if (haveField) {
      return Parsed<FramePattern>::Fail(Quoted(pattern) + " has more than one frame-number field");
    }
    haveField = true;
    result.width_ = width;
    out = &result.after_;
    i = j;
  }
  if (!haveField) {
    return Parsed<FramePattern>::Fail(Quoted(pattern) +
                                      " needs a frame-number field such as %04d for a date range");
  }
  return Parsed<FramePattern>::Ok(std::move(result));
}

std::string FramePattern::Name(std::uint64_t frame) const {
  std::string digits = std::to_string(frame);
  if (digits.size() < static_cast<std::size_t>(width_)) {
    digits.insert(0, static_cast<std::size_t>(width_) - digits.size(), '0');
  }
  return before_ + digits + after_;
}

bool HasFrameField(std::string_view name) {
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] != '%') continue;
    if (i + 1 < name.size() && name[i + 1] == '%') {
      ++i;
      continue;
    }
    return true;
  }
  return false;
}

std::string LiteralName(std::string_view name) {
  std::string literal;
  for (std::size_t i = 0; i < name.size(); ++i) {
    literal.push_back(name[i]);
    if (name[i] == '%' && i + 1 < name.size() && name[i + 1] == '%') ++i;
  }
  return literal;
}
