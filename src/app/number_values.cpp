#include "app/number_values.h"

#include <cmath>

#include "base/decimal_text.h"
#include "app/value_text.h"
#include "canvas/pixel_ratio.h"
#include "picture/zoom.h"

Result<double> ParseScale(std::string_view text) {
  const Result<double> read = ReadDecimal(text);
  if (!read) {
    return Result<double>::Fail(Quoted(text) + " is not a number of pixels per AU");
  }
  const double value = *read;
  if (!(value > 0) || value > kMaxScale) {
    return Result<double>::Fail(Quoted(text) +
                                " is out of range: the scale must be above 0 and at most 500");
  }
  return Result<double>::Ok(value);
}

Result<double> ParsePixelRatio(std::string_view text) {
  const Result<double> read = ReadDecimal(text);
  if (!read) {
    return Result<double>::Fail(Quoted(text) + " is not a pixel ratio such as 2 or 1.5");
  }
  const double value = *read;
  if (!(value > 0) || value > kMaxPixelRatio) {
    return Result<double>::Fail(Quoted(text) +
                                " is out of range: the pixel ratio must be above 0 "
                                "and at most 8");
  }
  return Result<double>::Ok(value);
}

Result<PictureSize> ParseSize(std::string_view text) {
  const std::size_t x = text.find_first_of("xX");
  const std::string_view w = x == std::string_view::npos ? text : text.substr(0, x);
  const std::string_view h = x == std::string_view::npos ? std::string_view{} : text.substr(x + 1);
  const Result<std::int64_t> width = ReadWholeInt(w), height = ReadWholeInt(h);
  if (!IsDigits(w) || !IsDigits(h) || !width || !height) {
    return Result<PictureSize>::Fail(Quoted(text) + " is not a size of the form WxH");
  }
  if (*width < 1 || *height < 1 || *width > kMaxPictureSide || *height > kMaxPictureSide) {
    return Result<PictureSize>::Fail(Quoted(text) + " is out of range: each side must be 1.." +
                                     std::to_string(kMaxPictureSide) + " pixels");
  }
  return Result<PictureSize>::Ok(
      {static_cast<std::int32_t>(*width), static_cast<std::int32_t>(*height)});
}

Result<std::int32_t> ParseDays(std::string_view text, std::int32_t limit, bool allowZero) {
  const Result<std::int64_t> read = ReadWholeInt(text);
  if (!read) {
    return Result<std::int32_t>::Fail(Quoted(text) + " is not a whole number of days");
  }
  const std::int64_t value = *read;
  if (value < -limit || value > limit || (value == 0 && !allowZero)) {
    return Result<std::int32_t>::Fail(Quoted(text) + " is out of range: the step must lie within " +
                                      std::to_string(-limit) + ".." + std::to_string(limit) +
                                      (allowZero ? "" : " and not be 0"));
  }
  return Result<std::int32_t>::Ok(static_cast<std::int32_t>(value));
}

Result<std::int32_t> ParseFramesPerSecond(std::string_view text, std::int32_t min,
                                          std::int32_t max) {
  const Result<std::int64_t> read = ReadWholeInt(text);
  const std::int64_t value = read ? *read : 0;
  if (!read || value < min || value > max) {
    return Result<std::int32_t>::Fail(Quoted(text) +
                                      " is not a whole number of frames per second "
                                      "within " +
                                      std::to_string(min) + ".." + std::to_string(max));
  }
  return Result<std::int32_t>::Ok(static_cast<std::int32_t>(value));
}
