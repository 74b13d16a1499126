#include "app/window_options.h"

#include <QCheckBox>
#include <QLineEdit>

#include "view/main_window.h"
#include "view/object_list.h"
#include "view/zoom.h"

void ApplyWindowOptions(Tform1& form, const WindowOptions& options) {
  if (!options.Any()) return;
  if (options.date) {
    form.E1->setText(QString::number(options.date->day));
    form.E2->setText(QString::number(options.date->month));
    form.E3->setText(QString::number(options.date->year));
  }
  if (options.ticked) {
    const std::vector<bool>& ticked = *options.ticked;
    for (std::size_t i = 0; i < ticked.size(); ++i) {
      form.CL1->SetChecked(static_cast<int>(i), ticked[i]);
    }
  }
  if (options.scale) Scale = *options.scale;
  if (options.noBelts) form.CheckBox1->setChecked(false);
  if (options.step) form.Edit1->setText(QString::number(*options.step));
  form.NewOrbitals();
  if (options.animate) form.Button2Click();
}
