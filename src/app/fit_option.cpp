#include "app/fit_option.h"

#include "model/position_model.h"
#include "picture/zoom.h"

std::vector<PlaneXy> TickedPlaces(const CatalogueSnapshot& catalogue,
                                  const std::vector<bool>& ticked, double jd, bool truePositions) {
  const std::shared_ptr<const PositionModel> model =
      MakePositionModel(truePositions ? ModelChoice::True : ModelChoice::BuiltIn, catalogue.bodies);
  std::vector<PlaneXy> places;
  for (std::size_t i = 0; i < model->Bodies().Size() && i < ticked.size(); ++i) {
    if (!ticked[i]) continue;
    const Place p = model->PlaceOf(i, {jd, 1, {}});
    places.push_back({p.xAu, p.yAu});
  }
  return places;
}

std::optional<FittedView> FitTicked(const CatalogueSnapshot& catalogue,
                                    const std::vector<bool>& ticked, double jd, bool truePositions,
                                    int width, int height, const ViewCentre& centre) {
  std::optional<PlaneXy> fixed;
  switch (centre.on) {
    case ViewCentre::On::Sun:
      break;
    case ViewCentre::On::Point:
      fixed = PlaneXy{centre.xAu, centre.yAu};
      break;
    case ViewCentre::On::Object: {
      std::vector<bool> only(ticked.size(), false);
      if (centre.object >= 0 && static_cast<std::size_t>(centre.object) < only.size()) {
        only[static_cast<std::size_t>(centre.object)] = true;
      }
      const std::vector<PlaneXy> at = TickedPlaces(catalogue, only, jd, truePositions);
      if (!at.empty()) fixed = at.front();
      break;
    }
  }
  return FitPoints(TickedPlaces(catalogue, ticked, jd, truePositions), width, height, kFitMarginPx,
                   kMaxScale, fixed);
}
