#include "app/loaded_selection.h"

#include "app/object_selection.h"
#include "model/name_matching.h"

LoadedSelection SelectNamedBodies(std::span<const std::string> files,
                                  std::span<const std::string> typedNames,
                                  std::span<const std::string> catalogueNames) {
  LoadedSelection selection = SelectLoadedBodies(files, typedNames);
  if (!selection.unknownName) return selection;
  const std::string& typed = typedNames[*selection.unknownName];
  // The catalogue's spellings, and those of the files' bodies near enough
  // to be suggested (a large file's names are not all kept).
  std::vector<NameSpelling> spellings = AllSpellings(catalogueNames);
  std::vector<std::string> names(catalogueNames.begin(), catalogueNames.end());
  const std::string folded = FoldedName(typed);
  const std::size_t limit = SuggestionLimit(folded);
  const std::string error = ForEachLoadedBody(files, [&](const LoadedBody& body) {
    bool near = false;
    for (const std::string_view spelling : {std::string_view(body.name), LoadedLabel(body.name),
                                            std::string_view(body.designation)}) {
      if (EditDistance(folded, FoldedName(spelling)) > limit) continue;
      spellings.push_back({std::string(spelling), static_cast<int>(names.size())});
      near = true;
    }
    if (near) names.push_back(body.name);
  });
  if (error.empty()) selection.error += ClosestNames(typed, spellings, names);
  return selection;
}
