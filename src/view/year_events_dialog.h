#pragma once

#include <QDialog>
#include <vector>

#include "astro/calendar.h"
#include "model/event_search.h"

class QTreeWidget;
class QTreeWidgetItem;

// The list of one body's events in one year: kind, day and distance, one
// row each. A double-click on a row asks the window to show that day.
class YearEventsDialog final : public QDialog {
  Q_OBJECT

 public:
  explicit YearEventsDialog(QWidget* parent);

  // Fills the list for the body named `name` and the year; an empty list
  // says there are none.
  void ShowEvents(const QString& name, std::int32_t year, const std::vector<BodyEvent>& events);
  // The rows as shown, for the tests: one text per row, its columns joined
  // by tabs.
  QStringList RowTexts() const;
  QTreeWidget* List() const { return list_; }

 signals:
  // The user asked for this event's day.
  void eventChosen(const BodyEvent& event);

 private:
  void TakeItem(QTreeWidgetItem* item);

  QTreeWidget* list_ = nullptr;
  std::vector<BodyEvent> events_;  // index = row
};
