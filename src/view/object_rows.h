#pragma once

#include <QString>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>

#include "picture/scene.h"

class ControlPanel;
class Population;
struct LoadedBody;

// The object list's rows and the scene's bodies kept in step: the
// catalogue's rows, then the bodies loaded one by one, then one row for
// each population; a row's tick shows or hides what it stands for.
class ObjectRows {
 public:
  ObjectRows(Scene& scene, ControlPanel& panel) : scene_(scene), panel_(panel) {}

  // Adds bodies from an orbit file as ticked rows of the list and of the
  // scene (each designation once), giving how many were new.
  std::size_t AddBodies(std::span<const LoadedBody> bodies);
  // A population as one ticked row after the others, named `name`.
  void AddPopulation(std::shared_ptr<const Population> population, const QString& name);
  // Takes every population and its row away.
  void RemovePopulations();
  // Ticks every population's row, or none.
  void TickPopulations(bool ticked);
  // Bodies in the populations, all told.
  std::size_t PopulationBodyCount() const;
  // The list's ticks into the scene: the bodies' orbits and the
  // populations shown. A body picked in a population that is hidden now is
  // picked no longer.
  void ApplyTicks(bool belts, std::optional<Scene::PopulationHit>& picked);

 private:
  Scene& scene_;
  ControlPanel& panel_;
};
