#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/population.h"

// The floor the population step is measured against: the plainest
// vectorised loop that does the same work, with nothing kept in double.
// Per body: M = M0 + n t, three Newton steps of Kepler's equation from E = M
// with Highway's float sine and cosine, the orbit point rotated in the plane
// and one pixel written in the body's colour.
struct FloorColumns {
  std::vector<float> meanAnomaly, meanMotion, a, b, e, cosPeri, sinPeri;
  std::vector<std::uint32_t> colour;
};

FloorColumns FloorColumnsOf(const Population& population);

// Bodies [begin, end) (multiples of 16) at `days` after the population's
// epoch into a width x height frame with the Sun at (sunX, sunY); writes
// are relaxed atomic stores, so threads may share the frame.
void PlotFloor(const FloorColumns& c, std::size_t begin, std::size_t end, float days, float sunX, float sunY,
               float scale, std::int32_t width, std::int32_t height, std::uint32_t* frame);
