#pragma once

#include <cstdint>
#include <string_view>

#include "catalogue/orbit_row.h"

// What a population keeps of each body besides its orbit, one byte each, so
// that colouring and filters read a byte column in the plotting pass.

// H in quarter magnitudes from H = -10 (0) to 53.5 (254); 255 unknown.
inline constexpr std::uint8_t kUnknownMagnitude = 255;
std::uint8_t MagnitudeCode(double h);
// The largest code of a magnitude at most h (for "H <= h"): 0 for none,
// with h below the range leaving out every body.
int MagnitudeCodeAtMost(double h);

// The year of the first observation as years since 1780 (1781 or before:
// 1; 2035 or later: 255); 0 unknown, a body then always shown.
inline constexpr int kFirstYearBase = 1780;
std::uint8_t FirstYearCode(int year);  // 0 for year 0 (unknown)
int YearOfFirstYearCode(std::uint8_t code);  // 0 for code 0

// Bits of the flags column.
inline constexpr std::uint8_t kNearEarthBit = 1;  // q < 1.3 AU
inline constexpr std::uint8_t kHazardousBit = 2;  // the MPC's PHA flag
inline constexpr double kNearEarthPerihelionAu = 1.3;

// The first year a row gives, or else the year of its provisional
// designation ("2007 TA418", "C/2023 A3", "P/2010 A2"): 0 when neither.
int FirstYearOf(const OrbitRow& row);
