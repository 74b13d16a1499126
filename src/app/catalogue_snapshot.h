#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/body_set.h"

// The built-in catalogue as the commands read it: the bodies, and their
// names and start ticks as the option parsers want them.
struct CatalogueSnapshot {
  std::shared_ptr<const BodySet> bodies;
  std::vector<std::string> names;  // index = catalogue index
  std::vector<bool> defaultTicks;  // the planets and comet Encke
};

CatalogueSnapshot LoadBuiltInCatalogue();
