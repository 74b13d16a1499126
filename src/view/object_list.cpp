#include "view/object_list.h"

#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <algorithm>

#include "canvas/qt_text.h"
#include "picture/object_names.h"

namespace {

constexpr int kItemHeight = 14;  // pixels
constexpr int kCatalogueNameRole = Qt::UserRole;

class FixedHeightDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), kItemHeight};
  }
};

}  // namespace

ObjectList::ObjectList(QWidget* parent) : QListWidget(parent) {
  setItemDelegate(new FixedHeightDelegate(this));
  setUniformItemSizes(true);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  // Long names are elided; a horizontal scroll bar would hide the last row.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  connect(this, &QListWidget::itemClicked, this, &ObjectList::clickedByUser);
}

void ObjectList::FitWholeItems(int maxHeight) {
  const int frame = 2 * frameWidth();
  const int rows = std::max(1, (maxHeight - frame) / kItemHeight);
  resize(width(), frame + rows * kItemHeight);
}

void ObjectList::Clear() { clear(); }

void ObjectList::Append(std::string_view name) {
  auto* item = new QListWidgetItem(ObjectDisplayName(name), this);
  item->setData(kCatalogueNameRole, ToQString(name));
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
  item->setCheckState(Qt::Unchecked);
}

void ObjectList::Insert(int row, std::string_view name, bool checked) {
  auto* item = new QListWidgetItem(ObjectDisplayName(name));
  item->setData(kCatalogueNameRole, ToQString(name));
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
  item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
  item->setToolTip(item->text());
  insertItem(row, item);
}

void ObjectList::Remove(int row) { delete takeItem(row); }

void ObjectList::SetChecked(int index, bool checked) {
  if (QListWidgetItem* it = item(index)) it->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

int ObjectList::Count() const { return count(); }

std::string ObjectList::CatalogueName(int index) const {
  const QListWidgetItem* it = item(index);
  return it == nullptr ? std::string() : ToUtf8(it->data(kCatalogueNameRole).toString());
}

bool ObjectList::IsChecked(int index) const {
  const QListWidgetItem* it = item(index);
  return it != nullptr && it->checkState() == Qt::Checked;
}

std::vector<bool> ObjectList::Ticks() const {
  std::vector<bool> ticks(static_cast<std::size_t>(count()));
  for (int i = 0; i < count(); ++i) ticks[static_cast<std::size_t>(i)] = IsChecked(i);
  return ticks;
}

void ObjectList::keyPressEvent(QKeyEvent* event) {
  const int before = currentRow();
  const std::vector<bool> ticksBefore = Ticks();
  QListWidget::keyPressEvent(event);
  // A tick toggled by the space bar counts as much as one clicked.
  if (currentRow() != before || Ticks() != ticksBefore) emit clickedByUser();
}
