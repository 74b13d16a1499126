#include "drawing/overlays.h"

#include <algorithm>

#include "drawing/orbit_layer.h"
#include "drawing/overlay_places.h"
#include "drawing/picture_text.h"
#include "drawing/scale_bar.h"

namespace {

constexpr int kSunId = -1;  // the Sun's label among the objects' indices
constexpr Color kScaleBarColor = 0xFFFFFF;

bool IsBeyond(const Rect& area, const Rect& marker) { return !Intersects(area, marker); }

}  // namespace

LabelRank LabelRankOf(BodyKind kind) {
  switch (kind) {
    case BodyKind::Planet:
      return LabelRank::Planet;
    case BodyKind::DwarfPlanet:
      return LabelRank::DwarfPlanet;
    case BodyKind::Comet:
      return LabelRank::Comet;
    case BodyKind::Asteroid:
      return LabelRank::Asteroid;
  }
  return LabelRank::Loaded;
}

void OverlayPainter::Draw(Canvas& canvas, const OverlayInput& in, const OverlayOptions& options,
                          const OverlayTexts& texts) {
  obstacles_.clear();
  Canvas& metrics = in.metrics != nullptr ? *in.metrics : canvas;
  if (options.legend) {
    const Rect box = DrawLegend(canvas, in.area, texts.legend);
    if (box.right > box.left) obstacles_.push_back(box);
  }
  if (options.dateStamp && !texts.stamp.empty()) {
    obstacles_.push_back(DrawCornerText(canvas, in.area, Corner::TopLeft, texts.stamp));
  }
  if (!texts.title.empty()) {
    obstacles_.push_back(DrawCornerText(canvas, in.area, Corner::TopCentre, texts.title));
  }
  if (options.scaleBar) {
    const std::int32_t width = in.area.right - in.area.left;
    if (const auto bar = ChooseScaleBar(in.scale, std::min(150, width / 4))) {
      std::string text = FormatNumber(bar->lengthAu, bar->decimals, texts.decimalSeparator);
      if (!texts.auUnit.empty()) text += ' ' + texts.auUnit;
      obstacles_.push_back(DrawScaleBar(canvas, in.area, *bar, text, kScaleBarColor));
    }
  }
  // The fixed places of the window's news and of the facts line: no
  // label goes over them.
  const Rect& a = in.area;
  if (in.news.width > 0 && in.news.height > 0) {
    obstacles_.push_back({a.left, a.top, a.left + in.news.width, a.top + in.news.height});
  }
  if (options.edgeMarkers) {
    // The arrows' texts stay out of the rows their arrows keep out of.
    obstacles_.push_back({a.left, a.top, a.right, a.top + kTopRowPx});
    obstacles_.push_back({a.left, a.bottom - kBottomBandPx, a.right, a.bottom});
    DrawEdgeMarkers(canvas, metrics, in, texts);
  }
  if (options.declutter) DrawLabels(canvas, metrics, in, texts);
}

void OverlayPainter::DrawEdgeMarkers(Canvas& canvas, Canvas& metrics, const OverlayInput& in,
                                     const OverlayTexts& texts) {
  requests_.clear();
  // The texts' strings are kept from frame to frame and written over, so
  // an animation step does not allocate them anew.
  std::size_t edges = 0;
  // The arrows run below the top row (and the news under it) and above the
  // bottom band, where the stamp, the facts line and the scale bar live;
  // a picture too low for that keeps them at its edges.
  const std::int32_t top = std::max(kTopRowPx, in.news.height);
  Rect arrows = {in.area.left, in.area.top + top, in.area.right, in.area.bottom - kBottomBandPx};
  if (arrows.bottom - arrows.top < 4 * kTopRowPx) arrows = in.area;
  for (const DrawnMarker& m : in.drawn) {
    if (!IsBeyond(in.area, m.marker) || in.bodies == nullptr || !in.bodies->Contains(m.index)) {
      continue;
    }
    const auto arrow = EdgeArrowFor(arrows, m.place.pixel);
    if (!arrow) continue;
    const auto i = static_cast<std::size_t>(m.index);
    DrawEdgeArrow(canvas, *arrow, OrbitColor(i));
    // The text in two parts, the name and the distance, each measured and
    // drawn on its own: both recur from frame to frame, so the canvas's
    // text cache keeps them, where the whole text would be new each step.
    if (edgeTexts_.size() <= edges) edgeTexts_.emplace_back();
    std::string& distance = edgeTexts_[edges++];
    distance.assign(1, ' ');
    distance += FormatNumber(m.place.rAu, 1, texts.decimalSeparator);
    if (!texts.auUnit.empty()) {
      distance += ' ';
      distance += texts.auUnit;
    }
    const TextSize name = metrics.MeasureText(in.bodies->Label(i));
    const TextSize rest = metrics.MeasureText(distance);
    requests_.push_back({m.index, arrow->box,
                         {name.width + rest.width, std::max(name.height, rest.height)},
                         LabelRankOf(in.bodies->Kind(i)), false});
  }
  if (requests_.empty()) return;
  // The arrows' texts stay readable even where arrows crowd one edge: each
  // goes to a free spot beside its arrow, clear of the other overlays and of
  // every marker; one with no free spot is left out, its arrow stays.
  const std::size_t overlays = obstacles_.size();
  for (const DrawnMarker& m : in.drawn) {
    if (!IsBeyond(in.area, m.marker)) obstacles_.push_back(m.marker);
  }
  const auto& placed = edgeLabels_.Place(requests_, in.area, obstacles_);
  obstacles_.resize(overlays);
  canvas.SetBrushStyle(BrushStyle::Clear);
  for (const PlacedLabel& p : placed) {
    const std::string_view name = in.bodies->Label(static_cast<std::size_t>(p.id));
    canvas.TextOut(p.box.left, p.box.top, name);
    canvas.TextOut(p.box.left + metrics.MeasureText(name).width, p.box.top, edgeTexts_[p.request]);
    obstacles_.push_back(p.box);
  }
  for (const LabelRequest& r : requests_) obstacles_.push_back(r.marker);
}

void OverlayPainter::DrawLabels(Canvas& canvas, Canvas& metrics, const OverlayInput& in,
                                const OverlayTexts& texts) {
  requests_.clear();
  labelTexts_.clear();
  // The Sun's disc is a marker no label may cover, labelled or not.
  const Rect sun = SunRect(in.sun);
  if (!texts.sunLabel.empty()) {
    requests_.push_back({kSunId, sun, metrics.MeasureText(texts.sunLabel), LabelRank::Sun, false});
    labelTexts_.push_back(texts.sunLabel);
  } else {
    obstacles_.push_back(sun);
  }
  for (const DrawnMarker& m : in.drawn) {
    if (in.bodies == nullptr || !in.bodies->Contains(m.index)) continue;
    const auto i = static_cast<std::size_t>(m.index);
    const std::string_view label = in.bodies->Label(i);
    const bool keep = m.index == in.selected || m.index == in.followed;
    requests_.push_back(
        {m.index, m.marker, metrics.MeasureText(label), LabelRankOf(in.bodies->Kind(i)), keep});
    labelTexts_.push_back(label);
  }
  const auto& placed = labels_.Place(requests_, in.area, obstacles_);
  canvas.SetBrushStyle(BrushStyle::Clear);
  for (const PlacedLabel& p : placed) canvas.TextOut(p.box.left, p.box.top, labelTexts_[p.request]);
}
