#pragma once

#include <cstddef>
#include <cstdint>

#include "catalogue/orbit_row.h"

// A made-up minor-planet population with the structure of the real one: a
// main belt with the 3:1, 5:2, 7:3 and 2:1 Kirkwood gaps, Hungarias, Hildas
// in the 3:2 resonance with Jupiter (their triangle), Jupiter Trojans about
// +-60 degrees from Jupiter, near-Earth objects, Mars-crossers, Centaurs and
// a trans-Neptunian belt. For benchmarks, demos and tests; no body in it is
// real. The same seed and index always give the same body, on any machine
// (no library random distributions, whose output is implementation-defined).

// The osculating epoch of every synthetic body: 2025-11-21.0 TT.
inline constexpr double kSyntheticEpochJd = 2461000.5;

struct SyntheticBody {
  OrbitRow row;  // name "(n) yyyy XXnn" for numbered bodies, else "yyyy XXnn"
  std::uint32_t number = 0;            // minor-planet number, 0 when unnumbered
  int year = 0;                        // provisional designation: year,
  char halfMonth = 'A';                //   half-month letter,
  char order = 'A';                    //   order letter in the half month,
  int cycle = 0;                       //   and the letters' cycle count
  double absoluteMagnitude = 0;        // H, 8 to 22
  std::uint16_t mpcFlags = 0;          // orbit type bits, the NEO and PHA flags, as MPCORB writes them
  // The observation history, as MPCORB's columns 118-136 and 195-202 give
  // it: bright bodies were found early, faint ones lately; the faintest
  // unnumbered ones are seen at one opposition only, for a few days.
  int observations = 0, oppositions = 0;
  int firstYear = 0, lastYear = 0;  // the years of the arc, several oppositions
  int arcDays = 0;                  // one opposition: the arc in days (firstYear, lastYear 0)
  int lastObservation = 0;          // YYYYMMDD
};

class SyntheticPopulation {
 public:
  // `count` bodies; the first 55 % are numbered 1, 2, ...
  SyntheticPopulation(std::size_t count, std::uint64_t seed);

  std::size_t Size() const { return count_; }
  SyntheticBody Body(std::size_t index) const;  // index < Size()

 private:
  std::size_t count_;
  std::uint64_t seed_;
};
