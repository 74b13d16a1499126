#include "canvas/pixel_stamp.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Room, in device pixels, around a scratch drawing for glyphs that overhang
// their cell.
constexpr int kPad = 8;
const QRgb kInkProbe = qRgb(255, 0, 0);
const QRgb kFillProbe = qRgb(0, 255, 0);

// A scratch image for a drawing of width x height logical pixels, with a
// painter that draws logical (0, 0) at device (kPad, kPad).
QImage Scratch(double width, double height, double ratio) {
  QImage image(static_cast<int>(std::ceil(width * ratio)) + 2 * kPad,
               static_cast<int>(std::ceil(height * ratio)) + 2 * kPad, QImage::Format_RGB32);
  image.fill(Qt::black);
  return image;
}

void Place(QPainter& painter, double ratio) {
  painter.setTransform(QTransform(ratio, 0, 0, ratio, kPad, kPad));
}

bool FitsOffset(int v) {
  return v >= std::numeric_limits<std::int16_t>::min() &&
         v <= std::numeric_limits<std::int16_t>::max();
}

// Records where `image` holds the probe colours, relative to (kPad, kPad).
PixelStamp Record(const QImage& image) {
  PixelStamp stamp;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      // The scratch image is RGB32: compare as QImage::pixel() reports it.
      const QRgb p = line[x] | 0xFF000000u;
      if (p != kInkProbe && p != kFillProbe) continue;
      // Offsets beyond 16 bits are left out: such a drawing would be far
      // wider than any picture.
      if (!FitsOffset(x - kPad) || !FitsOffset(y - kPad)) continue;
      const PixelStamp::Offset at{static_cast<std::int16_t>(x - kPad),
                                  static_cast<std::int16_t>(y - kPad)};
      (p == kInkProbe ? stamp.ink : stamp.fill).push_back(at);
      const bool first = stamp.ink.size() + stamp.fill.size() == 1;
      stamp.minDx = first ? at.dx : std::min(stamp.minDx, at.dx);
      stamp.minDy = first ? at.dy : std::min(stamp.minDy, at.dy);
      stamp.maxDx = first ? at.dx : std::max(stamp.maxDx, at.dx);
      stamp.maxDy = first ? at.dy : std::max(stamp.maxDy, at.dy);
    }
  }
  return stamp;
}

void PaintOffsetsInside(const std::vector<PixelStamp::Offset>& offsets, const PixelSurface& s,
                        std::int32_t x, std::int32_t y, std::uint32_t value) {
  std::uint32_t* const anchor = s.pixels + std::ptrdiff_t{y} * s.stride + x;
  for (const PixelStamp::Offset& o : offsets) anchor[std::ptrdiff_t{o.dy} * s.stride + o.dx] = value;
}

void PaintOffsets(const std::vector<PixelStamp::Offset>& offsets, const PixelSurface& s,
                  std::int32_t x, std::int32_t y, std::uint32_t value) {
  for (const PixelStamp::Offset& o : offsets) {
    const std::int64_t px = std::int64_t{x} + o.dx;
    const std::int64_t py = std::int64_t{y} + o.dy;
    if (px >= 0 && px < s.width && py >= 0 && py < s.height) s.pixels[py * s.stride + px] = value;
  }
}

}  // namespace

void PixelStamp::Paint(const PixelSurface& surface, std::int32_t x, std::int32_t y,
                       std::uint32_t inkValue, const std::uint32_t* fillValue) const {
  const bool inside = std::int64_t{x} + minDx >= 0 && std::int64_t{y} + minDy >= 0 &&
                      std::int64_t{x} + maxDx < surface.width &&
                      std::int64_t{y} + maxDy < surface.height;
  const auto paint = inside ? PaintOffsetsInside : PaintOffsets;
  if (fillValue != nullptr) paint(fill, surface, x, y, *fillValue);
  paint(ink, surface, x, y, inkValue);
}

QRectF EllipseRect(double x, double y, double width, double height, double pixelRatio) {
  const double less = 1.0 / pixelRatio;
  return QRectF(x, y, std::max(0.0, width - less), std::max(0.0, height - less));
}

PixelStamp TextStamp(const QFont& font, const QString& text, double pixelRatio) {
  const QFontMetrics metrics(font);
  QImage image = Scratch(metrics.horizontalAdvance(text), metrics.height(), pixelRatio);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  Place(painter, pixelRatio);
  painter.setFont(font);
  painter.setPen(QColor(kInkProbe));
  painter.drawText(QPoint(0, metrics.ascent()), text);
  painter.end();
  return Record(image);
}

PixelStamp EllipseStamp(int width, int height, double pixelRatio) {
  QImage image = Scratch(width, height, pixelRatio);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  Place(painter, pixelRatio);
  QPen pen(QColor(kInkProbe), 0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  pen.setCosmetic(true);
  painter.setPen(pen);
  painter.setBrush(QColor(kFillProbe));
  // The same rectangle the canvas gives the painter for this box.
  painter.drawEllipse(EllipseRect(0, 0, width, height, pixelRatio));
  painter.end();
  return Record(image);
}
