#pragma once

#include <cstddef>
#include <cstdint>

#include "model/population.h"

// The vectorised inner loops over a population's columns, compiled for
// every x86-64 SIMD level that Highway knows and chosen at run time. Each
// call handles one block of bodies: `begin` and `count` are multiples of
// Population::kPadding and count <= kPopulationBlock. Time and mean anomaly
// are worked in double, the rest in float: three steps of Kepler's equation
// from E = M (Newton's with Halley's curvature term, at the cost of
// Newton's), within 1e-5 AU for the belts and 0.2 % of a up to e = 0.95.

inline constexpr std::size_t kPopulationBlock = 1024;

// Where points go: the Sun's pixel, pixels per AU and the frame's size. A
// body lands on pixel (round(sunX + x scale), round(sunY - y scale)).
struct PlotGeometry {
  float sunX = 0, sunY = 0;  // pixels
  float scale = 1;           // pixels per AU
  std::int32_t width = 0, height = 0;
  std::int32_t strideWords = 0;   // 32-bit words per row of the frame
  std::int32_t cellShift = 0;     // hit-grid cells are 2^cellShift pixels square
  std::int32_t cellsPerRow = 0;
};

// Writes each body's pixel offset (y strideWords + x) to pixelOffsets, -1
// when it falls outside the frame or has no elliptic orbit; and, when cells
// is given, its hit-grid cell (-1 likewise).
void PlotPopulationBlock(const PopulationColumns& columns, std::size_t begin, std::size_t count,
                         double daysSinceEpoch, const PlotGeometry& geometry, std::int32_t* pixelOffsets,
                         std::int32_t* cells);

// What each body adds to a density picture: the light of its key (the
// byte column the colouring reads), masked to nothing for a body the
// filters hide (its class's mask zero, H or first year past the limits).
struct DensityLight {
  const std::uint8_t* keys = nullptr;            // per body
  const std::uint64_t* keyLight = nullptr;       // 256 words (population_light.h), by key
  const std::uint64_t* classMask = nullptr;      // 256 masks by class: all ones when shown, else 0
  std::int32_t magnitudeMax = 255, yearMax = 255;  // the largest codes shown
};

// Adds each body's light to the word of its pixel in `light` (y strideWords
// + x, saturating: see AddLight), and that of a body off the frame, or
// hidden, to light[sink]. The words are fetched while the next bodies are
// worked out, so the additions cost little more than the positions.
void AccumulatePopulationBlock(const PopulationColumns& columns, std::size_t begin, std::size_t count,
                               double daysSinceEpoch, const PlotGeometry& geometry, const DensityLight& in,
                               std::uint64_t* light, std::int32_t sink);

// Writes each body's heliocentric ecliptic position in AU (NaN for the
// unbound bodies and padding).
void PopulationPositionBlock(const PopulationColumns& columns, std::size_t begin, std::size_t count,
                             double daysSinceEpoch, float* x, float* y, float* z);

// The SIMD level the kernels run with on this machine, e.g. "AVX2".
const char* PopulationKernelTarget();
