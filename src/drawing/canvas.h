#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "drawing/color.h"

// A rectangle in pixels; right and bottom are exclusive.
struct Rect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

// A text cell's size in pixels.
struct TextSize {
  std::int32_t width = 0;
  std::int32_t height = 0;
  friend bool operator==(const TextSize&, const TextSize&) = default;
};

enum class PenStyle { Solid, Dotted };
enum class BrushStyle { Solid, Clear };

// The raster operations the orbit and position layers draw with. Pen and
// brush state persists between calls, as on a classic GDI canvas: a new
// canvas has a black solid pen 1 pixel wide and a white solid brush.
// Coordinates outside the surface are clipped by the implementation.
class Canvas {
 public:
  virtual ~Canvas() = default;

  void SetPenColor(Color c) {
    penColor_ = c;
    PenChanged();
  }
  void SetPenStyle(PenStyle s) {
    penStyle_ = s;
    PenChanged();
  }
  // Setting a colour on a clear brush makes it solid.
  void SetBrushColor(Color c) {
    brushColor_ = c;
    brushStyle_ = BrushStyle::Solid;
    BrushChanged();
  }
  void SetBrushStyle(BrushStyle s) {
    brushStyle_ = s;
    BrushChanged();
  }

  Color PenColor() const { return penColor_; }
  PenStyle PenStyleNow() const { return penStyle_; }
  Color BrushColor() const { return brushColor_; }
  BrushStyle BrushStyleNow() const { return brushStyle_; }

  // Paints left <= x < right, top <= y < bottom in the brush colour.
  virtual void FillRect(const Rect& r) = 0;
  // FillRect for each rectangle, in one colour: a document may hold them as
  // one shape.
  virtual void FillRects(std::span<const Rect> rects);
  // FillRects at an opacity in (0, 1] over a black field: a pixel canvas
  // paints the brush colour scaled toward black, a document keeps the
  // opacity with the shape.
  virtual void FillRectsOverBlack(std::span<const Rect> rects, double opacity);
  virtual void MoveTo(std::int32_t x, std::int32_t y) = 0;
  // Line from the current position to (x, y), end pixel not painted.
  virtual void LineTo(std::int32_t x, std::int32_t y) = 0;
  // Ellipse inscribed in x1 <= x < x2, y1 <= y < y2: filled when the brush
  // is solid, outlined with the pen.
  virtual void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) = 0;
  // UTF-8 text with the top-left of its cell at (x, y); transparent
  // background when the brush is clear.
  virtual void TextOut(std::int32_t x, std::int32_t y, std::string_view text) = 0;
  // Copies the pixels of source's rectangle src onto dst of this canvas.
  virtual void CopyRect(const Rect& dst, Canvas& source, const Rect& src) = 0;
  // The cell TextOut fills for this text in the current font. A canvas
  // without fonts estimates 6 by 13 pixels a character.
  virtual TextSize MeasureText(std::string_view text);

 protected:
  virtual void PenChanged() {}
  virtual void BrushChanged() {}

 private:
  Color penColor_ = 0x000000;
  PenStyle penStyle_ = PenStyle::Solid;
  Color brushColor_ = 0xFFFFFF;
  BrushStyle brushStyle_ = BrushStyle::Solid;
};
