#include "app/object_selection.h"

#include <algorithm>

#include "model/name_matching.h"
#include "app/value_text.h"
#include "catalogue/english_names.h"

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
Result<int> SelectOne(std::string_view item, std::span<const std::string> names,
                      std::span<const NameSpelling> spellings) {
  if (IsDigits(item)) {
    const Result<std::int64_t> number = item.size() > 9 ? Result<std::int64_t>::Fail("") : ReadWholeInt(item);
    if (!number || *number >= static_cast<std::int64_t>(names.size())) {
      return Result<int>::Fail("no object has the index " + std::string(item) + " (0.." +
                               std::to_string(static_cast<std::int64_t>(names.size()) - 1) +
                               ")");
    }
    return Result<int>::Ok(static_cast<int>(*number));
  }
  return MatchObjectName(item, spellings, names);
}

}  // namespace

std::vector<NameSpelling> AllSpellings(std::span<const std::string> names) {
  std::vector<NameSpelling> spellings = CatalogueSpellings(names);
  AppendEnglishSpellings(names, spellings);
  return spellings;
}

Result<int> SelectObject(std::string_view item, std::span<const std::string> names) {
  return SelectOne(TrimSpacesAndTabs(item), names, AllSpellings(names));
}

Result<std::vector<int>> SelectObjectList(std::string_view list,
                                          std::span<const std::string> names) {
    std::vector<int> objects;
  // "all" in any case, as names are.
  if (FoldedName(TrimSpacesAndTabs(list)) == "all") {
    for (std::size_t i = 0; i < names.size(); ++i) objects.push_back(static_cast<int>(i));
    return Result<std::vector<int>>::Ok(std::move(objects));
  }
  const std::vector<NameSpelling> spellings = AllSpellings(names);
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = list.find(',', start);
    const std::string_view item = TrimSpacesAndTabs(list.substr(
        start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (item.empty()) return Result<std::vector<int>>::Fail(Quoted(list) + " names no object between commas");
    const Result<int> selected = SelectOne(item, names, spellings);
    if (!selected) return Result<std::vector<int>>::Fail(selected.Reason());
    const int index = *selected;
    if (std::find(objects.begin(), objects.end(), index) == objects.end()) {
      objects.push_back(index);
    }
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return Result<std::vector<int>>::Ok(std::move(objects));
}

Result<std::vector<bool>> SelectObjects(std::string_view list, std::span<const std::string> names) {
  Result<std::vector<int>> objects = SelectObjectList(list, names);
  if (!objects) return Result<std::vector<bool>>::Fail(objects.Error());
  std::vector<bool> ticked(names.size(), false);
  for (const int index : *objects) ticked[static_cast<std::size_t>(index)] = true;
  return Result<std::vector<bool>>::Ok(std::move(ticked));
}
