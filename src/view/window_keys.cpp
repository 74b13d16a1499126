#include "view/window_keys.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcut>
#include <initializer_list>

#include "view/control_panel.h"
#include "view/population_menu.h"
#include "view/date_fields.h"
#include "view/drawing_area.h"
#include "view/main_window.h"
#include "view/object_list.h"
#include "view/view_actions.h"

namespace {

// Keeps the space bar with a focused button, check box or the object list,
// which it presses or ticks, before the window's shortcut takes it.
class SpaceStaysHere final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ShortcutOverride) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) {
        event->accept();
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

void AddWindowShortcuts(MainWindow& window, const DateFields& dateFields, ControlPanel& panel) {
  MainWindow* const w = &window;
  // Esc closes the program from anywhere in the window; Enter draws the
  // typed date in a date field and does nothing elsewhere.
  auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), w);
  QObject::connect(esc, &QShortcut::activated, w, &MainWindow::Quit);
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    QObject::connect(new QShortcut(QKeySequence(key), w), &QShortcut::activated, w,
                     [w, &dateFields] {
                       if (dateFields.HaveFocus()) w->RedrawAll();
                     });
  }
  auto* save = new QShortcut(QKeySequence::Save, w);
  QObject::connect(save, &QShortcut::activated, w, &MainWindow::SavePictureAs);
  auto* open = new QShortcut(QKeySequence::Open, w);
  QObject::connect(open, &QShortcut::activated, w, &MainWindow::OpenOrbitFile);

  const auto add = [w](std::initializer_list<QKeyCombination> keys, auto handler) {
    for (const QKeyCombination key : keys) {
      QObject::connect(new QShortcut(QKeySequence(key), w), &QShortcut::activated, w, handler);
    }
  };
  add({Qt::Key_Plus, Qt::Key_Equal, Qt::KeypadModifier | Qt::Key_Plus}, &MainWindow::ZoomIn);
  add({Qt::Key_Minus, Qt::KeypadModifier | Qt::Key_Minus}, &MainWindow::ZoomOut);
  add({Qt::Key_0, Qt::KeypadModifier | Qt::Key_0}, &MainWindow::ResetZoom);
  add({Qt::Key_Space}, &MainWindow::ToggleAnimation);
  add({Qt::Key_Left}, [w] { w->MoveDate(-1); });
  add({Qt::Key_Right}, [w] { w->MoveDate(+1); });
  add({Qt::Key_Home}, &MainWindow::ShowToday);

  // A text field keeps every key it types or moves with (it claims them
  // before shortcuts are looked up); the space bar also stays with a
  // focused button, check box or the object list.
  auto* space = new SpaceStaysHere(w);
  panel.Objects()->installEventFilter(space);
  for (QAbstractButton* button : panel.findChildren<QAbstractButton*>()) {
    button->installEventFilter(space);
  }
}

void AddContextMenus(MainWindow& window, DrawingArea& picture, ObjectList& list,
                     ViewActions& actions) {
  MainWindow* const w = &window;
  picture.setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(&picture, &QWidget::customContextMenuRequested, w,
                   [&picture, &actions](QPoint at) { actions.Menu()->popup(picture.mapToGlobal(at)); });

  list.setContextMenuPolicy(Qt::CustomContextMenu);
  auto* listMenu = new QMenu(&list);
  listMenu->setObjectName(QStringLiteral("listMenu"));
  QAction* all = listMenu->addAction(QCoreApplication::translate("MainWindow", "Отметить все"));
  QAction* none =
      listMenu->addAction(QCoreApplication::translate("MainWindow", "Снять все отметки"));
  all->setObjectName(QStringLiteral("tickAllAction"));
  none->setObjectName(QStringLiteral("tickNoneAction"));
  QObject::connect(all, &QAction::triggered, w, [w] { w->TickAll(true); });
  QObject::connect(none, &QAction::triggered, w, [w] { w->TickAll(false); });
  listMenu->addSeparator();
  listMenu->addMenu(MakePopulationMenu(window, listMenu));
  QObject::connect(&list, &QWidget::customContextMenuRequested, w,
                   [&list, listMenu](QPoint at) { listMenu->popup(list.viewport()->mapToGlobal(at)); });
}
