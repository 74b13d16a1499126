#include "canvas/pixel_stamp.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace {

// Room around a scratch drawing for glyphs that overhang their cell.
constexpr int kPad = 8;
const QRgb kInkProbe = qRgb(255, 0, 0);
const QRgb kFillProbe = qRgb(0, 255, 0);

QImage Scratch(int width, int height) {
  QImage image(width + 2 * kPad, height + 2 * kPad, QImage::Format_RGB32);
  image.fill(Qt::black);
  return image;
}

// Records where `image` holds the probe colours, relative to (kPad, kPad).
PixelStamp Record(const QImage& image) {
  PixelStamp stamp;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      const PixelStamp::Offset at{static_cast<std::int16_t>(x - kPad),
                                  static_cast<std::int16_t>(y - kPad)};
      if (p == kInkProbe) stamp.ink.push_back(at);
      if (p == kFillProbe) stamp.fill.push_back(at);
    }
  }
  return stamp;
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
  if (fillValue != nullptr) PaintOffsets(fill, surface, x, y, *fillValue);
  PaintOffsets(ink, surface, x, y, inkValue);
}

PixelStamp TextStamp(const QFont& font, const QString& text) {
  const QFontMetrics metrics(font);
  QImage image = Scratch(metrics.horizontalAdvance(text), metrics.height());
  QPainter painter(&image);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setFont(font);
  painter.setPen(QColor(kInkProbe));
  painter.drawText(QPoint(kPad, kPad + metrics.ascent()), text);
  painter.end();
  return Record(image);
}

PixelStamp EllipseStamp(int width, int height) {
  QImage image = Scratch(width, height);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  QPen pen(QColor(kInkProbe), 0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  pen.setCosmetic(true);
  painter.setPen(pen);
  painter.setBrush(QColor(kFillProbe));
  // The same rectangle the canvas gives the painter for this box.
  painter.drawEllipse(QRect(QPoint(kPad, kPad), QPoint(kPad + width - 2, kPad + height - 2)));
  painter.end();
  return Record(image);
}
