#include "app/number_values.h"

#include <cmath>

#include "app/decimal_number.h"
#include "app/value_text.h"
#include "canvas/pixel_ratio.h"
#include "picture/zoom.h"

Parsed<double> ParseScale(std::string_view text) {
  double value = 0;
  if (!ReadDecimal(text, value)) {
    return Parsed<double>::Fail(Quoted(text) + " is not a number of pixels per AU");
  }
  if (!(value > 0) || value > kMaxScale) {
    return Parsed<double>::Fail(Quoted(text) +
                                " is out of range: the scale must be above 0 and at most 500");
  }
  return Parsed<double>::Ok(value);
}

Parsed<double> ParsePixelRatio(std::string_view text) {
  double value = 0;
  if (!ReadDecimal(text, value)) {
    return Parsed<double>::Fail(Quoted(text) + " is not a pixel ratio such as 2 or 1.5");
  }
  if (!(value > 0) || value > kMaxPixelRatio) {
    return Parsed<double>::Fail(Quoted(text) +
                                " is out of range: the pixel ratio must be above 0 "
                                "and at most 8");
  }
  return Parsed<double>::Ok(value);
}

Parsed<PictureSize> ParseSize(std::string_view text) {
  const std::size_t x = text.find_first_of("xX");
  const std::string_view w = x == std::string_view::npos ? text : text.substr(0, x);
  const std::string_view h = x == std::string_view::npos ? std::string_view{} : text.substr(x + 1);
  std::int64_t width = 0;
  std::int64_t height = 0;
  if (!IsDigits(w) || !IsDigits(h) || !ReadWholeInt(w, width) || !ReadWholeInt(h, height)) {
    return Parsed<PictureSize>::Fail(Quoted(text) + " is not a size of the form WxH");
  }
  if (width < 1 || height < 1 || width > kMaxPictureSide || height > kMaxPictureSide) {
    return Parsed<PictureSize>::Fail(Quoted(text) + " is out of range: each side must be 1.." +
                                     std::to_string(kMaxPictureSide) + " pixels");
  }
  return Parsed<PictureSize>::Ok(
      {static_cast<std::int32_t>(width), static_cast<std::int32_t>(height)});
}

Parsed<std::int32_t> ParseDays(std::string_view text, std::int32_t limit, bool allowZero) {
  std::int64_t value = 0;
  if (!ReadWholeInt(text, value)) {
    return Parsed<std::int32_t>::Fail(Quoted(text) + " is not a whole number of days");
  }
  if (value < -limit || value > limit || (value == 0 && !allowZero)) {
    return Parsed<std::int32_t>::Fail(Quoted(text) + " is out of range: the step must lie within " +
                                      std::to_string(-limit) + ".." + std::to_string(limit) +
                                      (allowZero ? "" : " and not be 0"));
  }
  return Parsed<std::int32_t>::Ok(static_cast<std::int32_t>(value));
}

Parsed<std::int32_t> ParseFramesPerSecond(std::string_view text, std::int32_t min,
                                          std::int32_t max) {
  std::int64_t value = 0;
  if (!ReadWholeInt(text, value) || value < min || value > max) {
    return Parsed<std::int32_t>::Fail(Quoted(text) +
                                      " is not a whole number of frames per second "
                                      "within " +
                                      std::to_string(min) + ".." + std::to_string(max));
  }
  return Parsed<std::int32_t>::Ok(static_cast<std::int32_t>(value));
}
