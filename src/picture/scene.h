#pragma once

#include <QImage>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "canvas/image_canvas.h"
#include "drawing/fit_view.h"
#include "drawing/marker_hits.h"
#include "drawing/object_facts.h"
#include "drawing/orbit_layer.h"
#include "drawing/overlay_words.h"
#include "drawing/overlays.h"
#include "drawing/position_layer.h"
#include "model/body_set.h"
#include "model/loaded_bodies.h"
#include "model/pixel_math.h"
#include "model/population_layer.h"
#include "model/position_model.h"
#include "model/sun_offset.h"

// The labels' font: 8 points, white.
inline constexpr int kLabelPoints = 8;
inline constexpr Color kLabelColor = 0xFFFFFF;

// What the drawing area shows and how: the bodies and the model that places
// them, the ticked objects, the scale, the Sun's pixel and the displayed Julian Day, and the
// two layers drawn from them (the orbit layer, kept between frames, and the
// finished picture). The window and the headless renderer both draw through
// it, so they produce the same pixels.
class Scene {
 public:
  Scene();
  // The bodies shown (index = catalogue index), placed by the built-in
  // theory until SetPositionModel says otherwise.
  void SetBodies(std::shared_ptr<const BodySet> bodies);
  const BodySet& Bodies() const { return *bodies_; }
  // The same set, for a model of its own (the events' true positions).
  std::shared_ptr<const BodySet> SharedBodies() const { return bodies_; }
  // Appends bodies from orbit files to the set (each designation once,
  // ticks as the caller gives them): placed by the model like any body, by
  // their own elements in either model. Their orbits are drawn over the
  // belts and the Sun. Gives how many were added.
  std::size_t AddLoadedBodies(std::span<const LoadedBody> bodies);
  // The bodies before the first loaded one: the catalogue's.
  std::size_t BuiltInCount() const { return builtInCount_; }
  // The name of a catalogue object or loaded body by its index.
  std::string NameOf(int index) const;

  // New layers of the given size in logical pixels, drawn at a device pixel
  // ratio (see LayerPixelRatio); the Sun keeps its offset from their centre.
  void Resize(int width, int height, double pixelRatio = 1.0);
  // Layers for drawing onto another canvas only (DrawOn, an SVG document):
  // the area and centre are those of Resize(width, height), but the layers
  // hold a single pixel, so that no picture-sized buffer is needed.
  void ResizeWithoutPixels(int width, int height);
  // Drops both layers; nothing is drawn until the next Resize.
  void Release();
  bool HasLayers() const { return picture_ != nullptr; }

  // The places (AU, in the ecliptic plane) of the given bodies on the
  // displayed day, by the model in use; indices outside the set are skipped.
  std::vector<PlaneXy> PlacesAu(std::span<const int> objects) const;

  double Scale() const { return scale_; }  // pixels per AU
  void SetScale(double pixelsPerAu) { scale_ = pixelsPerAu; }
  double DisplayedDay() const { return julianDay_; }  // Julian Day
  void SetDisplayedDay(double julianDay) { julianDay_ = julianDay; }
  Point SunPixel() const { return sunPixel_; }
  // Built-in theory (the default) or true positions; takes effect at the
  // next DrawOrbits and DrawPositions.
  ModelChoice Choice() const { return choice_; }
  void SetPositionModel(ModelChoice choice);
  // Whether places wait until exact (the default: the headless commands) or
  // may be drawn provisionally while another thread computes them (the
  // window); and the note the picture then shows.
  void SetWaiting(Waiting waiting);
  void SetProvisionalNote(std::string note) { provisionalNote_ = std::move(note); }
  // The last picture drew provisional places (and the note): it should be
  // drawn again soon, until they are exact.
  bool Provisional() const { return provisional_; }
  // The model that places the bodies.
  const PositionModel& Model() const { return *model_; }
  // The object's place on the displayed day and its marker's pixel at the
  // current scale and Sun pixel; nullopt for an index outside the bodies.
  std::optional<Place> PlaceOf(int index) const;
  // Catalogue indices of the objects on the orbit layer, ascending.
  const std::vector<int>& TickedObjects() const { return tickedObjects_; }

  // The view: the drawing area's centre pixel and the Sun's offset from it.
  Point Centre() const { return centre_; }
  SunOffset Offset() const { return offset_; }
  void SetOffset(SunOffset offset);
  // Moves the picture by whole pixels: the Sun moves by exactly as many,
  // within the offset's limits.
  void PanBy(int dx, int dy);
  // Sets the scale so that the picture's point at `pixel` stays there.
  void ZoomAbout(Point pixel, double newScale);
  // The default scale, the Sun at the centre, no object followed.
  void ResetView();

  // The selected object, ringed in the picture, and the followed one, kept
  // at the centre; catalogue indices.
  std::optional<int> Selected() const { return selected_; }
  void Select(std::optional<int> index) { selected_ = index; }
  std::optional<int> Followed() const { return followed_; }
  void Follow(std::optional<int> index) { followed_ = index; }
  // Moves the Sun so that the followed object's marker lies on the centre
  // on the displayed day; nothing when no object is followed.
  void CentreOnFollowed();

  // What the picture shows besides orbits and markers (all off by default:
  // the plain picture), and the words it writes; both take effect at the
  // next DrawPositions.
  const OverlayOptions& Overlays() const { return overlays_; }
  void SetOverlays(const OverlayOptions& options);
  // The top left corner the window's news covers ({0, 0}: none): the edge
  // arrows and labels keep out of it.
  void SetNewsCorner(TextSize size) { newsCorner_ = size; }
  const OverlayWords& Words() const { return words_; }
  // The legend's entries as the legend overlay draws them.
  const std::vector<LegendEntry>& Legend() const { return overlayTexts_.legend; }
  void SetOverlayWords(OverlayWords words);
  // Labels need not keep their sides (a new view, not an animation step).
  void ForgetLabelSides() { overlayPainter_.ForgetLabelSides(); }

  // Draws the orbit layer for the ticked objects (index = catalogue index).
  void DrawOrbits(const std::vector<bool>& ticked, bool belts);
  // Composes the picture: the orbit layer with each ticked object's marker
  // and label for the displayed day, and the ring around the selected
  // object. An orbit layer drawn for another scale or Sun pixel (after a
  // pan, a zoom or a move of a followed object) is first drawn again, for
  // the objects and belts it last showed.
  void DrawPositions();

  // The objects of the last picture, in drawing order.
  std::span<const DrawnMarker> DrawnMarkers() const { return drawnMarkers_; }
  // The marker, grown by a few pixels, that holds `pixel` in the last
  // picture (one pass over the drawn objects), or null; and its object.
  const DrawnMarker* MarkerAt(Point pixel) const;
  std::optional<int> ObjectAt(Point pixel) const;
  // The facts of an object in the last picture, from the places its marker
  // and the Earth were drawn at (the Earth placed for the same frame when
  // it is not ticked).
  ObjectFacts FactsOf(const DrawnMarker& drawn) const;

  // Loaded populations, each drawn beneath the orbits and markers at every
  // composition while it is shown (their light added), and the body drawn
  // under a pixel with its facts (the Earth at its place in the last
  // picture). Their orbit classes, or the colouring's steps, join the
  // legend; with `known` the date stamp counts the bodies known.
  std::size_t AddPopulation(std::shared_ptr<const Population> population);
  void ClearPopulations();
  std::size_t PopulationCount() const { return populations_.size(); }
  const PopulationLayer& LoadedPopulation(std::size_t k) const { return *populations_[k]; }
  void SetPopulationShown(std::size_t k, bool shown);
  // The colouring and filters of every population, now and loaded later.
  void SetPopulationStyle(const PopulationStyle& style);
  const PopulationStyle& PopulationStyleNow() const { return populationStyle_; }
  struct PopulationHit {
    std::size_t population = 0;
    std::size_t body = 0;
  };
  std::optional<PopulationHit> PopulationBodyAt(Point pixel) const;
  PopulationLayer::Facts PopulationFactsOf(const PopulationHit& hit) const;

  // Draws the picture as last composed (the orbit layer's and the
  // positions' last drawing, with the same settings, and the selection ring)
  // onto another canvas, through the same layer functions: both layers go
  // onto the one canvas. Give the canvas the label font first (kLabelPoints,
  // kLabelColor).
  void DrawOn(Canvas& canvas) const;

  // The finished picture (device pixels, with its pixel ratio) and the
  // orbit layer; valid while the layers exist.
  const QImage& Frame() const { return picture_->Image(); }
  ImageCanvas& Picture() const { return *picture_; }
  ImageCanvas& OrbitLayer() const { return *orbitLayer_; }
  Rect Area() const { return area_; }

 private:
  void DrawKeptOrbits();
  // The kept fixed part of the orbit layer with the moving lines over it.
  void DrawMovingLines();
  // Moves the date of each moving line that would move by half a pixel or
  // more at the shown date (a perturbed body's osculating orbit changes
  // with it) to that date; whether any did.
  bool MoveLines();
  // The ticked bodies' places on the displayed day into places_, and the
  // lines they fade into `faded`.
  void PlaceTicked(std::vector<int>& faded);
  void DrawPopulation();    // into the picture's pixels, for the last frame
  // The shown populations' points onto a canvas as small squares, one run
  // of a row's pixels of a class at a time.
  void DrawPopulationOn(Canvas& canvas) const;
  // The ticked bodies from before the loaded ones, and the loaded ones.
  std::span<const int> TickedBuiltIn() const;
  std::span<const int> TickedLoaded() const;
  Place EarthPlace() const;  // in the last picture (NaN without an Earth)
  // The overlays for the last composed picture, onto `canvas`, measuring
  // text on the picture's canvas so that every canvas places labels alike.
  void DrawOverlays(Canvas& canvas, OverlayPainter& painter) const;
  void UpdateLegend();
  // The provisional note, below the date stamp when that is shown.
  void DrawProvisionalNote(Canvas& canvas) const;

  std::shared_ptr<const BodySet> bodies_ = std::make_shared<BodySet>();
  std::shared_ptr<const PositionModel> model_;
  ModelChoice choice_ = ModelChoice::BuiltIn;
  std::size_t builtInCount_ = 0;
  Waiting waiting_ = Waiting::ForTruePositions;
  bool provisional_ = false;
  std::string provisionalNote_;
  std::vector<int> tickedObjects_;
  std::optional<int> earthIndex_;

  std::unique_ptr<ImageCanvas> orbitLayer_;
  // The orbit layer without its moving lines, while some are shown: a step
  // that moves only them copies it and draws them again.
  std::unique_ptr<ImageCanvas> fixedLayer_;
  std::vector<LineDate> lineDates_;  // the moving lines shown, and their dates
  int layerWidth_ = 0, layerHeight_ = 0;  // the layers' logical size
  std::unique_ptr<ImageCanvas> picture_;
  // A canvas's pen and brush: each layer keeps its own between drawings.
  struct PenAndBrush {
    Color pen = 0;
    PenStyle penStyle = PenStyle::Solid;
    Color brush = 0;
    BrushStyle brushStyle = BrushStyle::Solid;
  };
  static PenAndBrush SettingsOf(const Canvas& canvas);
  static void Apply(const PenAndBrush& settings, Canvas& canvas);

  // What the orbit layer and the positions were last drawn from, the pen
  // and brush of each layer's canvas included.
  OrbitLayerInput shownOrbits_;
  PositionLayerInput shownPositions_;
  std::shared_ptr<const PositionModel> shownModel_;
  PenAndBrush orbitLayerStart_;
  PenAndBrush pictureStart_;
  Rect area_;
  Point centre_;
  SunOffset offset_;
  Point sunPixel_;
  double scale_ = 0;
  double julianDay_ = 0;
  bool belts_ = true;

  // What the orbit layer was last drawn for.
  bool orbitLayerDrawn_ = false;
  Point orbitLayerSun_;
  double orbitLayerScale_ = 0;
  const PositionModel* orbitLayerModel_ = nullptr;
  // The lines it drew faded (shownOrbits_.faded views them), and those the
  // shown date fades.
  std::vector<int> fadedLines_;
  std::vector<int> fadedNow_;
  std::vector<Place> places_;  // the ticked bodies' places in the last picture

  std::optional<int> selected_;
  std::optional<int> followed_;
  std::vector<DrawnMarker> drawnMarkers_;
  PlacementFrame lastFrame_;
  std::optional<Place> earthPlace_;  // in the last picture, when drawn
  std::vector<std::unique_ptr<PopulationLayer>> populations_;
  PopulationStyle populationStyle_;

  OverlayOptions overlays_;
  TextSize newsCorner_;
  OverlayWords words_;
  // Mutable: the overlays are drawn from const DrawOn too, and these only
  // keep working storage and the labels' sides.
  mutable OverlayPainter overlayPainter_;
  mutable OverlayTexts overlayTexts_;
};
