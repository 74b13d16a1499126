#include "app/centre_option.h"

#include <charconv>
#include <cmath>

namespace {

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// The whole text as a finite decimal number.
bool ReadNumber(std::string_view text, double& out) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out, std::chars_format::general);
  return !text.empty() && ec == std::errc() && ptr == end && std::isfinite(out);
}

bool IsDigits(std::string_view text) {
  if (text.empty() || text.size() > 9) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

Parsed<ViewCentre> ParseCentre(std::string_view text, std::span<const std::string> names) {
  ViewCentre view;
  view.on = ViewCentre::On::Object;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == text) {
      view.object = static_cast<int>(i);
      return Parsed<ViewCentre>::Ok(view);
    }
  }
  if (IsDigits(text)) {
    const int index = std::stoi(std::string(text));
    if (index < static_cast<int>(names.size())) {
      view.object = index;
      return Parsed<ViewCentre>::Ok(view);
    }
    return Parsed<ViewCentre>::Fail("no object has the index " + std::string(text) + " (0.." +
                                    std::to_string(static_cast<int>(names.size()) - 1) + ")");
  }
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) {
    return Parsed<ViewCentre>::Fail("unknown object " + Quoted(text) +
                                    ": give an object's name or index, or X,Y in AU");
  }
  view.on = ViewCentre::On::Point;
  if (!ReadNumber(text.substr(0, comma), view.xAu) ||
      !ReadNumber(text.substr(comma + 1), view.yAu)) {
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
