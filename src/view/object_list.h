#pragma once

#include <QListWidget>
#include <string>
#include <vector>

#include "catalogue/check_list.h"

// The object list: one tick box per catalogue object, rows 14 pixels high,
// each showing the object's name in the user's language (ObjectDisplayName)
// and keeping its catalogue name.
// `clickedByUser` comes after a mouse click on an item (after its tick box,
// if hit, has toggled), when the current item changes by keyboard and when
// the space bar toggles a tick.
class ObjectList final : public QListWidget, public CheckList {
  Q_OBJECT

 public:
  explicit ObjectList(QWidget* parent = nullptr);

  void Clear() override;
  void Append(std::string_view name) override;
  void SetChecked(int index, bool checked) override;
  int Count() const override;

  // A ticked or unticked item inserted before row `row` (at the end when
  // `row` is the count), its whole text as its tooltip.
  void Insert(int row, std::string_view name, bool checked);
  // Removes the item at `row`.
  void Remove(int row);

  // Takes the largest height up to `maxHeight` pixels at which the list
  // shows whole items only, none cut off at the bottom.
  void FitWholeItems(int maxHeight);

  // The catalogue name (UTF-8) of the item at `index`.
  std::string CatalogueName(int index) const;
  bool IsChecked(int index) const;
  std::vector<bool> Ticks() const;

 signals:
  void clickedByUser();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};
