#pragma once

#include <ostream>
#include <span>
#include <string>

#include "app/catalogue_snapshot.h"
#include "app/table_fields.h"
#include "model/loaded_bodies.h"

// The list command: every catalogue object's index, name and class, in
// catalogue order; TSV and CSV with a header row, JSON as an array.
// The bodies of `elementFiles` follow, read as they are written; fails with
// why a file could not be read to its end.
// `reports` receives how each file's reading went.
Status WriteCatalogueList(const CatalogueSnapshot& catalogue, TableFormat format, std::ostream& out,
                          std::span<const std::string> elementFiles = {},
                          std::vector<LoadedFileReport>* reports = nullptr);
