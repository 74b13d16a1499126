#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "catalogue/orbit_fields.h"
#include "catalogue/orbit_row.h"

enum class OrbitFileFormat : std::uint8_t;

// One line of each line-based orbit format into `row` (its strings reused).
// Empty on success; otherwise why the line cannot be used.

// MPCORB.DAT, the Minor Planet Center's one-line minor-planet orbits.
std::string ParseMpcorbLine(std::string_view line, OrbitRow& row);

// CometEls.txt, the Minor Planet Center's one-line comet orbits.
std::string ParseCometElsLine(std::string_view line, OrbitRow& row);

// An XEphem database line: "e" (elliptic), "h" (hyperbolic), "p" (parabolic).
std::string ParseXephemLine(std::string_view line, OrbitRow& row);

// The names a line gives, as far as they can be read, whether or not it is
// a usable row: for telling the user that the body named is on a bad row.
NameAndDesignation LineNames(std::string_view line, OrbitFileFormat format);

// The first columns of a data line in each format, to recognise a file.
bool LooksLikeMpcorbLine(std::string_view line);
bool LooksLikeCometElsLine(std::string_view line);
bool LooksLikeXephemLine(std::string_view line);
