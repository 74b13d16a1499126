#include "view/status_line.h"

#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "drawing/overlay_places.h"

namespace {

constexpr int kStatusShownMs = 12000;  // long enough to read a wrapped line twice

}  // namespace

StatusLine::StatusLine(QWidget* picture, Moved moved) : moved_(std::move(moved)) {
  label_ = new QLabel(picture);
  label_->setObjectName(QStringLiteral("loadStatus"));
  label_->setStyleSheet(
      QStringLiteral("QLabel { color: white; background: rgba(0, 0, 0, 160); padding: 2px; }"));
  label_->setWordWrap(true);
  label_->hide();
  fade_ = new QTimer(picture);
  fade_->setObjectName(QStringLiteral("statusFade"));
  fade_->setSingleShot(true);
  fade_->setInterval(kStatusShownMs);
  QObject::connect(fade_, &QTimer::timeout, label_, [this] { Show({}, 0); });
}

QString StatusLine::Text() const {
  return label_->isVisible() || !label_->text().isEmpty() ? label_->text() : QString();
}

void StatusLine::Show(const QString& text, int pictureWidth) {
  fade_->stop();
  const bool wasShown = !label_->isHidden();
  label_->setText(text);
  if (text.isEmpty()) {
    label_->hide();
    if (wasShown) moved_(QRect());
    return;
  }
  // Below the date stamp's row, clear of the legend on the right; a long
  // line wraps.
  const int room = std::max(160, pictureWidth - 2 * kOverlayMarginPx - kLegendRoomPx);
  label_->setFixedWidth(std::min(room, label_->fontMetrics().horizontalAdvance(text) + 8));
  label_->adjustSize();
  label_->move(kOverlayMarginPx, kTopRowPx);
  label_->show();
  label_->raise();
  moved_(label_->geometry());
  fade_->start();
}
