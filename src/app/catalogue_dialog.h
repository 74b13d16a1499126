#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>

class DownloadQueue;
class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;

// "Каталоги…": the sources with their local copies (date, age, size,
// bodies, where they come from and whose they are); updates the chosen
// ones off the window's thread, with progress and a way to stop, and shows
// a chosen one in the picture. Each failure is one line naming the source
// and the cause; the copy stays as it was.
class CatalogueDialog final : public QDialog {
  Q_OBJECT

 public:
  // `show` loads a catalogue's copy into the picture (its name, its path).
  using Shower = std::function<void(const QString& name, const QString& path)>;
  CatalogueDialog(Shower show, QWidget* parent = nullptr);
  ~CatalogueDialog() override;

  // Reads the sources and their copies again.
  void Refresh();
  // Chooses the rows of these sources.
  void Choose(const QStringList& names);
  QStringList Chosen() const;
  void UpdateChosen();
  void ShowChosen();
  void CancelUpdate();
  bool Updating() const;
  // The lines said since the dialog opened, oldest first.
  QString Messages() const;
  // The cells of a source's row (name, date, age, size, bodies, URL), or none.
  QStringList RowOf(const QString& name) const;

 private:
  void Say(const QString& line);
  void SetBusy(bool busy);

  Shower show_;
  QTreeWidget* list_ = nullptr;
  QLabel* credit_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QPushButton* update_ = nullptr;
  QPushButton* showButton_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QLabel* messages_ = nullptr;
  QStringList said_;
  DownloadQueue* queue_ = nullptr;
};
