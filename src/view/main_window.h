#pragma once

#include <QVariantMap>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "astro/calendar.h"
#include "view/catalogue_hooks.h"
#include "view/drawing_area.h"
#include "picture/scene.h"
#include "picture/window_options.h"
#include "picture/zoom.h"

class QLineEdit;
class QPushButton;
class QDragEnterEvent;
class QDropEvent;
class QScrollArea;
class QSettings;
class QTimer;
class ObjectFinder;
class ViewActions;
class ControlPanel;
class DateFields;
class DrawingArea;
class EventNavigation;
class ObjectRows;
class PictureSaving;
class StatusLine;

// The main window: the drawing area on the left and the control panel on
// the right. It keeps the scene (what is drawn) in step with the controls:
// the date, the ticks, the zoom, the belts and the animation.
class MainWindow final : public QWidget {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  // Where error reports go; by default a message box, at most one at a time.
  using ErrorSink = std::function<void(const QString& text)>;
  void SetErrorSink(ErrorSink sink) { errorSink_ = std::move(sink); }
  // Opens an about box; by default nothing (the application sets it).
  void SetAboutOpener(std::function<void()> opener) { aboutOpener_ = std::move(opener); }
  // Asks where to save the picture: the chosen file name, or an empty text
  // when the user cancels. By default a file dialog.
  using SaveNameChooser = std::function<QString()>;
  void SetSaveNameChooser(SaveNameChooser chooser) { saveNameChooser_ = std::move(chooser); }

  // New layers at the drawing area's size (the Sun at its centre), then a
  // full redraw.
  void RebuildLayers();
  // Today's date and the default scale, once, before the first picture.
  void StartAtToday();
  // Reads the date fields into the displayed day; false after reporting a
  // field that holds no integer.
  bool ReadDate();
  // Full redraw: the date, the orbit layer, the positions, the screen.
  void RedrawAll();
  // The positions over the kept orbit layer, then the screen.
  void RedrawPositions();
  // Zoom by one step about the drawing area's centre; the reset also puts
  // the Sun back at the centre and ends following.
  void ZoomIn();
  void ZoomOut();
  void ResetZoom();
  void SetScale(double pixelsPerAu);
  // True positions (on) or the built-in theory (off), then a full redraw;
  // the check box in the panel calls it.
  void SetTruePositions(bool truePositions);
  // Zoom by whole wheel notches (positive: in) about a pixel of the drawing
  // area; about its centre while an object is followed.
  void WheelZoom(QPoint at, int notches);
  // Moves the picture with a drag; ends following.
  void PanBy(QPoint by);
  // Selects the object whose marker is at the pixel, or clears the selection.
  void SelectAt(QPoint at);
  // Follows the object whose marker is at the pixel; elsewhere ends following.
  void FollowAt(QPoint at);
  // The tooltip for a pixel of the drawing area: the facts of the object
  // whose marker is there, else those of a shown population's body drawn
  // within a few pixels, else nothing.
  QString TipAt(QPoint at) const;
  // Today's date into the date fields, then a full redraw.
  void ShowToday();
  // Shows `date` in the date fields and redraws the picture for it.
  void ShowDate(const CalendarDate& date);
  // Applies the options given on the command line after the first show
  // (which set today's date and scale 60): the date, the ticks, the scale,
  // the belts, the step and the true positions, then one full redraw, then,
  // if asked, the animation switched on as a click would. Without options
  // nothing changes.
  void Apply(const WindowOptions& options);
  // The date fields one step of the step field back (-1) or forward (+1),
  // then a full redraw.
  void MoveDate(int direction);
  // Starts the animation, or stops it.
  void ToggleAnimation();
  // Stops a running animation as the switch does (its caption offers to
  // resume); does nothing when it is not running.
  void StopAnimation();
  // One animation step: the date fields move by the step and the positions
  // are redrawn. A date field that holds no integer is reported once and
  // stops the animation, so that the user can correct it.
  void AnimationStep();
  // Stops the animation, drops the layers and closes the window.
  void Quit();
  void OpenAbout();
  // Saves the drawing area as shown, as PNG or SVG by the chosen name's
  // extension; failures are reported to the error sink.
  void SavePictureAs();
  // Shows a loaded population as one point per body under the markers, in
  // place of those shown (null takes them all away), with its row in the
  // object list; or hides and shows every population again (their rows'
  // ticks); then redraws.
  void ShowPopulation(std::shared_ptr<const Population> population);
  void SetPopulationShown(bool shown);
  // The populations' colouring and filters; a change redraws the picture.
  const PopulationStyle& PopulationStyleNow() const { return scene_.PopulationStyleNow(); }
  void SetPopulationStyle(const PopulationStyle& style);
  // Reads orbit files (MPCORB, CometEls, SBDB JSON, XEphem; plain or gzip)
  // and shows their bodies, moved by their own elements in either model; a
  // line then says what was loaded. A file that cannot be used is reported
  // to the error sink, and the bodies already shown stay.
  // With `remember`, each file read is kept in the settings and read again
  // at the next start (LoadRememberedFiles).
  void LoadOrbitFiles(const QStringList& paths, bool remember = false);
  // Reads again the files the user loaded in an earlier run (Ctrl+O, a
  // drop); one that has gone is left out, with a line on the status line.
  void LoadRememberedFiles();
  // Asks for an orbit file (Ctrl+O) and loads it.
  void OpenOrbitFile();
  // The downloaded catalogues: the "Каталоги…" entry, the SBDB lookup that
  // Find offers, and the catalogues remembered from run to run.
  void SetCatalogueHooks(CatalogueHooks hooks);
  // Loads a downloaded catalogue's copy at `path` as a file is loaded, and
  // remembers its name with the settings.
  void ShowCatalogue(const QString& name, const QString& path);
  // The catalogues shown, by name, in the order they were shown.
  const QStringList& ShownCatalogues() const { return shownCatalogues_; }
  // What the last load said, as the status line shows it.
  QString LoadStatus() const;
  // A line of news over the picture (below the date stamp's row) that goes
  // after a while or with the next load; an empty text takes it away now.
  void ShowStatus(const QString& text);
  // Bodies loaded one by one (rows of the object list after the
  // catalogue's), and those of the large files shown as populations (one
  // row each, after the bodies).
  std::size_t LoadedBodyCount() const { return scene_.Bodies().Size() - scene_.BuiltInCount(); }
  std::size_t PopulationBodyCount() const;
  using OpenNameChooser = std::function<QString()>;
  void SetOpenNameChooser(OpenNameChooser chooser) { openNameChooser_ = std::move(chooser); }

  // The overlays the user chose (the picture's context menu); setting them
  // ticks the menu's entries and redraws.
  OverlayOptions OverlayChoices() const;
  void SetOverlayChoices(const OverlayOptions& options);
  ViewActions& Actions() const { return *actions_; }
  // The selected body's next and previous events, and its year's list.
  EventNavigation& Events() const { return *events_; }
  // Scale and centre so that every ticked object is in the picture.
  void FitTicked();
  // Scale and centre on the Sun so that the orbits out to Mars fill it.
  void ShowInnerSystem();
  // Opens the find field over the picture.
  void OpenFind();
  // Finds the object a text names (English or Russian, any case, or a
  // designation): ticks and selects it and puts it at the centre. False
  // when the text names no object or several.
  bool FindObject(const QString& text);
  // Selects, or follows, a catalogue object as a click or a double-click on
  // its marker does, and redraws.
  void SelectObject(int index);
  void FollowObject(int index);
  // Ticks every object of the list, or none, and redraws.
  void TickAll(bool ticked);
  // Sizes and places the window for a screen's available area: the
  // described size where it fits, else as large as the area allows (at
  // least 640 x 480, with the panel scrolling).
  void FitToScreen(const QRect& available);
  // Reads the stored choices now and saves them when the window closes;
  // without this call the window neither reads nor writes any settings.
  void UseSettings(std::unique_ptr<QSettings> settings);
  void SaveSettings() const;

  // The step in days: the last integer within -1461..1461 that the step
  // field held (each change of its text that is one sets it at once).
  std::int32_t Step() const { return lastStep_; }

  const Scene& ShownScene() const { return scene_; }
  ControlPanel& Panel() const { return *panel_; }
  DrawingArea& Drawing() const { return *drawingArea_; }
  QTimer& AnimationTimer() const { return *animationTimer_; }
  // Animation steps completed since start (for measuring the frame rate).
  std::uint64_t StepsDelivered() const { return stepsDelivered_; }
  // Pictures redrawn for drags since start (for measuring the drag rate).
  std::uint64_t DragRedraws() const { return dragRedraws_; }
  bool AnimationRunning() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void ConnectControls();
  void ConnectViewActions();
  // Puts the point (AU) at the drawing area's centre at `scale`; ends following.
  void ShowPoint(double xAu, double yAu, double scale);
  void ZoomAboutCentre(ZoomAction action);
  // The facts of a drawn object, one per line.
  QStringList FactsLines(const DrawnMarker& drawn) const;
  // Adds bodies from an orbit file as ticked rows of the list and of the
  // scene, giving how many were new; the find field learns their names.
  std::size_t AddLoadedBodies(std::span<const LoadedBody> bodies);
  // The find field over the picture, hidden until asked for.
  void MakeFindField();
  // Enter in the find field: the object the text names, else the first
  // suggestion for it; else the status line says that nothing matched.
  void TakeFindText();
  // The find field's names anew, after bodies joined the set.
  void RebuildFinder();
  // The tooltip of a loaded population's body under the mouse (none when
  // there is none).
  DrawingArea::Tip PopulationTipAt(QPoint at) const;
  void ShowSelectedFacts();
  void ReportError(const QString& text);
  void ShowErrorBox(const QString& text);
  void NudgeStep(int delta);
  void TakeStepText(const QString& text);
  void WriteDateFields(const CalendarDate& date);
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

  Scene scene_;
  DrawingArea* drawingArea_ = nullptr;
  ControlPanel* panel_ = nullptr;
  QScrollArea* panelScroll_ = nullptr;  // the panel, scrolled on a small screen
  ViewActions* actions_ = nullptr;
  std::unique_ptr<DateFields> dateFields_;
  std::unique_ptr<ObjectRows> rows_;
  std::unique_ptr<StatusLine> status_;
  std::unique_ptr<PictureSaving> saving_;
  std::unique_ptr<EventNavigation> events_;
  QLineEdit* findField_ = nullptr;
  std::unique_ptr<ObjectFinder> finder_;
  std::unique_ptr<QSettings> settings_;
  QTimer* animationTimer_ = nullptr;
  ErrorSink errorSink_;
  std::function<void()> aboutOpener_;
  SaveNameChooser saveNameChooser_;
  OpenNameChooser openNameChooser_;
  // The files the user loaded (Ctrl+O, drops), saved with the settings.
  QStringList rememberedFiles_;
  // The downloaded catalogues shown from the dialog or a lookup, by name.
  QStringList shownCatalogues_;
  CatalogueHooks catalogueHooks_;
  QPushButton* lookUpButton_ = nullptr;  // "искать в JPL SBDB", beside the find field
  // Offers the lookup for what the find field holds, which names nothing here.
  void OfferLookUp(const QString& typed);
  // The stored values the command line replaced for this run.
  QVariantMap setByOptions_;
  mutable bool settingsWarned_ = false;  // "not kept" said once a run
  std::int32_t lastStep_ = 1;
  std::uint64_t stepsDelivered_ = 0;
  std::uint64_t dragRedraws_ = 0;
  std::optional<Scene::PopulationHit>
      selectedBody_;  // a loaded population's body picked by a click
  bool shown_ = false;
  bool startedAtToday_ = false;
  bool errorPending_ = false;
};
