#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/body_kind.h"
#include "model/position_model.h"

// What the drawing shows for each ticked object on a date, as numbers.

struct PositionRow {
  std::int32_t index = 0;  // catalogue index
  std::string name;
  BodyKind kind = BodyKind::Planet;
  double jd = 0;            // Julian Day, days
  double longitudeDeg = 0;  // the angle the picture places the object by, 0 <= angle < 360
  double xAu = 0;           // the drawn place, AU, before pixel rounding
  double yAu = 0;
  std::int32_t xPx = 0;  // the marker's centre pixel
  std::int32_t yPx = 0;
  // Written for the true positions only: the distance from the Sun, the
  // ecliptic latitude, and whether the date lies outside the span the
  // object's theory or elements are made for.
  double rAu = 0;
  double latitudeDeg = 0;
  bool approximate = false;
  // When the elements the place comes from osculate (TT Julian Day); 0 for
  // a body placed by a theory of its own (the planets, Pluto).
  double epochJd = 0;
  // The view from the Earth, written for the true positions only: where
  // it is in the sky (astrometric, J2000 equator), its distance from the
  // Earth, its angle from the Sun, and its magnitude where its law is known.
  bool seen = false;  // false for the Earth itself: the columns are empty
  double raDeg = 0;
  double decDeg = 0;
  double deltaAu = 0;
  double elongationDeg = 0;
  std::optional<double> magnitude;
};

// The epoch of the osculating elements body `index` is placed from, or 0:
// a planet or Pluto (a theory of its own), or elements nobody published.
double ElementsEpochJd(const BodySet& bodies, std::size_t index);

// One row per object, in the order given (catalogue indices), placed by
// `model` for the frame's Julian Day, scale and Sun pixel. Indices outside
// the model's bodies are skipped.
std::vector<PositionRow> PositionRows(const PositionModel& model, std::span<const int> objects,
                                      const PlacementFrame& frame);
