#include "app/centre_option.h"

#include <charconv>
#include <cmath>

#include "app/object_selection.h"
#include "base/decimal_text.h"

namespace {

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

}  // namespace

Result<ViewCentre> ParseCentre(std::string_view text, std::span<const std::string> names) {
  ViewCentre view;
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) {
    // An object, named as --objects names it.
    const Result<int> object = SelectObject(text, names);
    if (!object) return Result<ViewCentre>::Fail(object.Reason());
    view.on = ViewCentre::On::Object;
    view.object = *object;
    return Result<ViewCentre>::Ok(view);
  }
  view.on = ViewCentre::On::Point;
  const Result<double> x = ReadDecimal(text.substr(0, comma));
  const Result<double> y = ReadDecimal(text.substr(comma + 1));
  if (!x || !y) {
    return Result<ViewCentre>::Fail(Quoted(text) +
                                    " is not a point X,Y in AU (two numbers, such as 1.5,-2)");
  }
  view.xAu = *x;
  view.yAu = *y;
  if (std::abs(view.xAu) > kMaxCentreAu || std::abs(view.yAu) > kMaxCentreAu) {
    return Result<ViewCentre>::Fail(Quoted(text) + " is out of range: X and Y lie within -" +
                                    std::to_string(static_cast<int>(kMaxCentreAu)) + ".." +
                                    std::to_string(static_cast<int>(kMaxCentreAu)) + " AU");
  }
  return Result<ViewCentre>::Ok(view);
}

SunOffset CentreOffset(const ViewCentre& view, const PositionModel& model, double jd, double scale,
                       Point centre) {
  switch (view.on) {
    case ViewCentre::On::Sun:
      break;
    case ViewCentre::On::Point:
      return OffsetCentringPoint(view.xAu, view.yAu, scale);
    case ViewCentre::On::Object:
      if (!model.Bodies().Contains(view.object)) break;
      return model.CentringOffset(static_cast<std::size_t>(view.object), jd, scale, centre);
  }
  return {};
}
