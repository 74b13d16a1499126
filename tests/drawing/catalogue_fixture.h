#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "model/built_in_bodies.h"
#include "model/position_model.h"

// The built-in catalogue as the window holds it: the bodies, both models
// over them, and the names, ticks and catalogue orbits in plain vectors.
struct LoadedCatalogue {
  std::shared_ptr<const BodySet> bodies = std::make_shared<BodySet>(BuiltInBodySet());
  std::shared_ptr<const PositionModel> builtIn = MakePositionModel(ModelChoice::BuiltIn, bodies);
  std::shared_ptr<const PositionModel> trueModel = MakePositionModel(ModelChoice::True, bodies);
  std::vector<std::string> names = bodies->Names();
  std::vector<bool> ticks = bodies->StartTicks();
  std::vector<OrbitElements> orbits{bodies->CatalogueOrbits().begin(),
                                    bodies->CatalogueOrbits().end()};

  void TickOnly(std::initializer_list<int> indices) {
    ticks.assign(names.size(), false);
    for (int i : indices) ticks.at(static_cast<std::size_t>(i)) = true;
  }
};
