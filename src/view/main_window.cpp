#include "view/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QFileDialog>
#include <QLocale>
#include <QLineEdit>
#include <QMessageBox>
#include <QCloseEvent>
#include <QCompleter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTimer>
#include <QToolButton>

#include "astro/julian_day.h"
#include "catalogue/orbit_file_formats.h"
#include "drawing/overlay_places.h"
#include "canvas/qt_text.h"
#include "astro/date_of_julian_day.h"
#include "model/built_in_bodies.h"
#include "model/magnitude.h"
#include "model/sky_view.h"
#include "view/control_panel.h"
#include "view/date_fields.h"
#include "view/drawing_area.h"
#include "view/event_navigation.h"
#include "view/population_facts_text.h"
#include "view/facts_text.h"
#include "view/int_text.h"
#include "view/object_list.h"
#include "view/object_rows.h"
#include "view/object_finder.h"
#include "view/step_field_mark.h"
#include "view/today.h"
#include "picture/object_names.h"
#include "view/orbit_file_loading.h"
#include "picture/overlay_text.h"
#include "view/view_actions.h"
#include "view/view_settings.h"
#include "view/picture_saving.h"
#include "view/status_line.h"
#include "view/window_keys.h"
#include "picture/pictures.h"
#include "picture/product.h"
#include "view/up_down.h"
#include "view/wheel_notches.h"
#include "picture/window_layout.h"
#include "picture/zoom.h"

namespace {

constexpr int kAnimationIntervalMs = 20;
constexpr int kPanelHeight = 772;  // pixels: the whole panel, unscrolled
// Down to this size every control stays reachable: the panel scrolls.
constexpr int kSmallestWidth = 640;
constexpr int kSmallestHeight = 480;

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("mainWindow"));
  setWindowTitle(ProductTitle());
  setWindowIcon(AppIcon());
  setFont(ProgramFont(12));
  setAutoFillBackground(true);
  // Hovering a marker tells its facts even while another window is active
  // (Qt asks the top-level window for this).
  setAttribute(Qt::WA_AlwaysShowToolTips);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);

  drawingArea_ = new DrawingArea(this);
  drawingArea_->setObjectName(QStringLiteral("drawingArea"));
  drawingArea_->SetFrameSource(
      [this]() -> const QImage* { return scene_.HasLayers() ? &scene_.Frame() : nullptr; });
  // The panel keeps its size and places; where the window is lower than
  // the panel, it scrolls.
  panelScroll_ = new QScrollArea(this);
  panelScroll_->setObjectName(QStringLiteral("panelScroll"));
  panelScroll_->setFrameShape(QFrame::NoFrame);
  panelScroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  panelScroll_->setWidgetResizable(true);
  panel_ = new ControlPanel(panelScroll_);
  panel_->setMinimumSize(kPanelWidth, kPanelHeight);
  panelScroll_->setWidget(panel_);
  actions_ = new ViewActions(this);

  animationTimer_ = new QTimer(this);
  animationTimer_->setObjectName(QStringLiteral("animationTimer"));
  animationTimer_->setInterval(kAnimationIntervalMs);
  animationTimer_->setTimerType(Qt::PreciseTimer);

  // The window's parts, each driven through its own methods.
  dateFields_ = std::make_unique<DateFields>(*panel_, [this](const QString& text) { ReportError(text); });
  rows_ = std::make_unique<ObjectRows>(scene_, *panel_);
  saving_ = std::make_unique<PictureSaving>(this);
  status_ = std::make_unique<StatusLine>(drawingArea_, [this](const QRect& covered) {
    // The edge arrows and labels make room for the line.
    scene_.SetNewsCorner(covered.isNull() ? TextSize{}
                                          : TextSize{covered.right() + 1 + kOverlayMarginPx,
                                                     covered.bottom() + 1 + kOverlayMarginPx});
    RedrawPositions();
  });

  ConnectControls();
  AddWindowShortcuts(*this, *dateFields_, *panel_);
  // Orbit files: Ctrl+O, a file dropped on the window, or --elements.
  setAcceptDrops(true);
  openNameChooser_ = [this] {
    return QFileDialog::getOpenFileName(this, tr("Открыть файл орбит"), QString(),
                                        tr("Файлы орбит (%1);;Все файлы (*)").arg(QString::fromStdString(OrbitFileDialogPatterns())));
  };
  errorSink_ = [this](const QString& text) { ShowErrorBox(text); };
  saveNameChooser_ = [this] { return saving_->AskName(); };

  // The catalogue fills the object list once; later resizes keep the ticks.
  // The markers are labelled in the user's language.
  auto bodies = std::make_shared<BodySet>(BuiltInBodySet());
  FillCheckList(*bodies, *panel_->Objects());
  std::vector<std::string> labels;
  for (std::size_t i = 0; i < bodies->Size(); ++i) {
    labels.push_back(ObjectLabel(bodies->Name(i), bodies->Label(i)));
  }
  // Labels that do not fit leave the catalogue's own, which still name every body.
  static_cast<void>(bodies->SetLabels(labels));
  scene_.SetBodies(std::move(bodies));
  scene_.SetOverlayWords(TranslatedOverlayWords());
  scene_.SetWaiting(Waiting::Never);
  scene_.SetProvisionalNote(tr("Идёт расчёт…").toStdString());
  finder_ = std::make_unique<ObjectFinder>(scene_.Bodies());
  for (int i = 0; i < panel_->Objects()->count(); ++i) {
    // Long names are cut in the narrow list: the tooltip shows them whole.
    panel_->Objects()->item(i)->setToolTip(panel_->Objects()->item(i)->text());
  }
  MakeFindField();
  AddContextMenus(*this, *drawingArea_, *panel_->Objects(), *actions_);
  events_ = std::make_unique<EventNavigation>(*this, *actions_->Menu());
  ConnectViewActions();

  setMinimumSize(kSmallestWidth, kSmallestHeight);
  const QScreen* screen = QGuiApplication::primaryScreen();
  // The off-screen platform's nominal screen is no user's screen: there the
  // window keeps its described size, as the picture tests expect.
  if (screen != nullptr && QGuiApplication::platformName() != QLatin1String("offscreen")) {
    FitToScreen(screen->availableGeometry());
  } else {
    resize(kWindowWidth, kWindowHeight);
    if (screen != nullptr) {
      move(screen->availableGeometry().center() - QPoint(kWindowWidth / 2, kWindowHeight / 2));
    }
  }
}

void MainWindow::FitToScreen(const QRect& available) {
  // The described size on a screen that holds it; on a smaller one the
  // window opens inside the available area.
  int width = kWindowWidth;
  int height = kWindowHeight;
  // Leave room for the title bar and frame the window manager adds.
  const QMargins frame(0, 32, 0, 0);
  const QSize room = available.marginsRemoved(frame).size();
  width = std::max(kSmallestWidth, std::min(width, room.width()));
  height = std::max(kSmallestHeight, std::min(height, room.height()));
  resize(width, height);
  if (width == kWindowWidth && height == kWindowHeight) {
    move(available.center() - QPoint(kWindowWidth / 2, kWindowHeight / 2));
  } else {
    move(available.topLeft() + QPoint((available.width() - width) / 2, frame.top()));
  }
}

MainWindow::~MainWindow() = default;

void MainWindow::ConnectControls() {
  connect(drawingArea_, &DrawingArea::fullRedrawNeeded, this, &MainWindow::RedrawAll);
  connect(drawingArea_, &DrawingArea::resized, this, [this] {
    if (shown_) RebuildLayers();
  });
  connect(panel_->Objects(), &ObjectList::clickedByUser, this, &MainWindow::RedrawAll);
  connect(panel_->StepArrows(), &UpDown::stepped, this, &MainWindow::NudgeStep);
  connect(panel_->DrawButton(), &QPushButton::clicked, this, &MainWindow::RedrawAll);
  connect(panel_->AnimationButton(), &QPushButton::clicked, this, &MainWindow::ToggleAnimation);
  connect(panel_->ZoomInButton(), &QToolButton::clicked, this, &MainWindow::ZoomIn);
  connect(panel_->ZoomResetButton(), &QToolButton::clicked, this, &MainWindow::ResetZoom);
  connect(panel_->ZoomOutButton(), &QToolButton::clicked, this, &MainWindow::ZoomOut);
  connect(panel_->BeltsCheckBox(), &QCheckBox::clicked, this, &MainWindow::RedrawAll);
  connect(panel_->AboutButton(), &QPushButton::clicked, this, &MainWindow::OpenAbout);
  connect(panel_->TruePositionsCheckBox(), &QCheckBox::toggled, this, &MainWindow::SetTruePositions);
  connect(panel_->SaveButton(), &QPushButton::clicked, this, &MainWindow::SavePictureAs);
  connect(animationTimer_, &QTimer::timeout, this, &MainWindow::AnimationStep);
  // The next step would overwrite what the user is typing into a date
  // field: the typing stops the animation first.
  for (QLineEdit* field : {panel_->DayField(), panel_->MonthField(), panel_->YearField()}) {
    connect(field, &QLineEdit::textEdited, this, &MainWindow::StopAnimation);
  }
  connect(panel_->StepField(), &QLineEdit::textChanged, this, &MainWindow::TakeStepText);
  connect(panel_->TodayButton(), &QPushButton::clicked, this, &MainWindow::ShowToday);

  // The mouse on the picture.
  connect(drawingArea_, &DrawingArea::wheelTurned, this, &MainWindow::WheelZoom);
  connect(drawingArea_, &DrawingArea::dragged, this, &MainWindow::PanBy);
  connect(drawingArea_, &DrawingArea::clicked, this, &MainWindow::SelectAt);
  connect(drawingArea_, &DrawingArea::doubleClicked, this, &MainWindow::FollowAt);
  drawingArea_->SetMarkerLookup(
      [this](QPoint at) {
        return scene_.ObjectAt({at.x(), at.y()}).has_value();
      },
      [this](QPoint at) {
        DrawingArea::Tip tip;
        const DrawnMarker* hit = scene_.MarkerAt({at.x(), at.y()});
        if (hit == nullptr) return PopulationTipAt(at);
        tip.text = FactsLines(*hit).join(QLatin1Char('\n'));
        // The tooltip goes when the mouse leaves the marker's hit area.
        const Rect r = hit->marker;
        tip.area = QRect(QPoint(r.left - kHitMarginPx, r.top - kHitMarginPx),
                         QPoint(r.right + kHitMarginPx - 1, r.bottom + kHitMarginPx - 1));
        return tip;
      });
}

void MainWindow::resizeEvent(QResizeEvent*) {
  // Lower than the panel, the panel scrolls and its scroll bar takes room
  // from the drawing area.
  const int panelWidth =
      kPanelWidth + (height() < kPanelHeight ? panelScroll_->verticalScrollBar()->sizeHint().width() : 0);
  const int drawingWidth = std::max(0, width() - panelWidth);
  panelScroll_->setGeometry(drawingWidth, 0, panelWidth, height());
  drawingArea_->setGeometry(0, 0, drawingWidth, height());
  if (findField_ != nullptr) findField_->move(8, 8);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  SaveSettings();
  QWidget::closeEvent(event);
}

void MainWindow::showEvent(QShowEvent*) {
  if (shown_) return;
  shown_ = true;
  RebuildLayers();
  StartAtToday();
  // The first visible picture is drawn by the first paint, after this.
  drawingArea_->RequestFullRedraw();
}

bool MainWindow::AnimationRunning() const { return animationTimer_->isActive(); }

std::size_t MainWindow::PopulationBodyCount() const { return rows_->PopulationBodyCount(); }

std::size_t MainWindow::AddLoadedBodies(std::span<const LoadedBody> bodies) {
  const std::size_t added = rows_->AddBodies(bodies);
  if (added > 0) RebuildFinder();
  return added;
}

void MainWindow::RebuildLayers() {
  scene_.Resize(drawingArea_->width(), drawingArea_->height(), drawingArea_->FramePixelRatio());
  RedrawAll();
}

void MainWindow::StartAtToday() {
  if (startedAtToday_) return;
  startedAtToday_ = true;
  const CalendarDate date = Today();
  scene_.SetDisplayedDay(JulianDayOf(date));
  WriteDateFields(date);
  scene_.SetScale(kDefaultScale);
}

void MainWindow::WriteDateFields(const CalendarDate& date) { dateFields_->Show(date); }

void MainWindow::ShowDate(const CalendarDate& date) {
  WriteDateFields(date);
  RedrawAll();
}

void MainWindow::Apply(const WindowOptions& options) {
  if (!options.Any()) return;
  if (options.date) WriteDateFields(*options.date);
  if (options.ticked) {
    const std::vector<bool>& ticked = *options.ticked;
    for (std::size_t i = 0; i < ticked.size(); ++i) {
      panel_->Objects()->SetChecked(static_cast<int>(i), ticked[i]);
    }
  }
  if (options.noBelts) panel_->BeltsCheckBox()->setChecked(false);
  if (options.step) panel_->ShowStep(*options.step);
  if (options.truePositions) panel_->TruePositionsCheckBox()->setChecked(true);  // redraws everything
  if (options.population) scene_.SetPopulationStyle(*options.population);
  if (options.scale) {
    SetScale(*options.scale);  // redraws everything
  } else {
    RedrawAll();
  }
  setByOptions_ = ValuesSetByOptions(*this, options);
  if (options.animate) ToggleAnimation();
}

bool MainWindow::ReadDate() {
  const std::optional<CalendarDate> date = dateFields_->Read();
  if (!date) return false;
  scene_.SetDisplayedDay(JulianDay(date->year, date->month, date->day));
  return true;
}

void MainWindow::RedrawAll() {
  if (!scene_.HasLayers() || !ReadDate()) return;
  scene_.CentreOnFollowed();
  rows_->ApplyTicks(panel_->BeltsCheckBox()->isChecked(), selectedBody_);
  RedrawPositions();
}

void MainWindow::SetPopulationStyle(const PopulationStyle& style) {
  scene_.SetPopulationStyle(style);
  RedrawAll();
}

void MainWindow::ShowPopulation(std::shared_ptr<const Population> population) {
  selectedBody_.reset();
  rows_->RemovePopulations();
  if (population) {
    const QString name = tr("Популяция (%1 тел)")
                             .arg(QLocale().toString(static_cast<qulonglong>(population->Size())));
    rows_->AddPopulation(std::move(population), name);
  }
  RedrawAll();
}

void MainWindow::SetPopulationShown(bool shown) {
  rows_->TickPopulations(shown);
  RedrawAll();
}

void MainWindow::RedrawPositions() {
  if (!scene_.HasLayers()) return;
  scene_.DrawPositions();
  ShowSelectedFacts();
  drawingArea_->Present();
  // The model says when the exact places are known, from its own thread.
  if (scene_.Provisional()) {
    scene_.Model().WhenExactPlaces(
        [this] { QMetaObject::invokeMethod(this, &MainWindow::RedrawPositions, Qt::QueuedConnection); });
  }
}

void MainWindow::ZoomIn() { ZoomAboutCentre(ZoomAction::In); }
void MainWindow::ZoomOut() { ZoomAboutCentre(ZoomAction::Out); }

void MainWindow::ResetZoom() {
  scene_.ResetView();
  RedrawAll();
}

void MainWindow::ZoomAboutCentre(ZoomAction action) {
  scene_.ZoomAbout(scene_.Centre(), ZoomedScale(scene_.Scale(), action));
  RedrawAll();
}

void MainWindow::WheelZoom(QPoint at, int notches) {
  if (notches == 0) return;
  const ZoomAction action = notches > 0 ? ZoomAction::In : ZoomAction::Out;
  constexpr int kMax = WheelNotches::kMaxNotchesPerEvent;
  const int steps = std::abs(std::clamp(notches, -kMax, kMax));
  double scale = scene_.Scale();
  for (int i = 0; i < steps; ++i) scale = ZoomedScale(scale, action);
  scene_.ZoomAbout(scene_.Followed() ? scene_.Centre() : Point{at.x(), at.y()}, scale);
  RedrawAll();
}

void MainWindow::PanBy(QPoint by) {
  if (!scene_.HasLayers()) return;
  scene_.Follow(std::nullopt);
  scene_.PanBy(by.x(), by.y());
  // The picture moves as it is; the date fields are not read again.
  RedrawPositions();
  ++dragRedraws_;
}

void MainWindow::SelectAt(QPoint at) {
  scene_.Select(scene_.ObjectAt({at.x(), at.y()}));
  // Off the markers, a click on a population's point picks that body.
  selectedBody_ = scene_.Selected() ? std::nullopt : scene_.PopulationBodyAt({at.x(), at.y()});
  RedrawPositions();
}

void MainWindow::FollowAt(QPoint at) {
  const std::optional<int> index = scene_.ObjectAt({at.x(), at.y()});
  scene_.Follow(index);
  if (!index) return;  // the picture stays where following left it
  scene_.Select(index);
  RedrawAll();
}

QStringList MainWindow::FactsLines(const DrawnMarker& drawn) const {
  const std::string name = scene_.NameOf(drawn.index);
  const ObjectFacts facts = scene_.FactsOf(drawn);
  QStringList lines = FactsText::Lines(ObjectDisplayName(name), facts);
  const std::optional<int> earth = scene_.Bodies().IndexOfPlanet(Planet::Earth);
  if (scene_.Choice() == ModelChoice::True && earth && *earth != drawn.index &&
      scene_.Bodies().Contains(drawn.index)) {
    // Where to point a telescope, and how bright the body will look.
    const auto body = static_cast<std::size_t>(drawn.index);
    const auto from = static_cast<std::size_t>(*earth);
    const EarthView view = ViewFromEarth(scene_.Model(), body, from, facts.jd);
    lines << FactsText::SkyLines(view.raDeg, view.decDeg,
                                 MagnitudeSeen(scene_.Model(), body, from, facts.jd, view));
  }
  // Far from the span its theory or elements are made for, a place is only
  // approximate: say so.
  if (drawn.place.approximate) lines << tr("приблизительно");
  if (scene_.Bodies().Contains(drawn.index) &&
      scene_.Model().Sketched(static_cast<std::size_t>(drawn.index))) {
    // The built-in theory moves small bodies uniformly on fixed orbits: their
    // places may be far from the true ones (even on the other side of the Sun).
    lines << tr("место приблизительное (встроенная теория); истинное место даёт «Точные положения»");
  }
  return lines;
}

QString MainWindow::TipAt(QPoint at) const {
  const DrawnMarker* hit = scene_.MarkerAt({at.x(), at.y()});
  return hit ? FactsLines(*hit).join(QLatin1Char('\n')) : PopulationTipAt(at).text;
}

void MainWindow::ShowSelectedFacts() {
  const std::optional<int> selected = scene_.Selected();
  const DrawnMarker* drawn = nullptr;
  if (selected) {
    for (const DrawnMarker& m : scene_.DrawnMarkers()) {
      if (m.index == *selected) drawn = &m;
    }
  }
  if (!drawn && selectedBody_ && scene_.LoadedPopulation(selectedBody_->population).Shown()) {
    drawingArea_->ShowFacts(
        PopulationFactsText::Lines(scene_.PopulationFactsOf(*selectedBody_)).join(DrawingArea::kFactsSeparator));
    return;
  }
  if (!drawn) {
    drawingArea_->ShowFacts(QString());
    return;
  }
  QStringList lines = FactsLines(*drawn);
  // After a step to an event: which one it was, while its day is shown.
  const QString event =
      events_ ? events_->FactsLineFor(drawn->index, DateOfJulianDay(scene_.DisplayedDay())) : QString();
  if (!event.isEmpty()) lines.insert(1, event);
  drawingArea_->ShowFacts(lines.join(DrawingArea::kFactsSeparator));
}

void MainWindow::ShowToday() {
  WriteDateFields(Today());
  RedrawAll();
}

void MainWindow::MoveDate(int direction) {
  const std::optional<CalendarDate> read = dateFields_->Read();
  if (!read) return;
  WriteDateFields(StepDate(*read, direction < 0 ? -Step() : Step()));
  RedrawAll();
}

void MainWindow::SetScale(double pixelsPerAu) {
  scene_.SetScale(pixelsPerAu);
  RedrawAll();
}

void MainWindow::SetTruePositions(bool truePositions) {
  if (panel_->TruePositionsCheckBox()->isChecked() != truePositions) {
    panel_->TruePositionsCheckBox()->setChecked(truePositions);  // toggled() comes back here
    return;
  }
  scene_.SetPositionModel(truePositions ? ModelChoice::True : ModelChoice::BuiltIn);
  RedrawAll();
}

void MainWindow::ToggleAnimation() {
  if (animationTimer_->isActive()) {
    StopAnimation();
    return;
  }
  animationTimer_->start();
  if (ReadDate()) panel_->ShowAnimationCaption(ControlPanel::AnimationCaption::Stop);
}

void MainWindow::StopAnimation() {
  if (!animationTimer_->isActive()) return;
  animationTimer_->stop();
  panel_->ShowAnimationCaption(ControlPanel::AnimationCaption::Resume);
}

void MainWindow::TakeStepText(const QString& text) {
  const auto value = TextToInt(ToUtf8(text));
  const bool valid = value && *value >= -kMaxStepDays && *value <= kMaxStepDays;
  if (valid) lastStep_ = *value;
  MarkStepField(*panel_->StepField(), valid, lastStep_);
}

void MainWindow::NudgeStep(int delta) {
  const std::int32_t next = std::clamp<std::int32_t>(Step() + delta, -kMaxStepDays, kMaxStepDays);
  lastStep_ = next;
  panel_->ShowStep(next);
}

void MainWindow::AnimationStep() {
  const std::optional<CalendarDate> read = dateFields_->Read();
  if (!read) {
    // Every further step would fail the same way and open another report
    // as soon as this one closes: stop, so the field can be corrected.
    StopAnimation();
    return;
  }
  const CalendarDate date = StepDate(*read, Step());
  WriteDateFields(date);
  scene_.SetDisplayedDay(JulianDayOf(date));
  scene_.CentreOnFollowed();  // a move redraws the orbit layer as well
  RedrawPositions();
  ++stepsDelivered_;
}

void MainWindow::Quit() {
  animationTimer_->stop();
  scene_.Release();
  close();
}

void MainWindow::OpenAbout() {
  if (aboutOpener_) aboutOpener_();
}

void MainWindow::SavePictureAs() {
  if (!scene_.HasLayers()) return;
  const QString path = saveNameChooser_();
  if (path.isEmpty()) return;
  // A save is the user's own request: its error is reported at once.
  const QString problem = saving_->Save(scene_, drawingArea_->FactsShown(), path);
  if (!problem.isEmpty()) errorSink_(problem);
}

void MainWindow::ReportError(const QString& text) {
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

void MainWindow::ShowErrorBox(const QString& text) {
  QMessageBox box(QMessageBox::Critical, ProductTitle(), text, QMessageBox::Ok, this);
  box.exec();
}

DrawingArea::Tip MainWindow::PopulationTipAt(QPoint at) const {
  DrawingArea::Tip tip;
  const std::optional<Scene::PopulationHit> body = scene_.PopulationBodyAt({at.x(), at.y()});
  if (!body) return tip;
  tip.text = PopulationFactsText::Lines(scene_.PopulationFactsOf(*body)).join(QLatin1Char('\n'));
  // Points lie close together: the tip goes as soon as the mouse moves on.
  tip.area = QRect(at - QPoint(1, 1), at + QPoint(1, 1));
  return tip;
}
