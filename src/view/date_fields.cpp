#include "view/date_fields.h"

#include <QApplication>
#include <QLineEdit>
#include <cstdint>
#include <utility>

#include "canvas/qt_text.h"
#include "view/control_panel.h"
#include "view/int_text.h"

DateFields::DateFields(ControlPanel& panel, Reporter report)
    : panel_(panel), report_(std::move(report)) {}

std::optional<CalendarDate> DateFields::Read() const {
  std::int32_t read[3] = {};  // day, month, year
  std::int32_t* value = read;
  for (QLineEdit* field : {panel_.DayField(), panel_.MonthField(), panel_.YearField()}) {
    const auto number = TextToInt(ToUtf8(field->text()));
    if (!number) {
      // The Russian window has always said this in German.
      report_(tr("'%1' ist kein gültiger Integerwert.").arg(field->text()));
      return std::nullopt;
    }
    *value++ = *number;
  }
  return CalendarDate{read[2], read[1], read[0]};
}

void DateFields::Show(const CalendarDate& date) const { panel_.ShowDate(date); }

bool DateFields::HaveFocus() const {
  const QWidget* focus = QApplication::focusWidget();
  return focus != nullptr &&
         (focus == panel_.DayField() || focus == panel_.MonthField() || focus == panel_.YearField());
}
