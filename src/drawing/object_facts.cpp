#include "drawing/object_facts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "astro/angles.h"

ObjectFacts FactsFromPlaces(BodyKind kind, const Place& place, const Place& earth, double jd) {
  ObjectFacts facts;
  facts.kind = kind;
  facts.jd = jd;
  facts.longitudeDeg = DegreesInOneTurn(place.longitude);
  // The true distances, out of the ecliptic too: the plane's x and y with
  // the height a latitude gives.
  const auto height = [](const Place& p) {
    const double r = std::isfinite(p.rAu) ? std::max(p.rAu, std::hypot(p.xAu, p.yAu)) : 0;
    return r * std::sin(p.latitudeDeg * (std::numbers::pi / 180));
  };
  const double z = height(place);
  facts.sunDistanceAu = std::hypot(place.xAu, place.yAu, z);
  facts.earthDistanceAu = std::hypot(place.xAu - earth.xAu, place.yAu - earth.yAu, z - height(earth));
  return facts;
}
