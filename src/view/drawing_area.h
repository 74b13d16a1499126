#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>

#include "picture/facts_separator.h"
#include "view/wheel_notches.h"

class QImage;
class QLabel;

// The drawing area. A paint that the window system asks for (first show,
// resize, expose) emits `fullRedrawNeeded`, whose handler composes a frame
// and hands it over with Present(); a frame that the program composed itself
// is shown without another full redraw. Either way the frame reaches the
// screen in one copy. Frames are made at the screen's device pixel ratio
// (FramePixelRatio), so the copy scales nothing; a frame of another ratio
// (the window moved to another screen) emits `resized` to have the layers
// rebuilt.
//
// It also turns the mouse into requests: wheel notches, drags, clicks and
// double-clicks, and asks what lies under the mouse for the cursor and the
// tooltip. Over the picture, at its bottom left, it can show a line of facts.
class DrawingArea final : public QWidget {
  Q_OBJECT

 public:
  explicit DrawingArea(QWidget* parent = nullptr);

  // Where the frame to show is found at paint time (null shows black).
  void SetFrameSource(std::function<const QImage*()> source) { source_ = std::move(source); }
  // Shows the current frame, composed by the program.
  void Present();
  // The next paint runs a full redraw, as one that the window system asks for.
  void RequestFullRedraw();
  // The pixel ratio frames are drawn at for this screen.
  double FramePixelRatio() const;

  // A tooltip: its text (empty: none) and the area, in the drawing area's
  // pixels, outside which it goes away.
  struct Tip {
    QString text;
    QRect area;
  };
  // What lies under the mouse: whether a marker is at a pixel (for the
  // cursor), and the tooltip for a pixel.
  void SetMarkerLookup(std::function<bool(QPoint)> markerAt, std::function<Tip(QPoint)> tipAt);

  // Between two facts of the facts line: where it may break.
  static inline const QString kFactsSeparator = ::kFactsSeparator;
  // The line of facts over the picture's bottom left, broken between facts
  // where it would reach the scale bar's corner; an empty text hides it.
  void ShowFacts(const QString& text);
  // The facts line as given (unbroken); empty while it is hidden.
  QString FactsShown() const;
  const QLabel& FactsLine() const { return *facts_; }

 signals:
  void fullRedrawNeeded();
  void resized();
  // Whole wheel notches at a pixel: positive away from the user.
  void wheelTurned(QPoint at, int notches);
  // The left button held down moved the mouse by `by` pixels since the last
  // report (only once it has moved farther than a click's jitter).
  void dragged(QPoint by);
  // A left-button press and release without a drag, at the press.
  void clicked(QPoint at);
  void doubleClicked(QPoint at);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void PlaceFactsLine();
  void WrapFactsLine();
  void UpdateCursor(QPoint at);

  std::function<const QImage*()> source_;
  std::function<bool(QPoint)> markerAt_;
  std::function<Tip(QPoint)> tipAt_;
  QLabel* facts_ = nullptr;
  QString factsText_;  // as given, before breaking
  WheelNotches wheel_;
  QPoint pressedAt_;
  QPoint lastDragAt_;
  bool pressed_ = false;
  bool dragging_ = false;
  bool framePending_ = false;
  bool inPaint_ = false;
};
