#pragma once

#include <QWidget>
#include <cstdint>
#include <string_view>

#include "astro/calendar.h"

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

  // Shows a date in the day, month and year fields.
  void ShowDate(const CalendarDate& date);
  // Shows the days per animation step in the step field.
  void ShowStep(std::int32_t days);

  // The controls, for the main window to wire up (and for tests to work
  // them as a user would).
  ObjectList* Objects() const { return objectList_; }
  QLineEdit* DayField() const { return dayEdit_; }
  QLineEdit* MonthField() const { return monthEdit_; }
  QLineEdit* YearField() const { return yearEdit_; }
  QPushButton* TodayButton() const { return todayButton_; }
  QLineEdit* StepField() const { return stepEdit_; }
  UpDown* StepArrows() const { return stepArrows_; }
  QPushButton* DrawButton() const { return drawButton_; }
  QPushButton* AnimationButton() const { return animationButton_; }
  QToolButton* ZoomInButton() const { return zoomInButton_; }
  QToolButton* ZoomResetButton() const { return zoomResetButton_; }
  QToolButton* ZoomOutButton() const { return zoomOutButton_; }
  QCheckBox* BeltsCheckBox() const { return beltsCheckBox_; }
  QPushButton* AboutButton() const { return aboutButton_; }
  QCheckBox* TruePositionsCheckBox() const { return truePositionsCheckBox_; }
  QPushButton* SaveButton() const { return saveButton_; }

 private:
  ObjectList* objectList_ = nullptr;
  QLineEdit* dayEdit_ = nullptr;
  QLineEdit* monthEdit_ = nullptr;
  QLineEdit* yearEdit_ = nullptr;
  QPushButton* todayButton_ = nullptr;  // today's date into the fields
  QLineEdit* stepEdit_ = nullptr;       // days per animation step
  UpDown* stepArrows_ = nullptr;
  QPushButton* drawButton_ = nullptr;
  QPushButton* animationButton_ = nullptr;
  QToolButton* zoomInButton_ = nullptr;
  QToolButton* zoomResetButton_ = nullptr;
  QToolButton* zoomOutButton_ = nullptr;
  QCheckBox* beltsCheckBox_ = nullptr;
  QPushButton* aboutButton_ = nullptr;
  // True positions instead of the built-in theory; unchecked at start.
  QCheckBox* truePositionsCheckBox_ = nullptr;
  QPushButton* saveButton_ = nullptr;  // saves the picture to a file
};
