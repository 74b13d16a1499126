// The main window's line of news over the picture, and what it says about
// the settings file.

#include <QSettings>
#include <algorithm>
#include <cstdio>

#include "view/drawing_area.h"
#include "view/main_window.h"
#include "view/status_line.h"
#include "view/view_settings.h"
#include "picture/window_layout.h"

void MainWindow::ShowStatus(const QString& text) {
  // Before the first show the drawing area has no size of its own yet: the
  // window's gives it.
  status_->Show(text, std::max(drawingArea_->width(), width() - kPanelWidth));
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
  if (settings_) {
    settings_->setValue(QLatin1String(kRememberedFilesKey), rememberedFiles_);
    settings_->setValue(QLatin1String(kShownCataloguesKey), shownCatalogues_);
  }
  if (!settings_ || SaveViewSettings(*this, *settings_, setByOptions_) || settingsWarned_) return;
  // At close the status line is gone with the window: say it on stderr.
  settingsWarned_ = true;
  const QString file = settings_->fileName();
  std::fprintf(stderr, "orrery: the settings could not be written to %s\n",
               file.toLocal8Bit().constData());
}
