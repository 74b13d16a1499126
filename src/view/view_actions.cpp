#include "view/view_actions.h"

#include <QAction>
#include <QMenu>
#include <QSignalBlocker>
#include <QWidget>

namespace {

QAction* NewAction(QWidget* window, const QString& text, const QKeySequence& key, bool checkable) {
  auto* action = new QAction(text, window);
  action->setShortcut(key);
  action->setShortcutContext(Qt::WindowShortcut);
  action->setCheckable(checkable);
  window->addAction(action);
  return action;
}

}  // namespace

ViewActions::ViewActions(QWidget* window) : QObject(window) {
  dateStamp = NewAction(window, tr("Дата на картинке"), QKeySequence(Qt::Key_D), true);
  scaleBar = NewAction(window, tr("Масштабная линейка"), QKeySequence(Qt::Key_M), true);
  legend = NewAction(window, tr("Легенда"), QKeySequence(Qt::Key_L), true);
  declutter = NewAction(window, tr("Подписи без наложений"), QKeySequence(Qt::Key_N), true);
  edgeMarkers = NewAction(window, tr("Стрелки к объектам за краем"), QKeySequence(Qt::Key_E), true);
  fitTicked = NewAction(window, tr("Все отмеченные"), QKeySequence(Qt::Key_F), false);
  innerSystem = NewAction(window, tr("Внутренняя система"), QKeySequence(Qt::Key_I), false);
  find = NewAction(window, tr("Найти…"), QKeySequence(QKeySequence::Find), false);
  dateStamp->setObjectName(QStringLiteral("dateStampAction"));
  scaleBar->setObjectName(QStringLiteral("scaleBarAction"));
  legend->setObjectName(QStringLiteral("legendAction"));
  declutter->setObjectName(QStringLiteral("declutterAction"));
  edgeMarkers->setObjectName(QStringLiteral("edgeMarkersAction"));
  fitTicked->setObjectName(QStringLiteral("fitTickedAction"));
  innerSystem->setObjectName(QStringLiteral("innerSystemAction"));
  find->setObjectName(QStringLiteral("findAction"));
  catalogues = NewAction(window, tr("Каталоги…"), QKeySequence(), false);
  catalogues->setObjectName(QStringLiteral("cataloguesAction"));
  catalogues->setVisible(false);  // until the application provides the catalogues

  menu_ = new QMenu(window);
  menu_->setObjectName(QStringLiteral("pictureMenu"));
  menu_->addActions({dateStamp, scaleBar, legend, declutter, edgeMarkers});
  menu_->addSeparator();
  menu_->addActions({fitTicked, innerSystem, find});
  menu_->addSeparator();
  menu_->addAction(catalogues);
  for (QAction* a : {dateStamp, scaleBar, legend, declutter, edgeMarkers}) {
    connect(a, &QAction::triggered, this, &ViewActions::optionsChanged);
  }
}

OverlayOptions ViewActions::Options() const {
  return {dateStamp->isChecked(), scaleBar->isChecked(), legend->isChecked(),
          declutter->isChecked(), edgeMarkers->isChecked()};
}

void ViewActions::SetOptions(const OverlayOptions& options) {
  dateStamp->setChecked(options.dateStamp);
  scaleBar->setChecked(options.scaleBar);
  legend->setChecked(options.legend);
  declutter->setChecked(options.declutter);
  edgeMarkers->setChecked(options.edgeMarkers);
}
