#include "view/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>

#include "astro/julian_day.h"
#include "catalogue/catalogue_text.h"
#include "catalogue/load_catalogue.h"
#include "view/int_text.h"
#include "view/object_list.h"
#include "view/paint_box.h"
#include "view/pictures.h"
#include "view/up_down.h"
#include "view/zoom.h"

namespace {

const QString kTitle = QStringLiteral("Солнечная система");
const QString kAnimate = QStringLiteral("Анимация");
const QString kStop = QStringLiteral("Стоп");
const QString kResume = QStringLiteral("M") + QStringLiteral("оделирование");  // Latin M

constexpr int kTimerIntervalMs = 20;

QFont PanelFont(int pixelHeight, bool bold = false) {
  QFont font;
  font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  return font;
}

QString ToQString(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

Tform1::Tform1(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("form1"));
  setWindowTitle(kTitle);
  setWindowIcon(AppIcon());
  setFont(PanelFont(12));
  setAutoFillBackground(true);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);

  PB1 = new PaintBox(this);
  PB1->SetFrameSource(
      [this]() -> const QImage* { return scene_.HasLayers() ? &scene_.Frame() : nullptr; });
  connect(PB1, &PaintBox::fullRedrawNeeded, this, &Tform1::NewOrbitals);
  connect(PB1, &PaintBox::resized, this, [this] {
    if (shown_) FormShow();
  });

  BuildPanel();

  Timer1 = new QTimer(this);
  Timer1->setInterval(kTimerIntervalMs);
  Timer1->setTimerType(Qt::PreciseTimer);
  connect(Timer1, &QTimer::timeout, this, &Tform1::Timer1Timer);

  // Esc closes the program from anywhere in the window; Enter does nothing.
  auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(esc, &QShortcut::activated, this, &Tform1::S7C);
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    new QShortcut(QKeySequence(key), this);
  }

  errorSink_ = [this](const QString& text) { ShowErrorBox(text); };

  // The catalogue fills the object list once; later resizes keep the ticks.
  LoadCatalogue(CatalogueText(), *CL1, scene_.FarrBahnDat, scene_.FarrChecked);
  scene_.names.clear();
  for (int i = 0; i < CL1->count(); ++i) scene_.names.push_back(CL1->item(i)->text().toStdString());

  setMinimumSize(kPanelWidth + 64, 752);
  resize(kDesignWidth, kDesignHeight);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect available = screen->availableGeometry();
    move(available.center() - QPoint(kDesignWidth / 2, kDesignHeight / 2));
  }
}

Tform1::~Tform1() = default;

void Tform1::BuildPanel() {
  P6 = new QWidget(this);
  P6->setAutoFillBackground(true);
  QPalette panel = P6->palette();
  panel.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
  P6->setPalette(panel);

  auto label = [this](const QString& text, int x, int y, int w, int h) {
    auto* l = new QLabel(text, P6);
    l->setGeometry(x, y, w, h);
    return l;
  };
  auto edit = [this](const QString& text, int x, int y) {
    auto* e = new QLineEdit(text, P6);
    e->setGeometry(x, y, 57, 22);
    return e;
  };

  QLabel* L24 = label(QStringLiteral("Объекты"), 16, 16, 61, 14);
  L24->setFont(PanelFont(12, true));
  QPalette navy = L24->palette();
  navy.setColor(QPalette::WindowText, QColor(0, 0, 0x80));
  L24->setPalette(navy);
  L24->adjustSize();

  CL1 = new ObjectList(P6);
  CL1->setGeometry(8, 40, 193, 438);
  QPalette list = CL1->palette();
  list.setColor(QPalette::Base, QColor(0xF0, 0xF0, 0xF0));
  CL1->setPalette(list);
  connect(CL1, &ObjectList::clickedByUser, this, &Tform1::NewOrbitals);

  QLabel* Label1 = label(QStringLiteral("Кп. = Карликовая планета"), 16, 480, 158, 13);
  Label1->setFont(PanelFont(11));
  Label1->adjustSize();

  label(QStringLiteral("День"), 32, 508, 32, 14)->adjustSize();
  E1 = edit(QStringLiteral("18"), 80, 504);
  label(QStringLiteral("Месяц"), 32, 536, 40, 14)->adjustSize();
  E2 = edit(QStringLiteral("2"), 80, 532);
  label(QStringLiteral("Год"), 32, 562, 23, 14)->adjustSize();
  E3 = edit(QStringLiteral("2002"), 80, 556);

  QLabel* L29 = label(QStringLiteral("Δ"), 34, 584, 10, 20);
  L29->setFont(PanelFont(16));
  L29->adjustSize();
  Edit1 = edit(QStringLiteral("1"), 80, 584);
  UpDown1 = new UpDown(P6);
  UpDown1->setGeometry(137, 584, 16, 22);
  connect(UpDown1, &UpDown::stepped, this, &Tform1::UpDownStepped);

  Button1 = new QPushButton(QStringLiteral("Рисование"), P6);
  Button1->setGeometry(12, 622, 88, 25);
  connect(Button1, &QPushButton::clicked, this, &Tform1::NewOrbitals);
  Button2 = new QPushButton(kAnimate, P6);
  Button2->setGeometry(108, 622, 88, 25);
  connect(Button2, &QPushButton::clicked, this, &Tform1::Button2Click);

  auto speedButton = [this](const QPixmap& picture, int x) {
    auto* b = new QToolButton(P6);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setIcon(QIcon(picture));
    b->setIconSize(picture.size());
    b->setGeometry(x, 660, 23, 22);
    connect(b, &QToolButton::clicked, this, [this, b] { S8C(b); });
    return b;
  };
  S1 = speedButton(ZoomInPicture(), 16);
  S2 = speedButton(ZoomResetPicture(), 40);
  S3 = speedButton(ZoomOutPicture(), 64);
  label(QStringLiteral("Масштаб"), 96, 664, 58, 14)->adjustSize();

  CheckBox1 = new QCheckBox(QStringLiteral("Астероид и Койпера ремень "), P6);
  CheckBox1->setGeometry(16, 696, 193, 19);
  CheckBox1->setFont(PanelFont(11));
  CheckBox1->setChecked(true);
  connect(CheckBox1, &QCheckBox::clicked, this, &Tform1::NewOrbitals);

  Button3 = new QPushButton(QStringLiteral("Около ..."), P6);
  Button3->setGeometry(16, 720, 81, 25);
  connect(Button3, &QPushButton::clicked, this, &Tform1::Button3Click);

  for (QPushButton* b : {Button1, Button2, Button3}) b->setAutoDefault(false);

  // Tab order within the panel: list, day, year, animation, draw, belts,
  // step, arrows, month, about.
  QWidget* order[] = {CL1, E1, E3, Button2, Button1, CheckBox1, Edit1, UpDown1, E2, Button3};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void Tform1::resizeEvent(QResizeEvent*) {
  const int drawingWidth = std::max(0, width() - kPanelWidth);
  P6->setGeometry(drawingWidth, 0, kPanelWidth, height());
  PB1->setGeometry(0, 0, drawingWidth, height());
}

void Tform1::showEvent(QShowEvent*) {
  if (shown_) return;
  shown_ = true;
  FormShow();
  FormActivate();
  // The first visible picture is drawn by the first paint, after activation.
  PB1->RequestFullRedraw();
}

bool Tform1::AnimationRunning() const { return Timer1->isActive(); }

void Tform1::FormShow() {
  scene_.Resize(PB1->width(), PB1->height());
  NewOrbitals();
}

void Tform1::FormActivate() {
  if (activated_) return;
  activated_ = true;
  const QDate today = QDate::currentDate();
  scene_.FJuldat = JulianDay(today.year(), today.month(), today.day());
  E1->setText(QString::number(today.day()));
  E2->setText(QString::number(today.month()));
  E3->setText(QString::number(today.year()));
  Scale = kDefaultScale;
}

bool Tform1::ReadFields(std::initializer_list<QLineEdit*> fields, std::int32_t* values) {
  for (QLineEdit* field : fields) {
    const std::string text = field->text().toStdString();
    const auto value = TextToInt(text);
    if (!value) {
      ReportError(ToQString(NotAnIntegerMessage(text)));
      return false;
    }
    *values++ = *value;
  }
  return true;
}

bool Tform1::DateChange() {
  std::int32_t read[3] = {};  // day, month, year
  if (!ReadFields({E1, E2, E3}, read)) return false;
  scene_.FJuldat = JulianDay(read[2], read[1], read[0]);
  return true;
}

void Tform1::NewOrbitals() {
  if (!scene_.HasLayers() || !DateChange()) return;
  scene_.DrawOrbits(CL1->Ticks(), CheckBox1->isChecked());
  PB1Paint();
}

void Tform1::PB1Paint() {
  if (!scene_.HasLayers()) return;
  scene_.DrawPositions();
  PB1->Present();
}

void Tform1::S8C(QObject* sender) {
  if (sender == S1) Scale = ZoomedScale(Scale, ZoomAction::In);
  if (sender == S3) Scale = ZoomedScale(Scale, ZoomAction::Out);
  if (sender == S2) Scale = ZoomedScale(Scale, ZoomAction::Reset);
  NewOrbitals();
}

void Tform1::Button2Click() {
  if (Timer1->isActive()) {
    Timer1->stop();
    Button2->setText(kResume);
    return;
  }
  Timer1->start();
  if (DateChange()) Button2->setText(kStop);
}

std::int32_t Tform1::Step() {
  const auto value = TextToInt(Edit1->text().toStdString());
  if (value && *value >= -kMaxStep && *value <= kMaxStep) lastStep_ = *value;
  return lastStep_;
}

void Tform1::UpDownStepped(int delta) {
  const std::int32_t next = std::clamp<std::int32_t>(Step() + delta, -kMaxStep, kMaxStep);
  lastStep_ = next;
  Edit1->setText(QString::number(next));
}

void Tform1::Timer1Timer() {
  std::int32_t read[3] = {};
  if (!ReadFields({E3, E2, E1}, read)) return;
  std::int32_t year = read[0], month = read[1], day = read[2];
  const std::int32_t s = Step();
  const int delta = s > 0 ? 1 : -1;
  for (std::int32_t k = 0; k < (s > 0 ? s : -s); ++k) StepDay(day, month, year, delta);
  E1->setText(QString::number(day));
  E2->setText(QString::number(month));
  E3->setText(QString::number(year));
  scene_.FJuldat = JulianDay(year, month, day);
  PB1Paint();
  ++stepsDelivered_;
}

void Tform1::S7C() {
  Timer1->stop();
  scene_.Release();
  close();
}

void Tform1::Button3Click() {
  if (aboutOpener_) aboutOpener_();
}

void Tform1::ReportError(const QString& text) {
  // Reports may arrive from a paint or from every animation step: show them
  // after the current event, and never more than one at a time.
  if (errorPending_) return;
  errorPending_ = true;
  QMetaObject::invokeMethod(
      this,
      [this, text] {
        errorSink_(text);
        errorPending_ = false;
      },
      Qt::QueuedConnection);
}

void Tform1::ShowErrorBox(const QString& text) {
  QMessageBox box(QMessageBox::Critical, kTitle, text, QMessageBox::Ok, this);
  box.exec();
}
