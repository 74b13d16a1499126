#include "view/step_field_mark.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QVariant>

#include "astro/calendar.h"

namespace {

// The field's own tooltip, kept while another one is shown.
constexpr char kUsualToolTip[] = "usualToolTip";

}  // namespace

void MarkStepField(QLineEdit& field, bool valid, int stepInUse) {
  if (!field.property(kUsualToolTip).isValid()) field.setProperty(kUsualToolTip, field.toolTip());
  if (valid) {
    field.setStyleSheet({});
    field.setToolTip(field.property(kUsualToolTip).toString());
    return;
  }
  field.setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid red; }"));
  field.setToolTip(QCoreApplication::translate(
                       "StepField", "Это не шаг (целое число от %1 до %2): используется шаг %3")
                       .arg(-kMaxStepDays)
                       .arg(kMaxStepDays)
                       .arg(stepInUse));
}
