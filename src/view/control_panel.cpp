#include "view/control_panel.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "canvas/qt_text.h"
#include "view/object_list.h"
#include "picture/pictures.h"
#include "view/up_down.h"

namespace {

// Where each control sits in the panel, in pixels. Captions take their
// text's size from the given corner.
struct Place {
  int x, y, width, height;
};
constexpr Place kObjectsCaption = {16, 16, 61, 14};
constexpr Place kObjectList = {8, 40, 193, 438};
constexpr Place kLegend = {16, 480, 158, 13};
constexpr Place kDayCaption = {32, 508, 32, 14};
constexpr Place kDayEdit = {80, 504, 57, 22};
constexpr Place kTodayButton = {143, 504, 60, 24};
constexpr Place kMonthCaption = {32, 536, 40, 14};
constexpr Place kMonthEdit = {80, 532, 57, 22};
constexpr Place kYearCaption = {32, 562, 23, 14};
constexpr Place kYearEdit = {80, 556, 57, 22};
constexpr Place kStepCaption = {34, 584, 10, 20};
constexpr Place kStepEdit = {80, 584, 57, 22};
constexpr Place kStepArrows = {137, 584, 16, 22};
constexpr Place kDrawButton = {12, 622, 88, 25};
constexpr Place kAnimationButton = {108, 622, 88, 25};
constexpr Place kZoomInButton = {16, 660, 23, 22};
constexpr Place kZoomResetButton = {40, 660, 23, 22};
constexpr Place kZoomOutButton = {64, 660, 23, 22};
constexpr Place kZoomCaption = {96, 664, 58, 14};
constexpr Place kBeltsCheckBox = {16, 696, 193, 19};
constexpr Place kAboutButton = {16, 720, 81, 25};
constexpr Place kTruePositionsCheckBox = {16, 748, 193, 19};
constexpr Place kSaveButton = {104, 720, 97, 25};

const QColor kPanelGrey(0xF0, 0xF0, 0xF0);
const QColor kNavy(0, 0, 0x80);

void PlaceWidget(QWidget* widget, const Place& place) {
  widget->setGeometry(place.x, place.y, place.width, place.height);
}

// The buttons' font: Liberation Sans is metric-compatible with the classic
// sans-serif their boxes were sized for, so every caption shows whole.
QFont ButtonFont() {
  QFont font;
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                    QString::fromLatin1(kFallbackFace)});
  font.setPixelSize(11);
  return font;
}

QFont BoldFont(int pixelHeight) {
  QFont font = ProgramFont(pixelHeight);
  font.setBold(true);
  return font;
}

}  // namespace

ControlPanel::ControlPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("controlPanel"));
  setAutoFillBackground(true);
  QPalette grey = palette();
  grey.setColor(QPalette::Window, kPanelGrey);
  setPalette(grey);

  const auto caption = [this](const QString& text, const Place& place, const QFont& font) {
    auto* label = new QLabel(text, this);
    PlaceWidget(label, place);
    label->setFont(font);
    label->adjustSize();
    return label;
  };
  const auto edit = [this](const char* name, const QString& text, const Place& place) {
    auto* field = new QLineEdit(text, this);
    field->setObjectName(QLatin1String(name));
    PlaceWidget(field, place);
    return field;
  };
  const auto button = [this](const char* name, const QString& text, const Place& place) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    b->setFont(ButtonFont());
    PlaceWidget(b, place);
    return b;
  };
  const auto zoomButton = [this](const char* name, const QPixmap& picture, const Place& place) {
    auto* b = new QToolButton(this);
    b->setObjectName(QLatin1String(name));
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setIcon(QIcon(picture));
    b->setIconSize(picture.size());
    PlaceWidget(b, place);
    return b;
  };

  QLabel* objectsCaption = caption(tr("Объекты"), kObjectsCaption, BoldFont(12));
  QPalette navy = objectsCaption->palette();
  navy.setColor(QPalette::WindowText, kNavy);
  objectsCaption->setPalette(navy);

  objectList_ = new ObjectList(this);
  objectList_->setObjectName(QStringLiteral("objectList_"));
  PlaceWidget(objectList_, kObjectList);
  objectList_->FitWholeItems(kObjectList.height);
  QPalette list = objectList_->palette();
  list.setColor(QPalette::Base, kPanelGrey);
  objectList_->setPalette(list);

  caption(tr("Кп. = Карликовая планета"), kLegend, ProgramFont(11));

  caption(tr("День"), kDayCaption, ProgramFont(12));
  dayEdit_ = edit("dayEdit_", QStringLiteral("18"), kDayEdit);
  caption(tr("Месяц"), kMonthCaption, ProgramFont(12));
  monthEdit_ = edit("monthEdit_", QStringLiteral("2"), kMonthEdit);
  caption(tr("Год"), kYearCaption, ProgramFont(12));
  yearEdit_ = edit("yearEdit_", QStringLiteral("2002"), kYearEdit);
  todayButton_ = button("todayButton_", tr("Сегодня"), kTodayButton);

  caption(QStringLiteral("Δ"), kStepCaption, ProgramFont(16));
  stepEdit_ = edit("stepEdit_", QStringLiteral("1"), kStepEdit);
  stepArrows_ = new UpDown(this);
  stepArrows_->setObjectName(QStringLiteral("stepArrows_"));
  PlaceWidget(stepArrows_, kStepArrows);

  drawButton_ = button("drawButton_", tr("Рисование"), kDrawButton);
  animationButton_ = button("animationButton_", QString(), kAnimationButton);
  ShowAnimationCaption(AnimationCaption::Start);

  zoomInButton_ = zoomButton("zoomInButton_", ZoomInPicture(), kZoomInButton);
  zoomResetButton_ = zoomButton("zoomResetButton_", ZoomResetPicture(), kZoomResetButton);
  zoomOutButton_ = zoomButton("zoomOutButton_", ZoomOutPicture(), kZoomOutButton);
  caption(tr("Масштаб"), kZoomCaption, ProgramFont(12));

  beltsCheckBox_ = new QCheckBox(tr("Астероид и Койпера ремень "), this);
  beltsCheckBox_->setObjectName(QStringLiteral("beltsCheckBox_"));
  PlaceWidget(beltsCheckBox_, kBeltsCheckBox);
  beltsCheckBox_->setFont(ProgramFont(11));
  beltsCheckBox_->setChecked(true);

  aboutButton_ = button("aboutButton_", tr("Около ..."), kAboutButton);
  saveButton_ = button("saveButton_", tr("Сохранить…"), kSaveButton);

  truePositionsCheckBox_ = new QCheckBox(tr("Точные положения"), this);
  truePositionsCheckBox_->setObjectName(QStringLiteral("preciseCheckBox_"));
  PlaceWidget(truePositionsCheckBox_, kTruePositionsCheckBox);
  truePositionsCheckBox_->setFont(ProgramFont(11));

  // The keys that do the same as the buttons.
  todayButton_->setToolTip(tr("Сегодняшняя дата (Home)"));
  stepEdit_->setToolTip(tr("Шаг анимации в днях; ← и → сдвигают дату на шаг назад и вперёд"));
  animationButton_->setToolTip(tr("Запустить или остановить анимацию (пробел)"));
  zoomInButton_->setToolTip(tr("Крупнее (+ или =, колесо мыши от себя)"));
  zoomResetButton_->setToolTip(tr("Масштаб 60, Солнце в центре (0)"));
  zoomOutButton_->setToolTip(tr("Мельче (-, колесо мыши к себе)"));

  // Tab order: list, day, year, animation, draw, belts, step, arrows, month,
  // about, and then the controls added later.
  QWidget* order[] = {objectList_,      dayEdit_,     yearEdit_,   animationButton_, drawButton_,
                      beltsCheckBox_,   stepEdit_,    stepArrows_, monthEdit_,       aboutButton_,
                      truePositionsCheckBox_, todayButton_, saveButton_};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void ControlPanel::ShowDate(const CalendarDate& date) {
  dayEdit_->setText(QString::number(date.day));
  monthEdit_->setText(QString::number(date.month));
  yearEdit_->setText(QString::number(date.year));
}

void ControlPanel::ShowStep(std::int32_t days) { stepEdit_->setText(QString::number(days)); }

void ControlPanel::ShowAnimationCaption(AnimationCaption caption) {
  switch (caption) {
    case AnimationCaption::Start:
      animationButton_->setText(tr("Анимация"));
      break;
    case AnimationCaption::Stop:
      animationButton_->setText(tr("Стоп"));
      break;
    case AnimationCaption::Resume:
      // The caption's first letter is a Latin "M", not a Cyrillic one: the
      // program's own text, which the translation looks up byte for byte.
      animationButton_->setText(tr("Mоделирование"));
      break;
  }
}

void ControlPanel::InsertObjectRow(int row, std::string_view name) {
  objectList_->Insert(row, name, true);
}

void ControlPanel::RemoveObjectRow(int row) { objectList_->Remove(row); }

int ControlPanel::ObjectRowCount() const { return objectList_->count(); }

bool ControlPanel::ObjectRowTicked(int row) const { return objectList_->IsChecked(row); }

void ControlPanel::TickObjectRow(int row, bool ticked) { objectList_->SetChecked(row, ticked); }
