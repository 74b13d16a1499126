#include "view/event_navigation.h"

#include <QAction>
#include <QMenu>

#include "astro/date_of_julian_day.h"
#include "model/day_events.h"
#include "picture/object_names.h"
#include "view/event_text.h"
#include "view/main_window.h"
#include "view/year_events_dialog.h"

namespace {

QAction* NewAction(QWidget& window, const QString& text, std::initializer_list<QKeySequence> keys,
                   const char* name) {
  auto* action = new QAction(text, &window);
  action->setShortcuts(QList<QKeySequence>(keys));
  action->setShortcutContext(Qt::WindowShortcut);
  action->setObjectName(QLatin1String(name));
  window.addAction(action);
  return action;
}

}  // namespace

EventNavigation::EventNavigation(MainWindow& window, QMenu& pictureMenu) : window_(window) {
  nextAction =
      NewAction(window, tr("Следующее событие"),
                {QKeySequence(Qt::Key_Period), QKeySequence(Qt::ControlModifier | Qt::Key_Right)},
                "nextEventAction");
  previousAction =
      NewAction(window, tr("Предыдущее событие"),
                {QKeySequence(Qt::Key_Comma), QKeySequence(Qt::ControlModifier | Qt::Key_Left)},
                "previousEventAction");
  yearAction = NewAction(window, tr("События года…"), {}, "yearEventsAction");
  pictureMenu.addSeparator();
  pictureMenu.addActions({nextAction, previousAction, yearAction});
  connect(nextAction, &QAction::triggered, this, &EventNavigation::ShowNext);
  connect(previousAction, &QAction::triggered, this, &EventNavigation::ShowPrevious);
  connect(yearAction, &QAction::triggered, this, &EventNavigation::OpenYearList);
}

EventNavigation::~EventNavigation() { pool_.DropQueued(); }

std::optional<EventNavigation::Target> EventNavigation::TargetNow() {
  const Scene& scene = window_.ShownScene();
  const std::optional<int> index = scene.Selected() ? scene.Selected() : scene.Followed();
  if (!index || !scene.Bodies().Contains(*index)) {
    window_.ShowStatus(tr("Выберите объект: щелчок по его значку или по имени в списке."));
    return std::nullopt;
  }
  if (!window_.ReadDate()) return std::nullopt;  // the field's fault is reported
  const CalendarDate day = DateOfJulianDay(scene.DisplayedDay());
  if (day.year < kEarliestEventYear || day.year > kLatestEventYear) {
    window_.ShowStatus(
        tr("События ищутся для годов от %1 до %2.").arg(kEarliestEventYear).arg(kLatestEventYear));
    return std::nullopt;
  }
  return Target{static_cast<std::size_t>(*index), day};
}

std::shared_ptr<const PositionModel> EventNavigation::TruePositions() {
  const std::shared_ptr<const BodySet> bodies = window_.ShownScene().SharedBodies();
  if (bodies != modelBodies_ || !model_) {
    // The integrated paths are shared with the picture's own model: a new
    // model integrates nothing twice.
    model_ = MakePositionModel(ModelChoice::True, bodies, Waiting::ForTruePositions);
    modelBodies_ = bodies;
  }
  return model_;
}

void EventNavigation::Step(bool forward) {
  const std::optional<Target> target = TargetNow();
  if (!target) return;
  const std::shared_ptr<const PositionModel> model = TruePositions();
  const std::uint64_t ticket = ++asked_;
  pool_.DropQueued();
  pool_.Post([this, model, target = *target, forward, ticket](int) {
    const std::optional<BodyEvent> found = EventBeyondDay(*model, target.body, target.day, forward);
    QMetaObject::invokeMethod(
        this,
        [this, model, found, forward, ticket, body = target.body] {
          if (ticket != asked_) return;  // a newer request replaced it
          answered_ = ticket;
          if (model != model_) return;  // the bodies changed meanwhile
          if (found) {
            GoTo(*found);
            return;
          }
          const QString name =
              ObjectDisplayName(window_.ShownScene().NameOf(static_cast<int>(body)));
          window_.ShowStatus(
              forward ? tr("%1: в ближайшие 200 лет событий нет; дата та же.").arg(name)
                      : tr("%1: за прошедшие 200 лет событий нет; дата та же.").arg(name));
        },
        Qt::QueuedConnection);
  });
}

void EventNavigation::GoTo(const BodyEvent& event) {
  shown_ = {static_cast<int>(event.body), UniversalDayOf(event.jd), EventText::Line(event)};
  window_.ShowDate(shown_.day);
}

QString EventNavigation::FactsLineFor(int index, const CalendarDate& shownDay) const {
  return index == shown_.body && shownDay == shown_.day ? shown_.line : QString();
}

void EventNavigation::OpenYearList() {
  const std::optional<Target> target = TargetNow();
  if (!target) return;
  const std::shared_ptr<const PositionModel> model = TruePositions();
  const std::uint64_t ticket = ++asked_;
  pool_.DropQueued();
  pool_.Post([this, model, target = *target, ticket](int) {
    const std::vector<BodyEvent> events = EventsOfYear(*model, target.body, target.day.year);
    QMetaObject::invokeMethod(
        this,
        [this, model, events, ticket, target] {
          if (ticket != asked_) return;
          answered_ = ticket;
          if (model != model_) return;
          ShowYear(target.body, target.day.year, events);
        },
        Qt::QueuedConnection);
  });
}

void EventNavigation::ShowYear(std::size_t body, std::int32_t year,
                               const std::vector<BodyEvent>& events) {
  if (yearList_ == nullptr) {
    yearList_ = new YearEventsDialog(&window_);
    connect(yearList_, &YearEventsDialog::eventChosen, this, &EventNavigation::GoTo);
  }
  yearList_->ShowEvents(ObjectDisplayName(window_.ShownScene().NameOf(static_cast<int>(body))),
                        year, events);
  yearList_->show();
  yearList_->raise();
}
