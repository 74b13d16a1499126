// The main window's line of news over the picture, and what it says about
// the settings file.

#include <QLabel>
#include <QSettings>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "drawing/overlay_places.h"
#include "view/drawing_area.h"
#include "view/main_window.h"
#include "view/view_settings.h"
#include "picture/window_layout.h"

namespace {

constexpr int kStatusShownMs = 12000;  // long enough to read a wrapped line twice

}  // namespace

void MainWindow::SetUpStatusLine() {
  loadStatus_ = new QLabel(drawingArea_);
  loadStatus_->setObjectName(QStringLiteral("loadStatus"));
  loadStatus_->setStyleSheet(
      QStringLiteral("QLabel { color: white; background: rgba(0, 0, 0, 160); padding: 2px; }"));
  loadStatus_->setWordWrap(true);
  loadStatus_->hide();
  statusFade_ = new QTimer(this);
  statusFade_->setObjectName(QStringLiteral("statusFade"));
  statusFade_->setSingleShot(true);
  statusFade_->setInterval(kStatusShownMs);
  connect(statusFade_, &QTimer::timeout, this, [this] { ShowStatus({}); });
}

void MainWindow::ShowStatus(const QString& text) {
  statusFade_->stop();
  const bool wasShown = !loadStatus_->isHidden();
  loadStatus_->setText(text);
  if (text.isEmpty()) {
    loadStatus_->hide();
    if (wasShown) {
      scene_.SetNewsCorner({});
      RedrawPositions();
    }
    return;
  }
  // Below the date stamp's row, clear of the legend on the right; a long
  // line wraps.
  // Before the first show the drawing area has no size of its own yet: the
  // window's gives it.
  const int picture = std::max(drawingArea_->width(), width() - kPanelWidth);
  const int room = std::max(160, picture - 2 * kOverlayMarginPx - kLegendRoomPx);
  loadStatus_->setFixedWidth(std::min(room, loadStatus_->fontMetrics().horizontalAdvance(text) + 8));
  loadStatus_->adjustSize();
  loadStatus_->move(kOverlayMarginPx, kTopRowPx);
  loadStatus_->show();
  loadStatus_->raise();
  // The edge arrows and labels make room for it.
  const QRect covered = loadStatus_->geometry();
  scene_.SetNewsCorner({covered.right() + 1 + kOverlayMarginPx, covered.bottom() + 1 + kOverlayMarginPx});
  RedrawPositions();
  statusFade_->start();
}

void MainWindow::UseSettings(std::unique_ptr<QSettings> settings) {
  settings_ = std::move(settings);
  if (!settings_) return;
  LoadViewSettings(*this, *settings_);
  const QString notKept = SettingsNotWritableText(*settings_);
  if (!notKept.isEmpty()) {
    settingsWarned_ = true;
    ShowStatus(notKept);
  }
}

void MainWindow::SaveSettings() const {
  if (!settings_ || SaveViewSettings(*this, *settings_, setByOptions_) || settingsWarned_) return;
  // At close the status line is gone with the window: say it on stderr.
  settingsWarned_ = true;
  const QString file = settings_->fileName();
  std::fprintf(stderr, "orrery: the settings could not be written to %s\n",
               file.toLocal8Bit().constData());
}
