#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

#include "astro/calendar.h"
#include "model/event_search.h"
#include "threads/worker_pool.h"

class QAction;
class QMenu;
class BodySet;
class MainWindow;
class PositionModel;
class YearEventsDialog;

// The selected (or followed) body's events in the window: the next and the
// previous one (keys "." and ",", Ctrl+→ and Ctrl+←, and the picture's
// menu) move the date to its day and the facts line says which it was; the
// year's events are listed in a dialog whose rows go to their days.
//
// Events always come from the true positions, whatever the picture shows;
// the search runs on a thread of its own, and the window goes on meanwhile.
// A newer request replaces one not yet answered.
class EventNavigation final : public QObject {
  Q_OBJECT

 public:
  // Adds the entries to the picture's menu and their keys to the window.
  EventNavigation(MainWindow& window, QMenu& pictureMenu);
  ~EventNavigation() override;

  void ShowNext() { Step(true); }
  void ShowPrevious() { Step(false); }
  void OpenYearList();

  // The facts line's word on the event last gone to, while body `index` is
  // shown on its day; empty otherwise.
  QString FactsLineFor(int index, const CalendarDate& shownDay) const;
  // A search is on its way (for the tests).
  bool Searching() const { return asked_ != answered_; }
  // The year's list, once opened.
  YearEventsDialog* YearList() const { return yearList_; }

  QAction* nextAction = nullptr;
  QAction* previousAction = nullptr;
  QAction* yearAction = nullptr;

 private:
  // The body whose events are asked for, or none (with a word on the
  // status line), and the day the window shows.
  struct Target {
    std::size_t body = 0;
    CalendarDate day;
  };
  std::optional<Target> TargetNow();
  // The true positions of the window's bodies, waiting for exact places.
  std::shared_ptr<const PositionModel> TruePositions();
  void Step(bool forward);
  void GoTo(const BodyEvent& event);
  void ShowYear(std::size_t body, std::int32_t year, const std::vector<BodyEvent>& events);

  MainWindow& window_;
  std::shared_ptr<const BodySet> modelBodies_;
  std::shared_ptr<const PositionModel> model_;
  YearEventsDialog* yearList_ = nullptr;
  // The event last gone to: its body, its day and what the facts say of it.
  struct Shown {
    int body = -1;
    CalendarDate day;
    QString line;
  };
  Shown shown_;
  std::uint64_t asked_ = 0;     // requests made; the last one counts
  std::uint64_t answered_ = 0;  // requests answered or dropped
  // Last: joined before what its task uses goes.
  WorkerPool pool_{1};
};
