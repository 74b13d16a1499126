#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/name_matching.h"
#include "base/result.h"

// The objects an option names, by catalogue index or by name.

// One object: its catalogue index, or its name as MatchObjectName reads it
// (any case, with or without the class word, or in English), with the
// closest names when none matches. Every option that names an object takes
// it so.
Result<int> SelectObject(std::string_view item, std::span<const std::string> names);

// Every spelling SelectObject takes for the catalogue's names: theirs in
// Russian and in English, with and without the class word.
std::vector<NameSpelling> AllSpellings(std::span<const std::string> names);

// The objects a list names, as catalogue indices in the order named (a
// repeat adds nothing): "all" (in any case) for the whole catalogue in its order, or a
// comma-separated list of catalogue indices and names, read as
// MatchObjectName reads them (blanks around items ignored).
Result<std::vector<int>> SelectObjectList(std::string_view list,
                                          std::span<const std::string> names);

// The same objects as ticks, index = catalogue index.
Result<std::vector<bool>> SelectObjects(std::string_view list, std::span<const std::string> names);
