#pragma once

#include <string>
#include <vector>

#include "drawing/canvas.h"
#include "model/pixel_math.h"

// A canvas that draws nothing and records every call with its arguments and
// the pen and brush in force, so tests can check vertices and rectangles.
struct DrawCall {
  enum class Op { FillRect, MoveTo, LineTo, Ellipse, TextOut, CopyRect };
  Op op;
  Rect rect;         // FillRect, Ellipse (x1, y1, x2, y2), CopyRect (destination)
  Point at;          // MoveTo, LineTo, TextOut
  std::string text;  // TextOut
  Color pen = 0;
  PenStyle penStyle = PenStyle::Solid;
  Color brush = 0;
  BrushStyle brushStyle = BrushStyle::Solid;
};

class RecordingCanvas final : public Canvas {
 public:
  std::vector<DrawCall> calls;

  std::vector<DrawCall> Of(DrawCall::Op op) const {
    std::vector<DrawCall> out;
    for (const DrawCall& c : calls) {
      if (c.op == op) out.push_back(c);
    }
    return out;
  }

  void FillRect(const Rect& r) override { Record(DrawCall::Op::FillRect).rect = r; }
  void MoveTo(std::int32_t x, std::int32_t y) override { Record(DrawCall::Op::MoveTo).at = {x, y}; }
  void LineTo(std::int32_t x, std::int32_t y) override { Record(DrawCall::Op::LineTo).at = {x, y}; }
  void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override {
    Record(DrawCall::Op::Ellipse).rect = {x1, y1, x2, y2};
  }
  void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override {
    DrawCall& c = Record(DrawCall::Op::TextOut);
    c.at = {x, y};
    c.text = std::string(text);
  }
  void CopyRect(const Rect& dst, Canvas&, const Rect&) override {
    Record(DrawCall::Op::CopyRect).rect = dst;
  }

 private:
  DrawCall& Record(DrawCall::Op op) {
    calls.push_back({op, {}, {}, {}, PenColor(), PenStyleNow(), BrushColor(), BrushStyleNow()});
    return calls.back();
  }
};
