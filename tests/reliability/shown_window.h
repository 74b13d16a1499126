#pragma once

// A main window shown on the offscreen platform, with its error reports
// caught instead of shown in a modal box. The test program's main makes the
// QApplication.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "view/control_panel.h"
#include "view/main_window.h"

namespace reliability {

// The texts of the day, month, year and step fields.
using FieldTexts = std::array<QString, 4>;

class ShownWindow : public ::testing::Test {
 protected:
  ShownWindow() {
    form.SetErrorSink([this](const QString& text) { errors.push_back(text); });
    form.show();
    QCoreApplication::processEvents();  // show, activation and the first paint
  }

  void SetFields(const FieldTexts& texts) {
    form.Panel().DayField()->setText(texts[0]);
    form.Panel().MonthField()->setText(texts[1]);
    form.Panel().YearField()->setText(texts[2]);
    form.Panel().StepField()->setText(texts[3]);
  }

  FieldTexts Fields() const {
    return {form.Panel().DayField()->text(), form.Panel().MonthField()->text(),
            form.Panel().YearField()->text(), form.Panel().StepField()->text()};
  }

  // Reports queued by failing handlers arrive on the next event loop turn.
  void DeliverReports() { QCoreApplication::processEvents(); }

  QImage Picture() const { return form.ShownScene().Frame().copy(); }

  MainWindow form;
  std::vector<QString> errors;
};

}  // namespace reliability
