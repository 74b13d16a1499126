#include "app/loaded_selection.h"

#include "app/object_selection.h"
#include "model/name_matching.h"

LoadedSelection SelectNamedBodies(std::span<const std::string> files,
                                  std::span<const std::string> typedNames,
                                  std::span<const std::string> catalogueNames) {
  LoadedSelection selection = SelectLoadedBodies(files, typedNames);
  SuggestNames(selection, typedNames, catalogueNames);
  return selection;
}

void SuggestNames(LoadedSelection& selection, std::span<const std::string> typedNames,
                  std::span<const std::string> catalogueNames) {
  // A name on a skipped row was told so; the near spellings were gathered
  // as the files were read, which is done only once.
  if (!selection.unknownName || selection.onSkippedRow) return;
  const std::string& typed = typedNames[*selection.unknownName];
  std::vector<NameSpelling> spellings = AllSpellings(catalogueNames);
  std::vector<std::string> names(catalogueNames.begin(), catalogueNames.end());
  for (const auto& [spelling, name] : selection.nearSpellings) {
    // One index per body, so that a body near by two spellings is named once.
    std::size_t index = catalogueNames.size();
    while (index < names.size() && names[index] != name) ++index;
    if (index == names.size()) names.push_back(name);
    spellings.push_back({spelling, static_cast<int>(index)});
  }
  selection.error += ClosestNames(typed, spellings, names);
}

std::vector<std::string> SkippedRowsNotes(std::span<const LoadedFileReport> reports) {
  std::vector<std::string> notes;
  for (const LoadedFileReport& file : reports) {
    if (file.report.skipped > 0 && file.report.error.empty()) {
      notes.push_back(OrbitFileSummary(file.report, file.fileName));
    }
  }
  return notes;
}
