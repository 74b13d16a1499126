#pragma once

// Indices of the built-in catalogue's objects that tests name, in the
// catalogue's order; the catalogue tests check them against its names.
inline constexpr int kMercury = 0;
inline constexpr int kEarth = 2;
inline constexpr int kMars = 3;
inline constexpr int kSaturn = 5;
inline constexpr int kNeptune = 7;
inline constexpr int kPluto = 8;
inline constexpr int kSedna = 9;
inline constexpr int kCeres = 11;
inline constexpr int kHalley = 16;
inline constexpr int kEncke = 23;
inline constexpr int kVesta = 26;
inline constexpr int kFr85 = 35;  // "Астероид 2001 FR85", the last
// The planets come first, Mercury to Neptune.
inline constexpr int kPlanets = 8;
