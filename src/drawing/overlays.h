#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "drawing/canvas.h"
#include "drawing/edge_markers.h"
#include "drawing/label_placement.h"
#include "drawing/legend.h"
#include "drawing/marker_hits.h"
#include "drawing/position_layer.h"
#include "model/body_set.h"

// What the picture may show besides the orbits and the markers. Every one
// is off unless the user turns it on; all off, the picture is the plain one.
struct OverlayOptions {
  bool dateStamp = false;
  bool scaleBar = false;
  bool legend = false;
  bool declutter = false;  // labels placed clear of one another
  bool edgeMarkers = false;
  friend bool operator==(const OverlayOptions&, const OverlayOptions&) = default;
};

// The words the overlays write, in the picture's language (UTF-8).
struct OverlayTexts {
  std::string stamp;  // the date stamp's line (DateStampText)
  std::string title;  // a line centred at the top; empty for none
  std::string auUnit;
  char decimalSeparator = '.';
  std::string sunLabel;  // the Sun's label among placed labels; empty for none
  std::vector<LegendEntry> legend;
};

// The picture the overlays go on.
struct OverlayInput {
  Rect area;
  double scale = 0;  // pixels per AU
  Point sun;         // the Sun's pixel
  std::span<const DrawnMarker> drawn;  // the bodies drawn, in drawing order
  const BodySet* bodies = nullptr;     // their labels and kinds
  std::optional<int> selected;         // body indices: always labelled
  std::optional<int> followed;
  // The top left corner kept for the window's news (wide, high), as an
  // obstacle to the edge arrows and labels; {0, 0} when there is none.
  TextSize news;
  // Where text is measured, when not on the canvas drawn on (so that a
  // copy onto another canvas places its labels as the original did).
  Canvas* metrics = nullptr;
};

// Draws the overlays onto a finished picture, keeping what it needs from
// frame to frame (the labels' sides and its working lists) so that an
// animation step allocates nothing once the lists have grown.
class OverlayPainter {
 public:
  void Draw(Canvas& canvas, const OverlayInput& in, const OverlayOptions& options,
            const OverlayTexts& texts);
  // A new view (zoom, pan, other objects): labels need not keep their sides.
  void ForgetLabelSides() { labels_.Forget(); }

 private:
  void DrawEdgeMarkers(Canvas& canvas, Canvas& metrics, const OverlayInput& in,
                       const OverlayTexts& texts);
  void DrawLabels(Canvas& canvas, Canvas& metrics, const OverlayInput& in,
                  const OverlayTexts& texts);

  LabelPlacer labels_;
  LabelPlacer edgeLabels_;
  std::vector<LabelRequest> requests_;
  std::vector<Rect> obstacles_;  // overlays already drawn: no label covers them
  std::vector<std::string> edgeTexts_;
  std::vector<std::string_view> labelTexts_;  // by request
};

// The rank of a body's label, by its kind.
LabelRank LabelRankOf(BodyKind kind);
