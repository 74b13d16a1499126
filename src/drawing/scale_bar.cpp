#include "drawing/scale_bar.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace {

constexpr std::int32_t kMargin = 10;  // pixels from the area's edges
constexpr std::int32_t kTick = 3;     // half height of the end ticks

}  // namespace

std::optional<ScaleBar> ChooseScaleBar(double pixelsPerAu, std::int32_t maxPx) {
  if (!(pixelsPerAu > 0) || !std::isfinite(pixelsPerAu) || maxPx < 2) return std::nullopt;
  const double longestAu = maxPx / pixelsPerAu;
  if (!std::isfinite(longestAu) || longestAu > 1e9) return std::nullopt;
  int exponent = static_cast<int>(std::floor(std::log10(longestAu)));
  for (int attempt = 0; attempt < 3; ++attempt, --exponent) {
    const double power = std::pow(10.0, exponent);
    for (const double mantissa : std::array{5.0, 2.0, 1.0}) {
      const double au = mantissa * power;
      const double px = au * pixelsPerAu;
      // A tiny excess from rounding in log10 does not make a bar too long.
      if (px > maxPx + 1e-9) continue;
      const auto lengthPx = static_cast<std::int32_t>(std::lround(px));
      if (lengthPx < 2) return std::nullopt;
      return ScaleBar{au, std::min(lengthPx, maxPx), exponent < 0 ? -exponent : 0};
    }
  }
  return std::nullopt;
}

std::string FormatNumber(double value, int decimals, char decimalSeparator) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals < 0 ? 0 : (decimals > 20 ? 20 : decimals),
                value);
  std::string out = text;
  for (char& c : out) {
    if (c == '.') c = decimalSeparator;
  }
  return out;
}

Rect DrawScaleBar(Canvas& canvas, const Rect& area, const ScaleBar& bar, std::string_view text,
                  Color color) {
  const TextSize size = canvas.MeasureText(text);
  const std::int32_t right = area.right - kMargin;
  const std::int32_t left = right - bar.lengthPx;
  const std::int32_t y = area.bottom - kMargin - kTick;
  canvas.SetPenColor(color);
  canvas.SetPenStyle(PenStyle::Solid);
  canvas.MoveTo(left, y);
  canvas.LineTo(right, y);
  canvas.MoveTo(left, y - kTick);
  canvas.LineTo(left, y + kTick + 1);
  canvas.MoveTo(right - 1, y - kTick);
  canvas.LineTo(right - 1, y + kTick + 1);
  const std::int32_t textLeft = left + (bar.lengthPx - size.width) / 2;
  const std::int32_t textTop = y - kTick - 1 - size.height;
  canvas.SetBrushStyle(BrushStyle::Clear);
  canvas.TextOut(textLeft, textTop, text);
  return {std::min(left, textLeft) - 2, textTop,
          std::max(right, textLeft + size.width) + 2, y + kTick + 2};
}
