#include "model/name_matching.h"

#include <algorithm>
#include <limits>

#include "catalogue/utf8.h"
#include "model/case_folding.h"

namespace {

constexpr std::string_view kClassPrefixes[] = {"Кп. ", "Комета ", "Астероид "};
constexpr std::size_t kMaxSuggestions = 3;

std::u32string CodePoints(std::string_view text) {
  std::u32string out;
  while (!text.empty()) {
    char32_t c = 0;
    const std::size_t length = DecodeUtf8(text, c);
    out.push_back(length == 0 ? U'\uFFFD' : c);
    text.remove_prefix(length == 0 ? 1 : length);
  }
  return out;
}

}  // namespace

std::vector<NameSpelling> CatalogueSpellings(std::span<const std::string> names) {
  std::vector<NameSpelling> spellings;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const int index = static_cast<int>(i);
    spellings.push_back({names[i], index});
    for (const std::string_view prefix : kClassPrefixes) {
      if (names[i].starts_with(prefix) && names[i].size() > prefix.size()) {
        spellings.push_back({names[i].substr(prefix.size()), index});
      }
    }
  }
  return spellings;
}

std::string FoldedName(std::string_view name) {
  std::string folded;
  bool pendingBlank = false;
  for (char32_t c : CodePoints(name)) {
    if (IsNameBlank(c)) {
      pendingBlank = !folded.empty();
      continue;
    }
    if (pendingBlank) folded += ' ';
    pendingBlank = false;
    c = CaseFolded(c);
    if (c == 0x451) c = 0x435;  // ё as е
    AppendUtf8(folded, c);
  }
  return folded;
}

std::size_t EditDistance(std::string_view a, std::string_view b) {
  const std::u32string x = CodePoints(a);
  const std::u32string y = CodePoints(b);
  std::vector<std::size_t> row(y.size() + 1);
  for (std::size_t j = 0; j <= y.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= x.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= y.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (x[i - 1] == y[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[y.size()];
}

Result<int> MatchObjectName(std::string_view typed, std::span<const NameSpelling> spellings,
                            std::span<const std::string> names) {
  for (const NameSpelling& s : spellings) {
    if (s.text == typed) return Result<int>::Ok(s.index);
  }
  const std::string folded = FoldedName(typed);
  std::vector<int> matches;
  for (const NameSpelling& s : spellings) {
    if (FoldedName(s.text) == folded &&
        std::find(matches.begin(), matches.end(), s.index) == matches.end()) {
      matches.push_back(s.index);
    }
  }
  const auto nameOf = [&](int index) {
    return index >= 0 && static_cast<std::size_t>(index) < names.size()
               ? names[static_cast<std::size_t>(index)]
               : std::to_string(index);
  };
  const std::string quoted = "'" + std::string(typed) + "'";
  if (matches.size() == 1) return Result<int>::Ok(matches.front());
  if (matches.size() > 1) {
    std::string which;
    for (const int index : matches) which += (which.empty() ? "" : ", ") + nameOf(index);
    return Result<int>::Fail(quoted + " could mean more than one object: " + which);
  }

  return Result<int>::Fail("unknown object " + quoted + ClosestNames(typed, spellings, names) +
                           "; the list command prints the catalogue");
}

std::vector<std::string_view> OwnNameSpellings(std::string_view name, std::string_view designation) {
  const auto trimmed = [](std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::string_view();
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
  };
  std::vector<std::string_view> spellings;
  const auto add = [&](std::string_view text) {
    text = trimmed(text);
    if (!text.empty() && text != designation) spellings.push_back(text);
  };
  name = trimmed(name);
  if (name.starts_with('(')) {
    // "(1) Ceres": the number in parentheses, then the name.
    if (const std::size_t close = name.find(')'); close != std::string_view::npos) add(name.substr(close + 1));
    return spellings;
  }
  if (!designation.empty() && name.starts_with(designation) && name.size() > designation.size()) {
    std::string_view rest = name.substr(designation.size());
    if (rest.front() == '/') {
      // "88P/Howell": a periodic comet's name after its number.
      add(rest.substr(1));
    } else if (rest = trimmed(rest); rest.size() > 2 && rest.front() == '(' && rest.back() == ')') {
      // "C/1995 O1 (Hale-Bopp)": the name in parentheses after the designation.
      add(rest.substr(1, rest.size() - 2));
    }
  }
  return spellings;
}

std::size_t SuggestionLimit(std::string_view foldedTyped) {
  return std::max<std::size_t>(2, CodePoints(foldedTyped).size() / 3);
}

std::string ClosestNames(std::string_view typed, std::span<const NameSpelling> spellings,
                         std::span<const std::string> names) {
  const auto nameOf = [&](int index) {
    return index >= 0 && static_cast<std::size_t>(index) < names.size()
               ? names[static_cast<std::size_t>(index)]
               : std::to_string(index);
  };
  // The closest objects, each by its closest spelling, within a third of
  // the typed length (at least two edits), so that suggestions look alike.
  const std::string folded = FoldedName(typed);
  const std::size_t limit = SuggestionLimit(folded);
  std::vector<std::pair<std::size_t, int>> closest;  // distance, index
  for (const NameSpelling& s : spellings) {
    const std::size_t distance = EditDistance(folded, FoldedName(s.text));
    if (distance > limit) continue;
    const auto same = std::find_if(closest.begin(), closest.end(),
                                   [&](const auto& c) { return c.second == s.index; });
    if (same == closest.end()) {
      closest.push_back({distance, s.index});
    } else {
      same->first = std::min(same->first, distance);
    }
  }
  std::sort(closest.begin(), closest.end());
  std::string message;
  for (std::size_t i = 0; i < closest.size() && i < kMaxSuggestions; ++i) {
    message += (i == 0 ? " (closest: " : ", ") + nameOf(closest[i].second);
  }
  if (!closest.empty()) message += ")";
  return message;
}
