#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <initializer_list>

#include "view/scene.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QToolButton;
class ObjectList;
class PaintBox;
class UpDown;

// The main window: the drawing area on the left, the control panel (209
// pixels wide) on the right with the object list, the date and step fields,
// the draw and animation buttons, zoom, the belt check box and the about
// button.
class Tform1 final : public QWidget {
  Q_OBJECT

 public:
  explicit Tform1(QWidget* parent = nullptr);
  ~Tform1() override;

  // Where error reports go; by default a message box, at most one at a time.
  using ErrorSink = std::function<void(const QString& text)>;
  void SetErrorSink(ErrorSink sink) { errorSink_ = std::move(sink); }
  // Opens an about box; by default a modal one that is released on close.
  void SetAboutOpener(std::function<void()> opener) { aboutOpener_ = std::move(opener); }

  // Handlers, named after the controls and events they serve.
  void FormShow();      // new layers at the drawing area's size, then a full redraw
  void FormActivate();  // today's date and scale 60, once, before the first picture
  bool DateChange();    // the date fields to FJuldat; false after reporting a bad field
  void NewOrbitals();   // full redraw: date, orbit layer, positions, screen
  void PB1Paint();      // positions over the kept orbit layer, then the screen
  void S8C(QObject* sender);
  void Button2Click();
  void Timer1Timer();
  void S7C();
  void Button3Click();

  // The step in days: the step field's integer when it lies within
  // -1461..1461, else the last such value.
  std::int32_t Step();

  const Scene& DisplayState() const { return scene_; }
  // Animation steps completed since start (for measuring the frame rate).
  std::uint64_t StepsDelivered() const { return stepsDelivered_; }
  bool AnimationRunning() const;

  // Controls, for tests and the about box.
  PaintBox* PB1 = nullptr;
  ObjectList* CL1 = nullptr;
  QLineEdit* E1 = nullptr;     // day
  QLineEdit* E2 = nullptr;     // month
  QLineEdit* E3 = nullptr;     // year
  QLineEdit* Edit1 = nullptr;  // step
  UpDown* UpDown1 = nullptr;
  QPushButton* Button1 = nullptr;  // draw
  QPushButton* Button2 = nullptr;  // animation
  QPushButton* Button3 = nullptr;  // about
  QToolButton* S1 = nullptr;       // zoom in
  QToolButton* S2 = nullptr;       // zoom reset
  QToolButton* S3 = nullptr;       // zoom out
  QCheckBox* CheckBox1 = nullptr;  // belts
  QTimer* Timer1 = nullptr;

  static constexpr int kPanelWidth = 209;    // pixels
  static constexpr int kDesignWidth = 1081;  // client area at start
  static constexpr int kDesignHeight = 778;
  static constexpr std::int32_t kMaxStep = 1461;  // days

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildPanel();
  // Reads the fields' integers in order; reports the first field that holds
  // none and gives false.
  bool ReadFields(std::initializer_list<QLineEdit*> fields, std::int32_t* values);
  void ReportError(const QString& text);
  void ShowErrorBox(const QString& text);
  void UpDownStepped(int delta);

  Scene scene_;
  QWidget* P6 = nullptr;
  ErrorSink errorSink_;
  std::function<void()> aboutOpener_;
  std::int32_t lastStep_ = 1;
  std::uint64_t stepsDelivered_ = 0;
  bool shown_ = false;
  bool activated_ = false;
  bool errorPending_ = false;
};
