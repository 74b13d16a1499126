#pragma once

#include <span>
#include <string>
#include <vector>

#include "model/loaded_bodies.h"

// The bodies of the orbit files that the typed names mean, as
// SelectLoadedBodies finds them. A name that neither a built-in object nor
// a body of the files answers to is refused with the closest names among
// both, as a mistyped built-in name is.
LoadedSelection SelectNamedBodies(std::span<const std::string> files,
                                  std::span<const std::string> typedNames,
                                  std::span<const std::string> catalogueNames);

// The closest names among the catalogue's and the files' bodies added to
// the error of a selection whose name no body answers to.
void SuggestNames(LoadedSelection& selection, std::span<const std::string> typedNames,
                  std::span<const std::string> catalogueNames);

// The summary of each file with rows left out ("4 objects from comets.txt;
// 3 rows skipped (line 2: ...)"), one line each, for standard error.
std::vector<std::string> SkippedRowsNotes(std::span<const LoadedFileReport> reports);
