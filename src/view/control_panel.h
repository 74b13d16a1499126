#pragma once

#include <QWidget>
#include <string_view>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class ObjectList;
class UpDown;

// The control panel on the right of the main window: the object list, the
// date and step fields, the draw and animation buttons, zoom, the belt check
// box, the about and save buttons and the true-positions check box, at fixed
// places. It only builds and lays out the controls; the main window gives
// them their behaviour.
class ControlPanel final : public QWidget {
  Q_OBJECT

 public:
  explicit ControlPanel(QWidget* parent = nullptr);

  // What the animation button offers: to start, to stop, or to resume after
  // a stop.
  enum class AnimationCaption { Start, Stop, Resume };
  void ShowAnimationCaption(AnimationCaption caption);

  // Rows of the object list after the catalogue's: bodies from orbit files
  // (inserted before `row`) and loaded populations; ticked when added.
  void InsertObjectRow(int row, std::string_view name);
  void RemoveObjectRow(int row);
  int ObjectRowCount() const;
  bool ObjectRowTicked(int row) const;
  void TickObjectRow(int row, bool ticked);

  ObjectList* objectList = nullptr;
  QLineEdit* dayEdit = nullptr;
  QLineEdit* monthEdit = nullptr;
  QLineEdit* yearEdit = nullptr;
  QPushButton* todayButton = nullptr;  // today's date into the fields
  QLineEdit* stepEdit = nullptr;       // days per animation step
  UpDown* stepArrows = nullptr;
  QPushButton* drawButton = nullptr;
  QPushButton* animationButton = nullptr;
  QToolButton* zoomInButton = nullptr;
  QToolButton* zoomResetButton = nullptr;
  QToolButton* zoomOutButton = nullptr;
  QCheckBox* beltsCheckBox = nullptr;
  QPushButton* aboutButton = nullptr;
  // True positions instead of the built-in theory; unchecked at start.
  QCheckBox* preciseCheckBox = nullptr;
  QPushButton* saveButton = nullptr;  // saves the picture to a file
};
