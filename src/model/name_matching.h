#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

// How a user may write an object's name: on the command line, in any case,
// with or without its class word, and how a mistyped one is answered.

// One way of writing a name, and the catalogue index it means.
struct NameSpelling {
  std::string text;
  int index = 0;
};

// The spellings of the catalogue's names: each name as written, and the
// name without its class prefix ("Кп. Плутон" also as "Плутон", "Комета
// Галлея" as "Галлея"). More spellings (other languages) may be appended.
std::vector<NameSpelling> CatalogueSpellings(std::span<const std::string> names);

// A name as compared, wherever one is typed: letters case folded (any
// script; "ё" as "е"), blanks trimmed and each run of blanks made one.
std::string FoldedName(std::string_view name);

// Edits (insertions, deletions, substitutions of one character) between
// two texts, counted in code points.
std::size_t EditDistance(std::string_view a, std::string_view b);

// The catalogue index that `typed` names: a spelling equal to it as
// written, else equal once folded. Refuses a name that no spelling matches,
// suggesting the closest catalogue names, and one that matches spellings of
// different objects. `names` gives the catalogue names for the messages.
Result<int> MatchObjectName(std::string_view typed, std::span<const NameSpelling> spellings,
                            std::span<const std::string> names);

// " (closest: A, B)": the names of the objects with a spelling nearest to
// `typed` (within a third of its length, at least two edits), nearest
// first; empty when none is that near.
std::string ClosestNames(std::string_view typed, std::span<const NameSpelling> spellings,
                         std::span<const std::string> names);

// The words a loaded body's readable name holds besides its designation,
// each a spelling of the body: "Hale-Bopp" for "C/1995 O1 (Hale-Bopp)",
// "Howell" for "88P/Howell", "Ceres" for "(1) Ceres". Views into `name`;
// none for a name that is only its designation.
std::vector<std::string_view> OwnNameSpellings(std::string_view name, std::string_view designation);

// The most edits a spelling may be from `foldedTyped` (a FoldedName) and
// still be suggested.
std::size_t SuggestionLimit(std::string_view foldedTyped);
