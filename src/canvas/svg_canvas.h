#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QPainter>
#include <QPolygonF>
#include <QSvgGenerator>

#include "drawing/canvas.h"

class QIODevice;

// The canvas as an SVG document: the drawing operations become vector
// shapes, never pixels. A run of MoveTo/LineTo calls (an orbit) becomes one
// polyline, an ellipse an ellipse or circle (dashed for a dotted pen), a
// filled rectangle a rect and a label a text element. Coordinates are the
// raster canvas's pixels: a line or outline runs through the centres of the
// pixels the raster canvas paints, so the document rasterised at its own
// size lies over the raster picture.
class SvgCanvas final : public Canvas {
 public:
  // Starts a document of width x height pixels on `device` (open for
  // writing), titled `title`.
  SvgCanvas(QIODevice* device, int width, int height, const QString& title);
  ~SvgCanvas() override;
  SvgCanvas(const SvgCanvas&) = delete;
  SvgCanvas& operator=(const SvgCanvas&) = delete;

  // The text font, as the raster canvas's: the program's faces at a size
  // in points (at 96 dots per inch), in a colour.
  void SetFont(int points, Color color);
  // Completes the document and writes it to the device; false when the
  // device took less than all of it. The destructor finishes an unfinished
  // document.
  bool Finish();

  void FillRect(const Rect& r) override;
  // One path of all the rectangles.
  void FillRects(std::span<const Rect> rects) override;
  void FillRectsOverBlack(std::span<const Rect> rects, double opacity) override;
  void MoveTo(std::int32_t x, std::int32_t y) override;
  void LineTo(std::int32_t x, std::int32_t y) override;
  void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
  void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override;
  // A document holds no pixels to copy: only a copy of a rectangle onto
  // itself, which changes nothing, is meaningful, and any other is ignored.
  // The scene draws both of its layers onto the one document instead.
  void CopyRect(const Rect& dst, Canvas& source, const Rect& src) override;
  TextSize MeasureText(std::string_view text) override;

 protected:
  void PenChanged() override;
  void BrushChanged() override;

 private:
  // The document's width and height in pixels, where the generator gives
  // millimetres, which renderers convert at different resolutions.
  void SizeInPixels();
  // Draws the open run of line segments as one polyline.
  void EndLineRun();
  void ApplyPen();
  void ApplyBrush();

  QIODevice* device_;
  QSize size_;
  QByteArray document_;  // the generator's output, until Finish
  QBuffer buffer_{&document_};
  QSvgGenerator generator_;
  QPainter painter_;
  QPolygonF run_;  // the open MoveTo/LineTo run, at pixel centres
  QPointF position_;
  QFont font_;        // the program's font, for the text's metrics
  QFont fontInFile_;  // the same, its faces written as a list with a generic last
  QColor fontColor_;
  bool penDirty_ = true;
  bool brushDirty_ = true;
};
