#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/catalogue_snapshot.h"
#include "app/loaded_request.h"
#include "base/result.h"
#include "model/body_set.h"
#include "model/loaded_bodies.h"

// The bodies of the orbit files a command names: read once, before a line
// of output, so that a mistyped name or a bad file stops the command first.
struct RequestedBodies {
  // The bodies of request.names in their order, then those of the extra
  // names (a centre, the other body of an approach).
  LoadedSelection chosen;
  std::vector<LoadedBody> every;  // every body of the files, when kept
  std::vector<LoadedFileReport> reports;
};

// Reads the request's files, finding its names and `extraNames` (and
// keeping every body with `keepEvery`). Fails with what to tell the user:
// a file that could not be read, or a name no body answers to (with the
// closest names among the catalogue's and the files').
Status ReadRequestedBodies(const LoadedRequest& request, std::span<const std::string> extraNames,
                           bool keepEvery, const CatalogueSnapshot& catalogue,
                           RequestedBodies& bodies);

// The catalogue's bodies followed by `extra`: body catalogue.names.size() + k
// is extra[k].
Result<std::shared_ptr<const BodySet>> CatalogueWith(const CatalogueSnapshot& catalogue,
                                                     std::span<const LoadedBody> extra);
