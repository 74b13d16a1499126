#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/result.h"
#include "model/position_model.h"
#include "model/sun_offset.h"

// What a headless picture is centred on: the Sun (the default), an object,
// followed from frame to frame, or a fixed point of the ecliptic plane.
struct ViewCentre {
  enum class On { Sun, Object, Point };
  On on = On::Sun;
  int object = -1;  // catalogue index, for Object
  double xAu = 0;   // for Point: AU, +x toward longitude 0,
  double yAu = 0;   //   +y toward longitude 90
};

// The farthest point a picture may be centred on, AU either way: beyond
// every orbit of the catalogue (Sedna reaches about 970 AU).
inline constexpr double kMaxCentreAu = 10000;

// An object, named as --objects names one (SelectObject), or "X,Y": two
// decimal numbers in AU within +-kMaxCentreAu.
Result<ViewCentre> ParseCentre(std::string_view text, std::span<const std::string> names);

// The Sun's offset from the picture's centre pixel `centre` that puts the
// view's centre there on Julian Day `jd` at `scale` pixels per AU, an
// object placed by `model`.
SunOffset CentreOffset(const ViewCentre& view, const PositionModel& model, double jd, double scale,
                       Point centre);
