#include "view/view_settings.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSettings>
#include <QStringList>

#include "canvas/qt_text.h"
#include "view/control_panel.h"
#include "view/int_text.h"
#include "view/main_window.h"
#include "view/object_list.h"

namespace {

constexpr char kDateStamp[] = "picture/dateStamp";
constexpr char kScaleBar[] = "picture/scaleBar";
constexpr char kLegend[] = "picture/legend";
constexpr char kDeclutter[] = "picture/declutter";
constexpr char kEdgeMarkers[] = "picture/edgeMarkers";
constexpr char kTicked[] = "objects/ticked";  // catalogue names
constexpr char kPrecise[] = "objects/truePositions";
constexpr char kStep[] = "animation/step";
constexpr char kGeometry[] = "window/geometry";

bool Stored(const QSettings& s, const char* key, bool fallback) {
  return s.contains(QLatin1String(key)) ? s.value(QLatin1String(key)).toBool() : fallback;
}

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
  if (s.contains(QLatin1String(kTicked))) {
    const QStringList ticked = s.value(QLatin1String(kTicked)).toStringList();
    for (int i = 0; i < panel.Objects()->count(); ++i) {
      panel.Objects()->SetChecked(i, ticked.contains(ToQString(panel.Objects()->CatalogueName(i))));
    }
  }
  if (s.contains(QLatin1String(kPrecise))) {
    panel.PreciseCheckBox()->setChecked(s.value(QLatin1String(kPrecise)).toBool());
  }
  if (s.contains(QLatin1String(kStep))) {
    // Only a step the field itself would take.
    const auto step = TextToInt(ToUtf8(s.value(QLatin1String(kStep)).toString()));
    if (step && *step >= -kMaxStepDays && *step <= kMaxStepDays) {
      panel.StepField()->setText(QString::number(*step));
    }
  }
  if (s.contains(QLatin1String(kGeometry))) {
    window.restoreGeometry(s.value(QLatin1String(kGeometry)).toByteArray());
  }
}

void SaveViewSettings(const MainWindow& window, QSettings& s) {
  const OverlayOptions o = window.OverlayChoices();
  s.setValue(QLatin1String(kDateStamp), o.dateStamp);
  s.setValue(QLatin1String(kScaleBar), o.scaleBar);
  s.setValue(QLatin1String(kLegend), o.legend);
  s.setValue(QLatin1String(kDeclutter), o.declutter);
  s.setValue(QLatin1String(kEdgeMarkers), o.edgeMarkers);
  const ControlPanel& panel = window.Panel();
  QStringList ticked;
  for (int i = 0; i < panel.Objects()->count(); ++i) {
    if (panel.Objects()->IsChecked(i)) ticked << ToQString(panel.Objects()->CatalogueName(i));
  }
  s.setValue(QLatin1String(kTicked), ticked);
  s.setValue(QLatin1String(kPrecise), panel.PreciseCheckBox()->isChecked());
  s.setValue(QLatin1String(kStep), window.Step());
  s.setValue(QLatin1String(kGeometry), window.saveGeometry());
  s.sync();
}
