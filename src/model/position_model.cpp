#include "model/position_model.h"

#include "model/built_in_model.h"
#include "model/true_model.h"

void PositionModel::PlacesOf(std::span<const int> indices, const PlacementFrame& frame,
                             std::vector<Place>& places) const {
  places.clear();
  for (const int index : indices) {
    if (!bodies_->Contains(index)) continue;
    places.push_back(PlaceOf(static_cast<std::size_t>(index), frame));
  }
}

std::shared_ptr<const PositionModel> MakePositionModel(ModelChoice choice,
                                                       std::shared_ptr<const BodySet> bodies,
                                                       Waiting waiting) {
  switch (choice) {
    case ModelChoice::True:
      return std::make_shared<TrueModel>(std::move(bodies), waiting);
    case ModelChoice::BuiltIn:
      break;
  }
  return std::make_shared<BuiltInModel>(std::move(bodies));
}
