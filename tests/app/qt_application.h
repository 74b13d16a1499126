#pragma once

#include <QApplication>

// One QApplication for the whole test program, made on first use and never
// destroyed (the window tests' widgets may outlive any fixture).
inline void EnsureQtApplication() {
  static QApplication* app = [] {
    static int argc = 1;
    static char name[] = "orrery_app_test";
    static char* argv[] = {name, nullptr};
    return new QApplication(argc, argv);
  }();
  (void)app;
}
