#include "canvas/image_canvas.h"

#include <QFontMetrics>
#include <QString>
#include <cmath>
#include <cstring>
#include <limits>

#include "canvas/pixel_ratio.h"
#include "canvas/qt_text.h"

namespace {

constexpr double kDotsPerInch = 96.0;

// Dotted lines: three pixels on, three off.
const QList<qreal> kDotPattern = {3, 3};

bool SameSize(const Rect& a, const Rect& b) {
  return a.right - a.left == b.right - b.left && a.bottom - a.top == b.bottom - b.top;
}

bool FitsInt32(std::int64_t v) {
  return v >= std::numeric_limits<std::int32_t>::min() &&
         v <= std::numeric_limits<std::int32_t>::max();
}

// A rectangle in logical pixels, right and bottom exclusive, as Qt's.
QRectF LogicalRect(const Rect& r, double scale) {
  return QRectF(r.left * scale, r.top * scale, (static_cast<double>(r.right) - r.left) * scale,
                (static_cast<double>(r.bottom) - r.top) * scale);
}

}  // namespace

namespace {

// QColor's rgb() of an opaque colour, without building a QColor for each of
// the thousands of segments a picture's lines take.
QRgb OpaqueRgb(Color c) { return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu); }

}  // namespace

QColor ToQColor(Color c) {
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

QFont LabelFont(int pixelHeight) {
  QFont font = ProgramFont(pixelHeight);
  font.setStyleStrategy(QFont::NoAntialias);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

ImageCanvas::ImageCanvas(int width, int height, double pixelRatio)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      ratio_(LayerPixelRatio(pixelRatio, width_, height_)),
      image_(DeviceSide(width_, ratio_), DeviceSide(height_, ratio_), QImage::Format_RGB32) {
  // The painter draws in logical pixels on an image with a pixel ratio.
  image_.setDevicePixelRatio(ratio_);
  image_.fill(Qt::white);
  surface_ = {reinterpret_cast<std::uint32_t*>(image_.bits()), image_.bytesPerLine() / 4,
              image_.width(), image_.height()};
  painter_ = std::make_unique<QPainter>(&image_);
  painter_->setRenderHint(QPainter::Antialiasing, false);
  painter_->setRenderHint(QPainter::TextAntialiasing, false);
  SetFont(8, 0x000000);
}

ImageCanvas::~ImageCanvas() { painter_->end(); }

void ImageCanvas::SetFont(int points, Color color) {
  font_ = LabelFont(static_cast<int>(std::lround(points * kDotsPerInch / 72.0)));
  fontColor_ = ToQColor(color);
  labels_.clear();
  oldLabels_.clear();
  lastText_ = nullptr;
  lastLabel_ = nullptr;
}

std::int64_t ImageCanvas::Device(std::int32_t v) const {
  if (ratio_ == 1.0) return v;
  return std::llround(static_cast<double>(v) * ratio_);
}

void ImageCanvas::PenChanged() { penDirty_ = true; }
void ImageCanvas::BrushChanged() { brushDirty_ = true; }

void ImageCanvas::ApplyPen() {
  if (!penDirty_) return;
  // A cosmetic one-pixel pen with flat caps leaves a line's end pixel unpainted.
  QPen pen(ToQColor(PenColor()), 0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  pen.setCosmetic(true);
  if (PenStyleNow() == PenStyle::Dotted) {
    // A cosmetic pen's dashes are counted in device pixels: keep them three
    // logical pixels long at any ratio.
    if (ratio_ == 1.0) {
      pen.setDashPattern(kDotPattern);
    } else {
      pen.setDashPattern({kDotPattern[0] * ratio_, kDotPattern[1] * ratio_});
    }
  }
  painter_->setPen(pen);
  penDirty_ = false;
}

void ImageCanvas::ApplyBrush() {
  if (!brushDirty_) return;
  if (BrushStyleNow() == BrushStyle::Solid) {
    painter_->setBrush(ToQColor(BrushColor()));
  } else {
    painter_->setBrush(Qt::NoBrush);
  }
  brushDirty_ = false;
}

void ImageCanvas::FillRect(const Rect& r) {
  if (r.right <= r.left || r.bottom <= r.top) return;
  painter_->fillRect(QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)),
                     ToQColor(BrushColor()));
}

void ImageCanvas::MoveTo(std::int32_t x, std::int32_t y) { position_ = QPoint(x, y); }

void ImageCanvas::LineTo(std::int32_t x, std::int32_t y) {
  const QPoint to(x, y);
  // Solid lines, the orbits, are drawn straight into the pixels: thousands
  // of short segments per picture cost far less than as painter calls.
  bool drawn = false;
  if (PenStyleNow() == PenStyle::Solid) {
    const std::int64_t x0 = Device(position_.x()), y0 = Device(position_.y());
    const std::int64_t x1 = Device(x), y1 = Device(y);
    drawn = FitsInt32(x0) && FitsInt32(y0) && FitsInt32(x1) && FitsInt32(y1) &&
            DrawSolidLine(surface_, static_cast<std::int32_t>(x0), static_cast<std::int32_t>(y0),
                          static_cast<std::int32_t>(x1), static_cast<std::int32_t>(y1),
                          OpaqueRgb(PenColor()));
  }
  if (!drawn) {
    ApplyPen();
    painter_->drawLine(position_, to);
  }
  position_ = to;
}

void ImageCanvas::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  if (x2 <= x1 || y2 <= y1) return;
  const std::int64_t width = std::int64_t{x2} - x1;
  const std::int64_t height = std::int64_t{y2} - y1;
  // Small filled ellipses with a solid outline (markers, the Sun) are
  // replayed from a stamp; anything else goes to the painter.
  if (PenStyleNow() == PenStyle::Solid && BrushStyleNow() == BrushStyle::Solid &&
      width <= kMaxStampedEllipse && height <= kMaxStampedEllipse) {
    const auto key = std::make_pair(static_cast<int>(width), static_cast<int>(height));
    auto it = ellipses_.find(key);
    const std::int64_t left = Device(x1), top = Device(y1);
    if (FitsInt32(left) && FitsInt32(top)) {
      if (it == ellipses_.end())
        it = ellipses_.emplace(key, EllipseStamp(key.first, key.second, ratio_)).first;
      const std::uint32_t fill = ToQColor(BrushColor()).rgb();
      it->second.Paint(surface_, static_cast<std::int32_t>(left), static_cast<std::int32_t>(top),
                       ToQColor(PenColor()).rgb(), &fill);
      return;
    }
  }
  ApplyPen();
  ApplyBrush();
  if (ratio_ == 1.0) {
    // An aliased ellipse in a QRect of width w covers w + 1 pixels, so the
    // box x1 <= x < x2 is the rectangle from x1 to x2 - 1.
    painter_->drawEllipse(QRect(QPoint(x1, y1), QPoint(x2 - 2, y2 - 2)));
  } else {
    painter_->drawEllipse(
        EllipseRect(x1, y1, static_cast<double>(width), static_cast<double>(height), ratio_));
  }
}

ImageCanvas::Label& ImageCanvas::CachedLabel(std::string_view text) {
  if (lastLabel_ != nullptr && *lastText_ == text) return *lastLabel_;
  auto it = labels_.find(text);
  if (it == labels_.end()) {
    if (labels_.size() >= kMaxCachedLabels) {
      oldLabels_ = std::move(labels_);
      labels_ = LabelMap();
    }
    if (auto old = oldLabels_.find(text); old != oldLabels_.end()) {
      it = labels_.insert(oldLabels_.extract(old)).position;
    } else {
      const QString s = ToQString(text);
      const QFontMetrics metrics(font_);
      it = labels_
               .emplace(std::string(text), Label{s, TextStamp(font_, s, ratio_),
                                                 {metrics.horizontalAdvance(s), metrics.height()}})
               .first;
    }
  }
  // Map nodes stay where they are while the map grows; they move between
  // the generations only through the lookup above, which resets this.
  lastText_ = &it->first;
  lastLabel_ = &it->second;
  return it->second;
}

TextSize ImageCanvas::MeasureText(std::string_view text) { return CachedLabel(text).size; }

void ImageCanvas::TextOut(std::int32_t x, std::int32_t y, std::string_view text) {
  Label& label = CachedLabel(text);
  if (BrushStyleNow() == BrushStyle::Solid) {
    painter_->fillRect(QRect(x, y, label.size.width, label.size.height), ToQColor(BrushColor()));
  }
  const std::int64_t left = Device(x), top = Device(y);
  if (!FitsInt32(left) || !FitsInt32(top)) return;  // far outside: nothing shows
  label.stamp.Paint(surface_, static_cast<std::int32_t>(left), static_cast<std::int32_t>(top),
                         fontColor_.rgb(), nullptr);
}

void ImageCanvas::CopyRect(const Rect& dst, Canvas& source, const Rect& src) {
  auto* from = dynamic_cast<ImageCanvas*>(&source);
  if (from == nullptr) return;
  const QImage& srcImage = from->image_;
  // The common case, a whole layer onto a layer of the same size, is one
  // memory copy.
  if (dst == src && src == Rect{0, 0, Width(), Height()} && from->ratio_ == ratio_ &&
      image_.isDetached() && srcImage.size() == image_.size() &&
      srcImage.format() == image_.format() && srcImage.bytesPerLine() == image_.bytesPerLine()) {
    std::memcpy(image_.bits(), srcImage.constBits(),
                static_cast<std::size_t>(image_.sizeInBytes()));
    return;
  }
  if (ratio_ != 1.0 || from->ratio_ != 1.0) {
    // The source rectangle is taken in the source image's device pixels.
    painter_->drawImage(LogicalRect(dst, 1.0), srcImage, LogicalRect(src, from->ratio_));
    return;
  }
  const QRect target(QPoint(dst.left, dst.top), QPoint(dst.right - 1, dst.bottom - 1));
  const QRect origin(QPoint(src.left, src.top), QPoint(src.right - 1, src.bottom - 1));
  if (SameSize(dst, src)) {
    painter_->drawImage(target.topLeft(), srcImage, origin);
  } else {
    painter_->drawImage(target, srcImage, origin);
  }
}
