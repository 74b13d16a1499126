// The main window's downloaded catalogues: the "Каталоги…" entry, showing
// a catalogue and remembering it, and the lookup in JPL's database that
// Find offers for a designation not known here.

#include <QAction>
#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

#include "view/drawing_area.h"
#include "view/main_window.h"
#include "view/view_actions.h"

namespace {

// Hides the lookup button with the find field it belongs to.
class HideWith final : public QObject {
 public:
  HideWith(QWidget* follower, QObject* parent) : QObject(parent), follower_(follower) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide) follower_->hide();
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* follower_;
};

}  // namespace

void MainWindow::SetCatalogueHooks(CatalogueHooks hooks) {
  catalogueHooks_ = std::move(hooks);
  actions_->catalogues->setVisible(static_cast<bool>(catalogueHooks_.openDialog));
  disconnect(actions_->catalogues, nullptr, this, nullptr);
  connect(actions_->catalogues, &QAction::triggered, this, [this] {
    if (catalogueHooks_.openDialog) catalogueHooks_.openDialog();
  });
  if (lookUpButton_ == nullptr) {
    lookUpButton_ = new QPushButton(tr("искать в JPL SBDB"), drawingArea_);
    lookUpButton_->setObjectName(QStringLiteral("lookUpButton"));
    lookUpButton_->hide();
    findField_->installEventFilter(new HideWith(lookUpButton_, lookUpButton_));
    connect(findField_, &QLineEdit::textEdited, lookUpButton_, &QWidget::hide);
    connect(lookUpButton_, &QPushButton::clicked, this, [this] {
      const QString designation = findField_->text().trimmed();
      findField_->hide();
      drawingArea_->setFocus();
      if (catalogueHooks_.lookUp && !designation.isEmpty()) catalogueHooks_.lookUp(designation);
    });
  }
}

void MainWindow::OfferLookUp(const QString& typed) {
  if (lookUpButton_ == nullptr || !catalogueHooks_.lookUp || typed.isEmpty()) return;
  lookUpButton_->adjustSize();
  lookUpButton_->move(findField_->x() + findField_->width() + 4, findField_->y());
  lookUpButton_->show();
  lookUpButton_->raise();
}

void MainWindow::ShowCatalogue(const QString& name, const QString& path) {
  // A copy that is not there is reported by the load, and not remembered.
  const bool there = QFileInfo(path).isFile();
  LoadOrbitFiles({path}, false);
  if (!there) return;
  if (!shownCatalogues_.contains(name)) shownCatalogues_ << name;
  // The user knows the catalogue by its name; a lookup's file is named in hex.
  const QString said = LoadStatus();
  const QString file = QFileInfo(path).fileName();
  if (said.startsWith(file)) ShowStatus(name + said.mid(file.size()));
}
