#include "view/object_rows.h"

#include <utility>
#include <vector>

#include "canvas/qt_text.h"
#include "view/control_panel.h"
#include "view/object_list.h"

std::size_t ObjectRows::AddBodies(std::span<const LoadedBody> bodies) {
  const std::size_t before = scene_.Bodies().Size();
  const std::size_t added = scene_.AddLoadedBodies(bodies);
  // The rows go after the bodies already listed, before any population's.
  for (std::size_t i = before; i < before + added; ++i) {
    panel_.InsertObjectRow(static_cast<int>(i), scene_.Bodies().Name(i));
  }
  return added;
}

void ObjectRows::AddPopulation(std::shared_ptr<const Population> population, const QString& name) {
  scene_.AddPopulation(std::move(population));
  panel_.InsertObjectRow(panel_.ObjectRowCount(), ToUtf8(name));
}

void ObjectRows::RemovePopulations() {
  for (std::size_t k = scene_.PopulationCount(); k-- > 0;) {
    panel_.RemoveObjectRow(static_cast<int>(scene_.Bodies().Size() + k));
  }
  scene_.ClearPopulations();
}

void ObjectRows::TickPopulations(bool ticked) {
  for (std::size_t k = 0; k < scene_.PopulationCount(); ++k) {
    panel_.TickObjectRow(static_cast<int>(scene_.Bodies().Size() + k), ticked);
  }
}

std::size_t ObjectRows::PopulationBodyCount() const {
  std::size_t count = 0;
  for (std::size_t k = 0; k < scene_.PopulationCount(); ++k) {
    count += scene_.LoadedPopulation(k).Bodies()->Size();
  }
  return count;
}

void ObjectRows::ApplyTicks(bool belts, std::optional<Scene::PopulationHit>& picked) {
  std::vector<bool> ticks = panel_.Objects()->Ticks();
  const std::size_t bodies = scene_.Bodies().Size();
  for (std::size_t k = 0; k < scene_.PopulationCount(); ++k) {
    const bool shown = bodies + k < ticks.size() && ticks[bodies + k];
    if (!shown && picked && picked->population == k) picked.reset();
    scene_.SetPopulationShown(k, shown);
  }
  ticks.resize(bodies);
  scene_.DrawOrbits(ticks, belts);
}
