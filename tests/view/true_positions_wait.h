#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include "view/main_window.h"

// True places the window draws provisionally while another thread computes
// them: waits (handling events, so the window redraws) until its picture
// shows exact places only. False if it still does not after `timeoutMs`.
inline bool WaitForTruePositions(const MainWindow& form, int timeoutMs = 120000) {
  const QDeadlineTimer deadline(timeoutMs);
  while (form.ShownScene().Provisional()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(5);
  }
  return true;
}
