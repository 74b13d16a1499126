#pragma once

#include "model/body_kind.h"
#include "model/position_model.h"

// What the user is told about a drawn body: what it is, where it is and how
// far it is, all from the places the markers are drawn at.

struct ObjectFacts {
  BodyKind kind = BodyKind::Planet;
  double jd = 0;               // Julian Day of the picture
  double longitudeDeg = 0;     // heliocentric ecliptic longitude, 0 <= l < 360
  double sunDistanceAu = 0;    // from the Sun
  double earthDistanceAu = 0;  // from the Earth's drawn place on the same day
  double epochJd = 0;          // when its elements osculate; 0 for a body with none (the planets)
};

// The facts of a body of `kind` drawn at `place`, with the Earth at `earth`
// on the same Julian Day `jd`.
ObjectFacts FactsFromPlaces(BodyKind kind, const Place& place, const Place& earth, double jd);
