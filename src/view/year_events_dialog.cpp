#include "view/year_events_dialog.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "view/event_text.h"

YearEventsDialog::YearEventsDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("yearEventsDialog"));
  list_ = new QTreeWidget(this);
  list_->setObjectName(QStringLiteral("yearEventsList"));
  list_->setRootIsDecorated(false);
  list_->setColumnCount(3);
  list_->setHeaderLabels({tr("Событие"), tr("Дата"), tr("Расстояние")});
  list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  auto* hint = new QLabel(tr("Двойной щелчок по строке показывает этот день."), this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_);
  layout->addWidget(hint);
  resize(460, 320);
  connect(list_, &QTreeWidget::itemDoubleClicked, this,
          [this](QTreeWidgetItem* item) { TakeItem(item); });
}

void YearEventsDialog::ShowEvents(const QString& name, std::int32_t year,
                                  const std::vector<BodyEvent>& events) {
  setWindowTitle(tr("События года %1: %2").arg(year).arg(name));
  events_ = events;
  list_->clear();
  for (const BodyEvent& e : events_) {
    QString kind = EventText::KindName(e.kind);
    if (e.approximate) kind += tr(" (приблизительно)");
    list_->addTopLevelItem(
        new QTreeWidgetItem({kind, EventText::Day(e.jd), EventText::Distance(e.distanceAu)}));
  }
  if (events_.empty()) {
    auto* none = new QTreeWidgetItem({tr("событий нет")});
    none->setFlags(Qt::NoItemFlags);
    list_->addTopLevelItem(none);
  }
}

QStringList YearEventsDialog::RowTexts() const {
  QStringList rows;
  for (int i = 0; i < list_->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = list_->topLevelItem(i);
    QStringList cells;
    for (int c = 0; c < item->columnCount(); ++c) cells << item->text(c);
    rows << cells.join(QLatin1Char('\t'));
  }
  return rows;
}

void YearEventsDialog::TakeItem(QTreeWidgetItem* item) {
  const int row = list_->indexOfTopLevelItem(item);
  if (row < 0 || static_cast<std::size_t>(row) >= events_.size()) return;
  emit eventChosen(events_[static_cast<std::size_t>(row)]);
}
