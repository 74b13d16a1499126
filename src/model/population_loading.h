#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/byte_source.h"
#include "catalogue/orbit_file.h"
#include "model/loaded_bodies.h"
#include "model/population.h"

// A whole orbit file into population columns, on all cores. An MPCORB file
// is cut into blocks of whole lines that several threads parse at once;
// the blocks are then taken in file order, so that the bodies, their order,
// the bad rows reported and the repeats dropped are those of a reading line
// by line. Other formats are read line by line while another thread stores
// the rows. The first `keepBodies` bodies are also kept one by one,
// numbered from `firstOrdinal`, for a file small enough to be listed body by
// body.
// When memory runs out, the columns are full (4 GiB of names), or no thread
// can start, the load stops with outOfResources and its reason in
// report.error, and the population is left empty: a fault of the machine,
// not of the file.
struct PopulationLoad {
  OrbitFileReport report;
  std::vector<LoadedBody> firstBodies;
  bool outOfResources = false;
};
PopulationLoad LoadPopulation(const std::string& path, Population& population, std::size_t keepBodies = 0,
                              std::uint64_t firstOrdinal = 0, const OrbitReadProgress& progress = {});

// How the blocks are cut and parsed (the defaults suit a whole catalogue).
struct PopulationLoadOptions {
  std::size_t blockBytes = 2 << 20;
  int threads = 0;               // parsing threads; 0: one per core
  std::size_t expectedRows = 0;  // room made for the bodies and their repeats; 0: none
};
PopulationLoad LoadPopulation(std::unique_ptr<ByteSource> source, Population& population, std::size_t keepBodies,
                              std::uint64_t firstOrdinal, const OrbitReadProgress& progress,
                              const PopulationLoadOptions& options);
