#include "view/drawing_area.h"

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>
#include <string>
#include <vector>

#include "drawing/overlay_places.h"
#include "drawing/picture_text.h"

namespace {

constexpr int kFactsMargin = kOverlayMarginPx;

}  // namespace

#include "canvas/pixel_ratio.h"

DrawingArea::DrawingArea(QWidget* parent) : QWidget(parent) {
  // Every pixel comes from the frame: no background to erase first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  // Hovering changes the cursor over markers; a click on the picture takes
  // the keyboard from a text field, so that the shortcuts work.
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);

  facts_ = new QLabel(this);
  facts_->setObjectName(QStringLiteral("factsLine"));
  facts_->setAttribute(Qt::WA_TransparentForMouseEvents);
  facts_->setTextFormat(Qt::PlainText);
  facts_->setStyleSheet(QStringLiteral(
      "QLabel { color: white; background: rgba(0, 0, 0, 170); border: 1px solid #808080;"
      " padding: 3px 6px; }"));
  facts_->hide();
}

void DrawingArea::Present() {
  framePending_ = true;
  if (!inPaint_) update();
}

void DrawingArea::RequestFullRedraw() {
  framePending_ = false;
  update();
}

double DrawingArea::FramePixelRatio() const {
  return LayerPixelRatio(devicePixelRatioF(), width(), height());
}

void DrawingArea::SetMarkerLookup(std::function<bool(QPoint)> markerAt,
                                  std::function<Tip(QPoint)> tipAt) {
  markerAt_ = std::move(markerAt);
  tipAt_ = std::move(tipAt);
}

void DrawingArea::ShowFacts(const QString& text) {
  if (text.isEmpty()) {
    factsText_.clear();
    facts_->hide();
    return;
  }
  if (factsText_ != text) {
    factsText_ = text;
    WrapFactsLine();
  }
  facts_->show();
}

QString DrawingArea::FactsShown() const { return facts_->isHidden() ? QString() : factsText_; }

void DrawingArea::WrapFactsLine() {
  if (factsText_.isEmpty()) return;
  // Broken between facts, clear of the scale bar's corner; the label's
  // padding and frame take the rest of its width.
  const QFontMetrics metrics = facts_->fontMetrics();
  const Rect area = {0, 0, width(), height()};
  const std::vector<std::string> lines = WrapAtSeparators(
      factsText_.toStdString(), kFactsSeparator.toStdString(), CaptionWidth(area) - 14,
      [&metrics](std::string_view part) {
        return metrics.horizontalAdvance(QString::fromUtf8(part.data(), static_cast<qsizetype>(part.size())));
      });
  QStringList shown;
  for (const std::string& line : lines) shown << QString::fromStdString(line);
  facts_->setText(shown.join(QLatin1Char('\n')));
  facts_->adjustSize();
  PlaceFactsLine();
}

void DrawingArea::PlaceFactsLine() {
  facts_->move(kFactsMargin, height() - kFactsMargin - facts_->height());
}

bool DrawingArea::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const Tip tip = tipAt_ ? tipAt_(help->pos()) : Tip{};
  if (tip.text.isEmpty()) {
    QToolTip::hideText();
    event->ignore();
  } else {
    QToolTip::showText(help->globalPos(), tip.text, this, tip.area);
  }
  return true;
}

void DrawingArea::paintEvent(QPaintEvent*) {
  const QImage* frame = source_ ? source_() : nullptr;
  const bool otherRatio = frame != nullptr && frame->devicePixelRatio() != FramePixelRatio();
  if (!framePending_ || otherRatio) {
    inPaint_ = true;
    if (otherRatio) {
      emit resized();
    } else {
      emit fullRedrawNeeded();
    }
    inPaint_ = false;
    frame = source_ ? source_() : nullptr;
  }
  framePending_ = false;
  QPainter painter(this);
  if (frame == nullptr || frame->deviceIndependentSize() != QSizeF(size())) {
    painter.fillRect(rect(), Qt::black);
  }
  if (frame != nullptr) painter.drawImage(0, 0, *frame);
}

void DrawingArea::resizeEvent(QResizeEvent*) {
  WrapFactsLine();
  PlaceFactsLine();
  emit resized();
}

void DrawingArea::wheelEvent(QWheelEvent* event) {
  const int notches = wheel_.Add(event->angleDelta().y());
  if (notches != 0) emit wheelTurned(event->position().toPoint(), notches);
  event->accept();
}

void DrawingArea::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  pressed_ = true;
  dragging_ = false;
  pressedAt_ = lastDragAt_ = event->position().toPoint();
}

void DrawingArea::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (!pressed_ || !(event->buttons() & Qt::LeftButton)) {
    UpdateCursor(at);
    return;
  }
  if (!dragging_ && (at - pressedAt_).manhattanLength() >= QApplication::startDragDistance()) {
    dragging_ = true;
    setCursor(Qt::ClosedHandCursor);
  }
  if (!dragging_ || at == lastDragAt_) return;
  const QPoint by = at - lastDragAt_;
  lastDragAt_ = at;
  emit dragged(by);
}

void DrawingArea::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
  if (!pressed_) return;  // the release that ends a double-click
  pressed_ = false;
  if (dragging_) {
    dragging_ = false;
    UpdateCursor(event->position().toPoint());
    return;
  }
  emit clicked(pressedAt_);
}

void DrawingArea::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mouseDoubleClickEvent(event);
  pressed_ = false;
  dragging_ = false;
  emit doubleClicked(event->position().toPoint());
}

void DrawingArea::UpdateCursor(QPoint at) {
  const bool overMarker = markerAt_ && markerAt_(at);
  const Qt::CursorShape shape = overMarker ? Qt::PointingHandCursor : Qt::ArrowCursor;
  if (cursor().shape() != shape) setCursor(shape);
}
