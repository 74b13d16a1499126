#include "bench/bench_window.h"

#include <QApplication>
#include <QLineEdit>
#include <cstdio>
#include <map>
#include <memory>
#include <utility>

#include "view/object_list.h"
#include "view/paint_box.h"

namespace {

// Objects the catalogue ticks at load: the eight planets and Encke's comet.
constexpr int kPlanets = 8;
constexpr int kEncke = 23;

std::map<std::pair<int, int>, std::unique_ptr<Tform1>>& Windows() {
  static std::map<std::pair<int, int>, std::unique_ptr<Tform1>> windows;
  return windows;
}

}  // namespace

Tform1& BenchWindow(AreaSize area) {
  auto& slot = Windows()[{area.width, area.height}];
  if (!slot) {
    slot = std::make_unique<Tform1>();
    // Errors (there should be none) must not open a modal box mid-run.
    slot->SetErrorSink(
        [](const QString& text) { std::fprintf(stderr, "orrery_bench: %s\n", qPrintable(text)); });
    slot->resize(area.width + Tform1::kPanelWidth, area.height);
    slot->show();
    DeliverPaints();
    if (slot->PB1->width() != area.width || slot->PB1->height() != area.height) {
      std::fprintf(stderr, "orrery_bench: drawing area is %dx%d, wanted %dx%d\n",
                   slot->PB1->width(), slot->PB1->height(), area.width, area.height);
    }
  }
  return *slot;
}

void ReleaseBenchWindows() { Windows().clear(); }

void Select(Tform1& form, Selection selection) {
  for (int i = 0; i < form.CL1->Count(); ++i) {
    const bool ticked = selection == Selection::All || i < kPlanets || i == kEncke;
    form.CL1->SetChecked(i, ticked);
  }
  form.NewOrbitals();
  DeliverPaints();
}

void SetFields(Tform1& form, int day, int month, int year, int step) {
  form.E1->setText(QString::number(day));
  form.E2->setText(QString::number(month));
  form.E3->setText(QString::number(year));
  form.Edit1->setText(QString::number(step));
}

void DeliverPaints() { QApplication::processEvents(); }
