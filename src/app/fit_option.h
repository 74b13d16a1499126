#pragma once

#include <optional>
#include <vector>

#include "app/catalogue_snapshot.h"
#include "app/centre_option.h"
#include "drawing/fit_view.h"

// Room left around the fitted objects for their markers and labels, pixels.
inline constexpr int kFitMarginPx = 30;

// The places (AU, in the ecliptic plane) of the ticked objects on Julian
// Day `jd`, by the built-in theory or at their true positions.
std::vector<PlaneXy> TickedPlaces(const CatalogueSnapshot& catalogue,
                                  const std::vector<bool>& ticked, double jd, bool truePositions);

// The view that shows every ticked object on Julian Day `jd` in a picture
// of width x height: centred on `centre` when it is not the Sun, else on
// the middle of the objects; nullopt with nothing ticked.
std::optional<FittedView> FitTicked(const CatalogueSnapshot& catalogue,
                                    const std::vector<bool>& ticked, double jd, bool truePositions,
                                    int width, int height, const ViewCentre& centre);
