#include "app/catalogue_snapshot.h"

#include "model/built_in_bodies.h"

CatalogueSnapshot LoadBuiltInCatalogue() {
  CatalogueSnapshot snapshot;
  auto bodies = std::make_shared<BodySet>(BuiltInBodySet());
  snapshot.names = bodies->Names();
  snapshot.defaultTicks = bodies->StartTicks();
  snapshot.bodies = std::move(bodies);
  return snapshot;
}
