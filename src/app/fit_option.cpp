#include "app/fit_option.h"

#include "app/positions_table.h"
#include "drawing/position_layer.h"
#include "drawing/true_bodies.h"
#include "view/zoom.h"

std::vector<PlaneXy> TickedPlaces(const CatalogueSnapshot& catalogue,
                                  const std::vector<bool>& ticked, double jd, bool precise) {
  const std::vector<TrueBody> trueBodies =
      precise ? TrueBodiesOf(catalogue) : std::vector<TrueBody>{};
  std::vector<PlaneXy> places;
  for (std::size_t i = 0; i < catalogue.names.size() && i < catalogue.orbits.size(); ++i) {
    if (i >= ticked.size() || !ticked[i]) continue;
    if (precise && i < trueBodies.size()) {
      const HelioPosition p = TruePosition(trueBodies[i], jd);
      places.push_back({p.xAu, p.yAu});
    } else {
      const Place p =
          PlaceObject(IdentifyBody(catalogue.names[i]), catalogue.orbits[i], {jd, 1, {}});
      places.push_back({p.xAu, p.yAu});
    }
  }
  return places;
}

std::optional<FittedView> FitTicked(const CatalogueSnapshot& catalogue,
                                    const std::vector<bool>& ticked, double jd, bool precise,
                                    int width, int height, const ViewCentre& centre) {
  std::optional<PlaneXy> fixed;
  switch (centre.on) {
    case ViewCentre::On::Sun:
      break;
    case ViewCentre::On::Point:
      fixed = PlaneXy{centre.xAu, centre.yAu};
      break;
    case ViewCentre::On::Object: {
      std::vector<bool> only(catalogue.names.size(), false);
      if (centre.object >= 0 && static_cast<std::size_t>(centre.object) < only.size()) {
        only[static_cast<std::size_t>(centre.object)] = true;
      }
      const std::vector<PlaneXy> at = TickedPlaces(catalogue, only, jd, precise);
      if (!at.empty()) fixed = at.front();
      break;
    }
  }
  return FitPoints(TickedPlaces(catalogue, ticked, jd, precise), width, height, kFitMarginPx,
                   kMaxScale, fixed);
}
