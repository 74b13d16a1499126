#include "drawing/object_facts.h"

#include <cmath>

#include "astro/angles.h"

ObjectFacts FactsFromPlaces(BodyKind kind, const Place& place, const Place& earth, double jd) {
  ObjectFacts facts;
  facts.kind = kind;
  facts.jd = jd;
  facts.longitudeDeg = DegreesInOneTurn(place.longitude);
  facts.sunDistanceAu = std::hypot(place.xAu, place.yAu);
  facts.earthDistanceAu = std::hypot(place.xAu - earth.xAu, place.yAu - earth.yAu);
  return facts;
}
