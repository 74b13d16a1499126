#include "app/catalogue_dialog.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <optional>

#include "app/catalogue_store.h"
#include "app/download_queue.h"
#include "canvas/qt_text.h"

namespace {

enum ColumnIndex { kName, kDate, kAge, kSize, kBodies, kUrl, kColumnCount };

// Every table row, then the SBDB lookups kept.
std::vector<std::string> SourceNames() {
  std::vector<std::string> names;
  for (const CatalogueSource& row : kCatalogueSources) names.emplace_back(row.name);
  for (const std::string& name : DownloadedSourceNames()) {
    if (!FindCatalogueSource(name)) names.push_back(name);
  }
  return names;
}

QString AgeText(const QDateTime& downloaded) {
  const qint64 seconds = downloaded.secsTo(QDateTime::currentDateTimeUtc());
  if (seconds < 3600)
    return CatalogueDialog::tr("%n мин", nullptr,
                               static_cast<int>(std::max<qint64>(seconds / 60, 0)));
  if (seconds < 86400)
    return CatalogueDialog::tr("%n ч", nullptr, static_cast<int>(seconds / 3600));
  return CatalogueDialog::tr("%n дн.", nullptr, static_cast<int>(seconds / 86400));
}

}  // namespace

CatalogueDialog::CatalogueDialog(Shower show, QWidget* parent)
    : QDialog(parent), show_(std::move(show)) {
  setWindowTitle(tr("Каталоги"));
  setObjectName(QStringLiteral("catalogueDialog"));
  list_ = new QTreeWidget(this);
  list_->setObjectName(QStringLiteral("sources"));
  list_->setColumnCount(kColumnCount);
  list_->setHeaderLabels(
      {tr("Источник"), tr("Загружен"), tr("Возраст"), tr("Размер"), tr("Тел"), tr("Адрес")});
  list_->setRootIsDecorated(false);
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->header()->setStretchLastSection(true);
  credit_ = new QLabel(this);
  credit_->setWordWrap(true);
  progress_ = new QProgressBar(this);
  progress_->setObjectName(QStringLiteral("progress"));
  progress_->hide();
  messages_ = new QLabel(this);
  messages_->setObjectName(QStringLiteral("messages"));
  messages_->setWordWrap(true);
  messages_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  update_ = new QPushButton(tr("Обновить"), this);
  update_->setObjectName(QStringLiteral("updateButton"));
  showButton_ = new QPushButton(tr("Показать"), this);
  showButton_->setObjectName(QStringLiteral("showButton"));
  cancel_ = new QPushButton(tr("Остановить"), this);
  cancel_->setObjectName(QStringLiteral("cancelButton"));
  cancel_->setEnabled(false);
  auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(update_);
  buttons->addWidget(showButton_);
  buttons->addWidget(cancel_);
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_);
  layout->addWidget(credit_);
  layout->addWidget(progress_);
  layout->addWidget(messages_);
  layout->addLayout(buttons);
  resize(760, 360);

  queue_ = new DownloadQueue(this);
  connect(update_, &QPushButton::clicked, this, &CatalogueDialog::UpdateChosen);
  connect(showButton_, &QPushButton::clicked, this, &CatalogueDialog::ShowChosen);
  connect(cancel_, &QPushButton::clicked, this, &CatalogueDialog::CancelUpdate);
  connect(list_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    credit_->setText(item ? item->toolTip(kName) : QString());
  });
  connect(
      queue_, &DownloadQueue::Progress, this,
      [this](const QString& name, qint64 received, qint64 total) {
        progress_->setFormat(name + QStringLiteral(": %p%"));
        if (total > 0) {
          progress_->setRange(0, 1000);
          progress_->setValue(static_cast<int>(std::min<qint64>(received * 1000 / total, 1000)));
        } else {
          progress_->setRange(0, 0);  // a total not told: a busy bar
        }
      });
  connect(queue_, &DownloadQueue::Ended, this, [this](const QString&, int, const QString& message) {
    Say(message);
    Refresh();
  });
  connect(queue_, &DownloadQueue::AllEnded, this, [this] { SetBusy(false); });
  Refresh();
}

// The queue's thread is stopped and joined with the queue, a child.
CatalogueDialog::~CatalogueDialog() = default;

void CatalogueDialog::Refresh() {
  const QStringList chosen = Chosen();
  list_->clear();
  for (const std::string& name : SourceNames()) {
    const Result<ResolvedSource> source = ResolveCatalogueSource(name);
    if (!source) continue;
    QStringList cells(kColumnCount);
    cells[kName] = QString::fromStdString(name);
    const QFileInfo copy(CopyPath(*source));
    const std::optional<CopyNote> note = ReadCopyNote(*source);
    if (copy.isFile() && note && !note->downloaded.empty()) {
      const QDateTime downloaded =
          QDateTime::fromString(QString::fromStdString(note->downloaded), Qt::ISODate);
      cells[kDate] = QString::fromStdString(note->downloaded.substr(0, 10));
      cells[kAge] = downloaded.isValid() ? AgeText(downloaded) : QString();
      cells[kSize] = QLocale().formattedDataSize(copy.size());
      cells[kBodies] = QLocale().toString(static_cast<qulonglong>(note->bodies));
      cells[kUrl] = QString::fromStdString(note->url);
    } else {
      cells[kDate] = tr("нет копии");
      cells[kUrl] = QString::fromStdString(ConfiguredUrl(*source));
    }
    auto* item = new QTreeWidgetItem(list_, cells);
    const CatalogueSource* row = FindCatalogueSource(name);
    const QString what =
        row ? QString::fromStdString(std::string(row->what)) + QLatin1Char('\n') : QString();
    item->setToolTip(kName, what + QString::fromStdString(source->credit));
    if (chosen.contains(cells[kName])) {
      item->setSelected(true);
      // The credit below the list follows the first chosen row again.
      if (chosen.first() == cells[kName])
        list_->setCurrentItem(item, kName, QItemSelectionModel::NoUpdate);
    }
  }
  for (int column = 0; column < kUrl; ++column) list_->resizeColumnToContents(column);
}

void CatalogueDialog::Choose(const QStringList& names) {
  for (int k = 0; k < list_->topLevelItemCount(); ++k) {
    QTreeWidgetItem* item = list_->topLevelItem(k);
    item->setSelected(names.contains(item->text(kName)));
    if (item->isSelected()) list_->setCurrentItem(item, kName, QItemSelectionModel::NoUpdate);
  }
}

QStringList CatalogueDialog::Chosen() const {
  QStringList names;
  for (int k = 0; k < list_->topLevelItemCount(); ++k) {
    if (list_->topLevelItem(k)->isSelected()) names << list_->topLevelItem(k)->text(kName);
  }
  return names;
}

void CatalogueDialog::UpdateChosen() {
  if (queue_->Busy()) return;
  std::vector<DownloadRequest> requests;
  for (const QString& name : Chosen()) {
    const Result<ResolvedSource> source = ResolveCatalogueSource(ToUtf8(name));
    if (!source) {
      Say(QString::fromStdString(source.Reason()));
      continue;
    }
    if (const std::string tooSoon = AskedTooRecently(*source); !tooSoon.empty()) {
      Say(QString::fromStdString(tooSoon));
      continue;
    }
    requests.push_back({*source, ConfiguredUrl(*source)});
  }
  if (requests.empty()) return;
  SetBusy(true);
  queue_->Start(std::move(requests));
}

void CatalogueDialog::ShowChosen() {
  for (const QString& name : Chosen()) {
    const Result<std::string> path = DownloadedCatalogue(ToUtf8(name));
    if (!path) {
      Say(QString::fromStdString(path.Reason()));
      continue;
    }
    if (show_) show_(name, QString::fromStdString(*path));
  }
}

void CatalogueDialog::CancelUpdate() { queue_->Cancel(); }

bool CatalogueDialog::Updating() const { return queue_->Busy(); }

QString CatalogueDialog::Messages() const { return said_.join(QLatin1Char('\n')); }

QStringList CatalogueDialog::RowOf(const QString& name) const {
  for (int k = 0; k < list_->topLevelItemCount(); ++k) {
    const QTreeWidgetItem* item = list_->topLevelItem(k);
    if (item->text(kName) != name) continue;
    QStringList cells;
    for (int column = 0; column < kColumnCount; ++column) cells << item->text(column);
    return cells;
  }
  return {};
}

void CatalogueDialog::Say(const QString& line) {
  said_ << line;
  // The latest few lines; the list keeps them all.
  messages_->setText(said_.mid(std::max<qsizetype>(said_.size() - 4, 0)).join(QLatin1Char('\n')));
}

void CatalogueDialog::SetBusy(bool busy) {
  progress_->setVisible(busy);
  progress_->setRange(0, 0);
  update_->setEnabled(!busy);
  cancel_->setEnabled(busy);
}
