// The main window's ways of looking at the objects: the overlays, fitting the ticked objects or the inner system,
// finding an object by name, the object list's clicks, and the settings
// kept between runs.

#include <QAbstractItemView>
#include <QCompleter>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSettings>
#include <QSignalBlocker>
#include <QStringListModel>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "drawing/fit_view.h"
#include "view/control_panel.h"
#include "view/drawing_area.h"
#include "view/main_window.h"
#include "view/object_finder.h"
#include "view/object_list.h"
#include "view/view_actions.h"
#include "view/view_settings.h"
#include "picture/zoom.h"

namespace {

constexpr int kFitMarginPx = 30;  // room around fitted objects for their labels

// Keeps Esc (which would close the program) for the find field, which it
// closes instead, and passes Enter on to the field.
class FindFieldKeys final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ShortcutOverride) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Return ||
          key->key() == Qt::Key_Enter) {
        event->accept();
        return true;
      }
    }
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
      static_cast<QWidget*>(watched)->hide();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

void MainWindow::ConnectViewActions() {
  connect(actions_, &ViewActions::optionsChanged, this,
          [this] { SetOverlayChoices(actions_->Options()); });
  connect(actions_->fitTicked, &QAction::triggered, this, &MainWindow::FitTicked);
  connect(actions_->innerSystem, &QAction::triggered, this, &MainWindow::ShowInnerSystem);
  connect(actions_->find, &QAction::triggered, this, &MainWindow::OpenFind);

  ObjectList* list = panel_->Objects();
  connect(list, &QListWidget::itemClicked, this,
          [this, list](QListWidgetItem* item) { SelectObject(list->row(item)); });
  connect(list, &QListWidget::itemDoubleClicked, this,
          [this, list](QListWidgetItem* item) { FollowObject(list->row(item)); });
}

void MainWindow::MakeFindField() {
  findField_ = new QLineEdit(drawingArea_);
  findField_->setObjectName(QStringLiteral("findField"));
  findField_->setPlaceholderText(tr("Название или обозначение"));
  findField_->setMinimumWidth(240);
  findField_->adjustSize();
  findField_->move(8, 8);
  findField_->hide();
  auto* completer = new QCompleter(finder_->Spellings(), findField_);
  completer->setCaseSensitivity(Qt::CaseInsensitive);
  completer->setFilterMode(Qt::MatchContains);
  findField_->setCompleter(completer);
  findField_->installEventFilter(new FindFieldKeys(findField_));
  connect(findField_, &QLineEdit::returnPressed, this, &MainWindow::TakeFindText);
  // The first suggestion is highlighted as the list opens, so that Enter
  // takes it; quietly, for highlighting would write it into the field while
  // the user is still typing.
  connect(findField_, &QLineEdit::textEdited, this, [this, completer] {
    QTimer::singleShot(0, this, [completer] {
      QAbstractItemView* list = completer->popup();
      if (!list->isVisible() || list->currentIndex().isValid()) return;
      const QSignalBlocker quiet(list->selectionModel());
      list->selectionModel()->setCurrentIndex(completer->completionModel()->index(0, 0),
                                              QItemSelectionModel::ClearAndSelect);
      list->viewport()->update();
    });
  });
}

void MainWindow::TakeFindText() {
  const QString typed = findField_->text();
  bool found = FindObject(typed);
  if (!found && !typed.trimmed().isEmpty()) {
    // A part of a name: the only suggestion, or the first of several (the
    // highlighted one).
    QCompleter* completer = findField_->completer();
    completer->setCompletionPrefix(typed);
    if (completer->completionCount() > 0 && completer->setCurrentRow(0)) {
      found = FindObject(completer->currentCompletion());
    }
  }
  if (found) {
    findField_->hide();
    drawingArea_->setFocus();
    return;
  }
  findField_->selectAll();  // not found: the text stays for correcting
  ShowStatus(typed.trimmed().isEmpty() ? tr("Введите название или обозначение объекта.")
                                       : tr("Не найдено: «%1».").arg(typed.trimmed()));
  OfferLookUp(typed.trimmed());
}

OverlayOptions MainWindow::OverlayChoices() const { return actions_->Options(); }

void MainWindow::SetOverlayChoices(const OverlayOptions& options) {
  actions_->SetOptions(options);
  scene_.SetOverlays(options);
  RedrawAll();
}

void MainWindow::ShowPoint(double xAu, double yAu, double scale) {
  scene_.Follow(std::nullopt);
  scene_.SetScale(scale);
  scene_.SetOffset({-xAu * scale, yAu * scale});
  scene_.ForgetLabelSides();
  RedrawAll();
}

void MainWindow::FitTicked() {
  if (!ReadDate()) return;
  const std::vector<bool> ticks = panel_->Objects()->Ticks();
  std::vector<int> ticked;
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    if (ticks[i]) ticked.push_back(static_cast<int>(i));
  }
  const auto view = FitPoints(scene_.PlacesAu(ticked), drawingArea_->width(),
                              drawingArea_->height(), kFitMarginPx, kMaxScale);
  if (view) ShowPoint(view->centre.xAu, view->centre.yAu, view->scale);
}

void MainWindow::ShowInnerSystem() {
  const std::optional<int> marsIndex = scene_.Bodies().IndexOfPlanet(Planet::Mars);
  if (!marsIndex) return;
  const OrbitElements& mars = scene_.Bodies().CatalogueOrbit(static_cast<std::size_t>(*marsIndex));
  const double aphelion = mars.semiMajorAxisAu * (1 + mars.eccentricity);
  const PlaneXy corners[] = {{-aphelion, -aphelion}, {aphelion, aphelion}};
  const auto view = FitPoints(corners, drawingArea_->width(), drawingArea_->height(), 10,
                              kMaxScale, PlaneXy{});
  if (view) ShowPoint(0, 0, view->scale);
}

void MainWindow::OpenFind() {
  findField_->show();
  findField_->raise();
  findField_->setFocus();
  findField_->selectAll();
}

void MainWindow::RebuildFinder() {
  finder_ = std::make_unique<ObjectFinder>(scene_.Bodies());
  if (QCompleter* completer = findField_->completer()) {
    completer->setModel(new QStringListModel(finder_->Spellings(), completer));
  }
}

bool MainWindow::FindObject(const QString& text) {
  const std::optional<int> index = finder_->Find(text);
  if (!index || !ReadDate()) return false;
  panel_->Objects()->SetChecked(*index, true);
  scene_.Select(index);
  const std::vector<PlaneXy> at = scene_.PlacesAu(std::span<const int>(&*index, 1));
  if (at.empty()) return false;
  ShowPoint(at.front().xAu, at.front().yAu, scene_.Scale());
  return true;
}

void MainWindow::SelectObject(int index) {
  if (!scene_.Bodies().Contains(index)) return;
  scene_.Select(index);
  RedrawPositions();
}

void MainWindow::FollowObject(int index) {
  if (!scene_.Bodies().Contains(index)) return;
  scene_.Select(index);
  scene_.Follow(index);
  RedrawAll();
}

void MainWindow::TickAll(bool ticked) {
  for (int i = 0; i < panel_->Objects()->count(); ++i) panel_->Objects()->SetChecked(i, ticked);
  RedrawAll();
}
