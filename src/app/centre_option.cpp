#include "app/centre_option.h"

#include <charconv>
#include <cmath>

#include "app/object_selection.h"
#include "app/decimal_number.h"

namespace {

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

}  // namespace

Parsed<ViewCentre> ParseCentre(std::string_view text, std::span<const std::string> names) {
  ViewCentre view;
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) {
    // An object, named as --objects names it.
    const Parsed<int> object = SelectObject(text, names);
    if (!object) return Parsed<ViewCentre>::Fail(object.error);
    view.on = ViewCentre::On::Object;
    view.object = *object.value;
    return Parsed<ViewCentre>::Ok(view);
  }
  view.on = ViewCentre::On::Point;
  if (!ReadDecimal(text.substr(0, comma), view.xAu) ||
      !ReadDecimal(text.substr(comma + 1), view.yAu)) {
    return Parsed<ViewCentre>::Fail(Quoted(text) +
                                    " is not a point X,Y in AU (two numbers, such as 1.5,-2)");
  }
  if (std::abs(view.xAu) > kMaxCentreAu || std::abs(view.yAu) > kMaxCentreAu) {
    return Parsed<ViewCentre>::Fail(Quoted(text) + " is out of range: X and Y lie within -" +
                                    std::to_string(static_cast<int>(kMaxCentreAu)) + ".." +
                                    std::to_string(static_cast<int>(kMaxCentreAu)) + " AU");
  }
  return Parsed<ViewCentre>::Ok(view);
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
