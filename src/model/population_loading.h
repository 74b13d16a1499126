#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/orbit_file.h"
#include "model/loaded_bodies.h"
#include "model/population.h"

// A whole orbit file into population columns, on two cores: one thread
// reads and checks the rows while the other stores them, in file order.
// The first `keepBodies` bodies are also kept one by one, numbered from
// `firstOrdinal`, for a file small enough to be listed body by body.
struct PopulationLoad {
  OrbitFileReport report;
  std::vector<LoadedBody> firstBodies;
};
PopulationLoad LoadPopulation(const std::string& path, Population& population, std::size_t keepBodies = 0,
                              std::uint64_t firstOrdinal = 0, const OrbitReadProgress& progress = {});
