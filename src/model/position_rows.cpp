#include "model/position_rows.h"

#include "astro/angles.h"

double ElementsEpochJd(const BodySet& bodies, std::size_t index) {
  const Theory theory = bodies.TheoryOf(index);
  const bool fromElements = theory == Theory::Elements || theory == Theory::Conic;
  return fromElements && !bodies.ElementsApproximate(index) ? bodies.EpochJd(index) : 0;
}

std::vector<PositionRow> PositionRows(const PositionModel& model, std::span<const int> objects,
                                      const PlacementFrame& frame) {
  std::vector<PositionRow> rows;
  const BodySet& bodies = model.Bodies();
  for (const int index : objects) {
    if (!bodies.Contains(index)) continue;
    const auto b = static_cast<std::size_t>(index);
    const Place p = model.PlaceOf(b, frame);
    rows.push_back({index, std::string(bodies.Name(b)), bodies.Kind(b), frame.jd,
                    DegreesInOneTurn(p.longitude), p.xAu, p.yAu, p.pixel.x, p.pixel.y, p.rAu,
                    p.latitudeDeg, p.approximate, ElementsEpochJd(bodies, b), false, 0, 0, 0,
                    0, std::nullopt});
  }
  return rows;
}
