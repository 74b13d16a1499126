#include "view/view_settings.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QSettings>
#include <QStringList>

#include "canvas/qt_text.h"
#include "view/control_panel.h"
#include "view/int_text.h"
#include "view/main_window.h"
#include "view/object_list.h"
#include "picture/window_options.h"

namespace {

constexpr char kDateStamp[] = "picture/dateStamp";
constexpr char kScaleBar[] = "picture/scaleBar";
constexpr char kLegend[] = "picture/legend";
constexpr char kDeclutter[] = "picture/declutter";
constexpr char kEdgeMarkers[] = "picture/edgeMarkers";
constexpr char kTicked[] = "objects/ticked";  // catalogue names
constexpr char kBelts[] = "objects/belts";
constexpr char kTruePositions[] = "objects/truePositions";
constexpr char kStep[] = "animation/step";
constexpr char kGeometry[] = "window/geometry";

QString Key(const char* key) { return QLatin1String(key); }

// A switch as stored: a bool, or the words an INI file holds for one. Any
// other text ("maybe") is no switch and leaves the control as it is.
bool Stored(const QSettings& s, const char* key, bool fallback) {
  const QVariant value = s.value(Key(key));
  if (value.typeId() == QMetaType::Bool) return value.toBool();
  const QString text = value.toString().trimmed().toLower();
  if (text == QLatin1String("true") || text == QLatin1String("1")) return true;
  if (text == QLatin1String("false") || text == QLatin1String("0")) return false;
  return fallback;
}

QStringList TickedNames(const MainWindow& window) {
  const ControlPanel& panel = window.Panel();
  QStringList ticked;
  for (int i = 0; i < panel.Objects()->count(); ++i) {
    if (panel.Objects()->IsChecked(i)) ticked << ToQString(panel.Objects()->CatalogueName(i));
  }
  return ticked;
}

class SettingsWords {
  Q_DECLARE_TR_FUNCTIONS(SettingsWords)

 public:
  static QString NotKept(const QString& file) {
    return tr("Настройки не будут сохранены: файл %1 недоступен для записи.").arg(file);
  }
};

}  // namespace

void LoadViewSettings(MainWindow& window, QSettings& s) {
  OverlayOptions o = window.OverlayChoices();
  o.dateStamp = Stored(s, kDateStamp, o.dateStamp);
  o.scaleBar = Stored(s, kScaleBar, o.scaleBar);
  o.legend = Stored(s, kLegend, o.legend);
  o.declutter = Stored(s, kDeclutter, o.declutter);
  o.edgeMarkers = Stored(s, kEdgeMarkers, o.edgeMarkers);
  window.SetOverlayChoices(o);

  ControlPanel& panel = window.Panel();
  if (s.contains(Key(kTicked))) {
    const QStringList ticked = s.value(Key(kTicked)).toStringList();
    for (int i = 0; i < panel.Objects()->count(); ++i) {
      panel.Objects()->SetChecked(i, ticked.contains(ToQString(panel.Objects()->CatalogueName(i))));
    }
  }
  QCheckBox* belts = panel.BeltsCheckBox();
  belts->setChecked(Stored(s, kBelts, belts->isChecked()));
  QCheckBox* truePositions = panel.TruePositionsCheckBox();
  truePositions->setChecked(Stored(s, kTruePositions, truePositions->isChecked()));
  if (s.contains(Key(kStep))) {
    // Only a step the field itself would take.
    const auto step = TextToInt(ToUtf8(s.value(Key(kStep)).toString()));
    if (step && *step >= -kMaxStepDays && *step <= kMaxStepDays) {
      panel.StepField()->setText(QString::number(*step));
    }
  }
  if (s.contains(Key(kGeometry))) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The off-screen platform's nominal screen is no user's screen: there a
    // sound record is taken as it is.
    const bool offscreen = QGuiApplication::platformName() == QLatin1String("offscreen");
    const QRect available = screen == nullptr ? QRect() : screen->availableGeometry();
    const QRect room = offscreen ? QRect(-100000, -100000, 200000, 200000) : available;
    RestoreWindowGeometry(window, s.value(Key(kGeometry)).toByteArray(),
                          room.isValid() ? room : QRect(0, 0, 1920, 1080));
  }
}

void RestoreWindowGeometry(MainWindow& window, const QByteArray& saved, const QRect& available) {
  // Qt takes a record cut short after its header as zero rectangles: a
  // whole record is at least as long as the one this window would write.
  const bool whole = saved.size() >= window.saveGeometry().size();
  if (whole && window.restoreGeometry(saved)) {
    const QRect at = window.geometry();
    if (at.width() >= window.minimumWidth() && at.height() >= window.minimumHeight() &&
        available.contains(at)) {
      return;
    }
  }
  window.FitToScreen(available);
}

QVariantMap ValuesSetByOptions(const MainWindow& window, const WindowOptions& options) {
  const ControlPanel& panel = window.Panel();
  QVariantMap values;
  if (options.ticked) values.insert(Key(kTicked), TickedNames(window));
  if (options.noBelts) values.insert(Key(kBelts), panel.BeltsCheckBox()->isChecked());
  if (options.truePositions) values.insert(Key(kTruePositions), panel.TruePositionsCheckBox()->isChecked());
  if (options.step) values.insert(Key(kStep), window.Step());
  return values;
}

bool SaveViewSettings(const MainWindow& window, QSettings& s, const QVariantMap& setByOptions) {
  const auto put = [&s, &setByOptions](const char* key, const QVariant& value) {
    // What an option set for this run, and the user left, is no choice.
    const auto option = setByOptions.find(Key(key));
    if (option != setByOptions.end() && *option == value) return;
    s.setValue(Key(key), value);
  };
  const OverlayOptions o = window.OverlayChoices();
  put(kDateStamp, o.dateStamp);
  put(kScaleBar, o.scaleBar);
  put(kLegend, o.legend);
  put(kDeclutter, o.declutter);
  put(kEdgeMarkers, o.edgeMarkers);
  const ControlPanel& panel = window.Panel();
  put(kTicked, TickedNames(window));
  put(kBelts, panel.BeltsCheckBox()->isChecked());
  put(kTruePositions, panel.TruePositionsCheckBox()->isChecked());
  put(kStep, window.Step());
  put(kGeometry, window.saveGeometry());
  s.sync();
  return s.status() == QSettings::NoError;
}

QString SettingsNotWritableText(const QSettings& settings) {
  if (settings.isWritable()) return {};
  return SettingsWords::NotKept(QDir::toNativeSeparators(settings.fileName()));
}
