#include "canvas/svg_canvas.h"

#include <QFontMetrics>
#include <QPainterPath>
#include <algorithm>

#include "canvas/image_canvas.h"
#include "canvas/qt_text.h"

namespace {

constexpr double kDotsPerInch = 96.0;

// The raster canvas's dotted pattern: three pixels on, three off.
const QList<qreal> kDotPattern = {3, 3};

// The centre of pixel (x, y).
QPointF Centre(std::int32_t x, std::int32_t y) { return {x + 0.5, y + 0.5}; }

}  // namespace

SvgCanvas::SvgCanvas(QIODevice* device, int width, int height, const QString& title)
    : device_(device), size_(width, height) {
  buffer_.open(QIODevice::WriteOnly);
  generator_.setOutputDevice(&buffer_);
  // One user unit per pixel, and a physical size of one CSS pixel each.
  generator_.setResolution(static_cast<int>(kDotsPerInch));
  generator_.setSize(QSize(width, height));
  generator_.setViewBox(QRect(0, 0, width, height));
  generator_.setTitle(title);
  generator_.setDescription(title);
  painter_.begin(&generator_);
  SetFont(8, 0x000000);
}

SvgCanvas::~SvgCanvas() {
  if (painter_.isActive()) Finish();
}

bool SvgCanvas::Finish() {
  if (!painter_.isActive()) return false;
  EndLineRun();
  painter_.end();
  SizeInPixels();
  return device_->write(document_) == document_.size();
}

void SvgCanvas::SizeInPixels() {
  const QByteArray start = "<svg width=\"";
  const QByteArray end = "\"\n viewBox=";  // the attribute after height
  const qsizetype from = document_.indexOf(start);
  const qsizetype to = document_.indexOf(end, from);
  if (from < 0 || to < 0) return;
  const QByteArray pixels = "<svg width=\"" + QByteArray::number(size_.width()) + "\" height=\"" +
                            QByteArray::number(size_.height());
  document_.replace(from, to - from, pixels);
}

void SvgCanvas::SetFont(int points, Color color) {
  font_ = ProgramFont(static_cast<int>(std::lround(points * kDotsPerInch / 72.0)));
  // The generator writes the first face alone; a viewer without it would
  // fall back to its default, often a serif face.
  fontInFile_ = font_;
  fontInFile_.setFamilies({QStringLiteral("%1, %2, sans-serif")
                               .arg(QLatin1String(kPreferredFace), QLatin1String(kFallbackFace))});
  fontColor_ = ToQColor(color);
}

void SvgCanvas::PenChanged() {
  // A run ends where the pen changes: it was drawn in the pen it began with.
  EndLineRun();
  penDirty_ = true;
}

void SvgCanvas::BrushChanged() { brushDirty_ = true; }

void SvgCanvas::ApplyPen() {
  if (!penDirty_) return;
  QPen pen(ToQColor(PenColor()), 1);
  if (PenStyleNow() == PenStyle::Dotted) {
    pen.setCapStyle(Qt::FlatCap);  // dashes of exactly three pixels
    pen.setDashPattern(kDotPattern);
  } else {
    pen.setCapStyle(Qt::RoundCap);
  }
  pen.setJoinStyle(Qt::RoundJoin);
  painter_.setPen(pen);
  penDirty_ = false;
}

void SvgCanvas::ApplyBrush() {
  if (!brushDirty_) return;
  if (BrushStyleNow() == BrushStyle::Solid) {
    painter_.setBrush(ToQColor(BrushColor()));
  } else {
    painter_.setBrush(Qt::NoBrush);
  }
  brushDirty_ = false;
}

void SvgCanvas::EndLineRun() {
  if (run_.size() >= 2) {  // a run that never moved paints nothing
    painter_.setBrush(Qt::NoBrush);
    brushDirty_ = true;
    painter_.drawPolyline(run_);
  }
  run_.clear();
}

void SvgCanvas::FillRect(const Rect& r) {
  EndLineRun();
  if (r.right <= r.left || r.bottom <= r.top) return;
  painter_.fillRect(QRectF(r.left, r.top, static_cast<double>(r.right) - r.left,
                           static_cast<double>(r.bottom) - r.top),
                    ToQColor(BrushColor()));
}

void SvgCanvas::FillRects(std::span<const Rect> rects) {
  EndLineRun();
  QPainterPath path;
  for (const Rect& r : rects) {
    if (r.right <= r.left || r.bottom <= r.top) continue;
    path.addRect(QRectF(r.left, r.top, static_cast<double>(r.right) - r.left,
                        static_cast<double>(r.bottom) - r.top));
  }
  if (!path.isEmpty()) painter_.fillPath(path, ToQColor(BrushColor()));
}

void SvgCanvas::FillRectsOverBlack(std::span<const Rect> rects, double opacity) {
  EndLineRun();
  QPainterPath path;
  for (const Rect& r : rects) {
    if (r.right <= r.left || r.bottom <= r.top) continue;
    path.addRect(QRectF(r.left, r.top, static_cast<double>(r.right) - r.left,
                        static_cast<double>(r.bottom) - r.top));
  }
  QColor colour = ToQColor(BrushColor());
  colour.setAlphaF(static_cast<float>(std::clamp(opacity, 0.0, 1.0)));
  if (!path.isEmpty()) painter_.fillPath(path, colour);
}

void SvgCanvas::MoveTo(std::int32_t x, std::int32_t y) {
  EndLineRun();
  position_ = Centre(x, y);
}

void SvgCanvas::LineTo(std::int32_t x, std::int32_t y) {
  if (run_.isEmpty()) {
    ApplyPen();
    run_ << position_;
  }
  const QPointF to = Centre(x, y);
  // Small orbits repeat vertices; a repeat adds nothing to the shape.
  if (to != position_) run_ << to;
  position_ = to;
}

void SvgCanvas::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  EndLineRun();
  if (x2 <= x1 || y2 <= y1) return;
  ApplyPen();
  ApplyBrush();
  // The raster outline covers the box's edge pixels: through their centres.
  const QPointF topLeft = Centre(x1, y1);
  painter_.drawEllipse(QRectF(topLeft.x(), topLeft.y(), static_cast<double>(x2) - x1 - 1,
                              static_cast<double>(y2) - y1 - 1));
}

TextSize SvgCanvas::MeasureText(std::string_view text) {
  // The raster canvas's metrics (its crisp font), so both place alike.
  const QFontMetrics metrics(LabelFont(font_.pixelSize()));
  return {metrics.horizontalAdvance(ToQString(text)), metrics.height()};
}

void SvgCanvas::TextOut(std::int32_t x, std::int32_t y, std::string_view text) {
  EndLineRun();
  const QString s = ToQString(text);
  const QFontMetricsF metrics(font_);
  if (BrushStyleNow() == BrushStyle::Solid) {
    painter_.fillRect(QRectF(x, y, metrics.horizontalAdvance(s), metrics.height()),
                      ToQColor(BrushColor()));
  }
  painter_.setFont(fontInFile_);
  painter_.setPen(fontColor_);
  penDirty_ = true;
  // (x, y) is the top-left of the text's cell; SVG places the baseline.
  painter_.drawText(QPointF(x, y + metrics.ascent()), s);
}

void SvgCanvas::CopyRect(const Rect&, Canvas&, const Rect&) { EndLineRun(); }
