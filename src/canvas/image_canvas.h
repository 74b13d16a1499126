#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "canvas/pixel_stamp.h"
#include "canvas/solid_line.h"
#include "drawing/canvas.h"

// A bitmap with its canvas: a QImage in the screen's 32-bit format drawn with
// crisp one-pixel lines (no antialiasing), as the orbit and position layers
// expect. The painter lives as long as the bitmap, so drawing a frame
// allocates nothing.
//
// Coordinates are logical pixels. At a pixel ratio R (see LayerPixelRatio)
// the image holds R times as many pixels each way and everything is drawn at
// that resolution: lines and outlines one device pixel wide, text and markers
// rasterised at their device size. At ratio 1 a logical pixel is a pixel.
class ImageCanvas final : public Canvas {
 public:
  ImageCanvas(int width, int height, double pixelRatio = 1.0);
  ~ImageCanvas() override;
  ImageCanvas(const ImageCanvas&) = delete;
  ImageCanvas& operator=(const ImageCanvas&) = delete;

  // The pixels, for presenting. Don't keep a copy while drawing goes on:
  // take Snapshot() for that.
  const QImage& Image() const { return image_; }
  // The pixels to write directly (the population's points), between the
  // painter's operations.
  QImage& MutableImage() { return image_; }
  QImage Snapshot() const { return image_.copy(); }
  int Width() const { return width_; }  // logical pixels
  int Height() const { return height_; }
  double PixelRatio() const { return ratio_; }

  // The text font: the program's face pair at a size in points (at 96 dots
  // per inch), in a colour.
  void SetFont(int points, Color color);

  void FillRect(const Rect& r) override;
  void MoveTo(std::int32_t x, std::int32_t y) override;
  void LineTo(std::int32_t x, std::int32_t y) override;
  void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
  void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override;
  void CopyRect(const Rect& dst, Canvas& source, const Rect& src) override;
  TextSize MeasureText(std::string_view text) override;

 protected:
  void PenChanged() override;
  void BrushChanged() override;

 private:
  void ApplyPen();
  void ApplyBrush();
  // A logical coordinate in device pixels, rounded to nearest.
  std::int64_t Device(std::int32_t v) const;
  // Labels, keyed by their UTF-8 text, and markers, keyed by their box
  // size: each laid out and rasterised once.
  struct Label {
    QString text;
    PixelStamp stamp;
    TextSize size;  // logical pixels
  };
  Label& CachedLabel(std::string_view text);
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using LabelMap = std::unordered_map<std::string, Label, TextHash, std::equal_to<>>;
  // Two generations: when the young one is full it becomes the old one and
  // the previous old one goes. A text still in use (a name, the legend) is
  // moved back into the young generation at its next use, so only texts
  // that stopped recurring (past distances and dates) are ever dropped and
  // laid out again, and the cache never holds more than twice the bound.
  static constexpr std::size_t kMaxCachedLabels = 1024;
  LabelMap labels_;
  LabelMap oldLabels_;
  // The last text looked up: a label is measured and then drawn.
  const std::string* lastText_ = nullptr;
  Label* lastLabel_ = nullptr;
  std::map<std::pair<int, int>, PixelStamp> ellipses_;

  int width_ = 1;  // logical pixels
  int height_ = 1;
  double ratio_ = 1.0;
  QImage image_;
  PixelSurface surface_;  // image_'s pixels, for solid lines drawn directly
  std::unique_ptr<QPainter> painter_;
  QPoint position_;
  QFont font_;
  QColor fontColor_;
  bool penDirty_ = true;
  bool brushDirty_ = true;
};

// 0x00BBGGRR to a QColor.
QColor ToQColor(Color c);

// The label font: the program's faces, crisp (no antialiasing).
QFont LabelFont(int pixelHeight);
