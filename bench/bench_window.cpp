#include "bench/bench_window.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <cstdio>
#include <map>
#include <memory>
#include <tuple>
#include <utility>

#include "view/control_panel.h"
#include "view/drawing_area.h"
#include "view/object_list.h"
#include "picture/window_layout.h"
#include "tests/catalogue_indices.h"

namespace {

// Objects the catalogue ticks at load: the eight planets and Encke's comet.

std::map<std::tuple<int, int, int>, std::unique_ptr<MainWindow>>& Windows() {
  static std::map<std::tuple<int, int, int>, std::unique_ptr<MainWindow>> windows;
  return windows;
}

// The screen with the given device pixel ratio, or null.
QScreen* ScreenOfRatio(int ratio) {
  for (QScreen* screen : QGuiApplication::screens()) {
    if (screen->devicePixelRatio() == ratio) return screen;
  }
  return nullptr;
}

}  // namespace

std::string AreaName(AreaSize area) {
  std::string name = std::to_string(area.width) + "x" + std::to_string(area.height);
  if (area.pixelRatio != 1) name += "@" + std::to_string(area.pixelRatio) + "x";
  return name;
}

void PrepareHiDpiScreen() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if ((!platform.isEmpty() && platform != "offscreen") ||
      qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS")) {
    return;
  }
  // Screen sizes are device pixels; the second screen's scale factor 2 makes
  // its windows draw at device pixel ratio 2.
  static QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("screens.json"));
  QFile file(path);
  if (!dir.isValid() || !file.open(QIODevice::WriteOnly)) return;
  file.write(R"({"screens": [
    {"name": "plain", "x": 0, "y": 0, "width": 5120, "height": 2880,
     "logicalDpi": 96, "logicalBaseDpi": 96},
    {"name": "hidpi", "x": 5120, "y": 0, "width": 5120, "height": 2880,
     "logicalDpi": 96, "logicalBaseDpi": 96}]})");
  file.close();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).toLocal8Bit());
  qputenv("QT_SCREEN_SCALE_FACTORS", "plain=1;hidpi=2");
}

MainWindow& BenchWindow(AreaSize area) {
  auto& slot = Windows()[{area.width, area.height, area.pixelRatio}];
  if (!slot) {
    slot = std::make_unique<MainWindow>();
    // On the screen of the wanted ratio, whichever screen is the primary one.
    if (QScreen* screen = ScreenOfRatio(area.pixelRatio)) {
      slot->winId();  // the native window, to put on that screen
      slot->windowHandle()->setScreen(screen);
      slot->move(screen->geometry().topLeft());
    }
    // Errors (there should be none) must not open a modal box mid-run.
    slot->SetErrorSink(
        [](const QString& text) { std::fprintf(stderr, "orrery_bench: %s\n", qPrintable(text)); });
    slot->resize(area.width + kPanelWidth, area.height);
    slot->show();
    DeliverPaints();
    if (slot->Drawing().width() != area.width || slot->Drawing().height() != area.height ||
        slot->Drawing().devicePixelRatioF() != area.pixelRatio) {
      std::fprintf(stderr, "orrery_bench: drawing area is %dx%d at ratio %g, wanted %s\n",
                   slot->Drawing().width(), slot->Drawing().height(),
                   slot->Drawing().devicePixelRatioF(), AreaName(area).c_str());
    }
  }
  return *slot;
}

void ReleaseBenchWindows() { Windows().clear(); }

void Select(MainWindow& form, Selection selection) {
  for (int i = 0; i < form.Panel().Objects()->Count(); ++i) {
    const bool ticked = selection == Selection::All || i < kPlanets || i == kEncke;
    form.Panel().Objects()->SetChecked(i, ticked);
  }
  form.RedrawAll();
  DeliverPaints();
}

void SetFields(MainWindow& form, int day, int month, int year, int step) {
  form.Panel().DayField()->setText(QString::number(day));
  form.Panel().MonthField()->setText(QString::number(month));
  form.Panel().YearField()->setText(QString::number(year));
  form.Panel().StepField()->setText(QString::number(step));
}

void DeliverPaints() { QApplication::processEvents(); }
