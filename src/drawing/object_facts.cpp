#include "drawing/object_facts.h"

#include <cmath>

double LongitudeIn360(double degrees) {
  double l = std::fmod(degrees, 360.0);
  if (l < 0) l += 360.0;
  // A tiny negative angle plus 360 rounds to 360 itself.
  return l >= 360.0 ? 0.0 : l;
}

ObjectFacts FactsFromPlaces(BodyKind kind, const Place& place, const Place& earth, double jd) {
  ObjectFacts facts;
  facts.kind = kind;
  facts.jd = jd;
  facts.longitudeDeg = LongitudeIn360(place.longitude);
  facts.sunDistanceAu = std::hypot(place.xAu, place.yAu);
  facts.earthDistanceAu = std::hypot(place.xAu - earth.xAu, place.yAu - earth.yAu);
  return facts;
}
