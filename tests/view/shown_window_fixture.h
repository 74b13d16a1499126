#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

#include "view/control_panel.h"
#include "view/main_window.h"
#include "picture/scene.h"

// A shown main window whose error reports are collected instead of shown.
struct ShownWindowTest : ::testing::Test {
  MainWindow form;
  QStringList errors;

  void SetUp() override {
    form.SetErrorSink([this](const QString& text) { errors << text; });
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QCoreApplication::processEvents();
  }

  // Types a date into the date fields, as the user would.
  void SetDate(const QString& day, const QString& month, const QString& year) {
    form.Panel().DayField()->setText(day);
    form.Panel().MonthField()->setText(month);
    form.Panel().YearField()->setText(year);
  }
  QStringList Fields() const {
    return {form.Panel().DayField()->text(), form.Panel().MonthField()->text(),
            form.Panel().YearField()->text()};
  }
  const Scene& S() const { return form.ShownScene(); }
};
