#include "view/scene.h"

#include "drawing/loaded_layer.h"

#include <cmath>
#include <limits>

#include "astro/date_of_julian_day.h"
#include "drawing/orbit_layer.h"
#include "drawing/picture_text.h"
#include "view/zoom.h"

Scene::Scene() { model_ = MakePositionModel(choice_, bodies_, waiting_); }

void Scene::SetBodies(std::shared_ptr<const BodySet> bodies) {
  bodies_ = std::move(bodies);
  model_ = MakePositionModel(choice_, bodies_, waiting_);
  earthIndex_ = bodies_->IndexOfPlanet(Planet::Earth);
  drawnMarkers_.reserve(bodies_->Size());
}

void Scene::SetPositionModel(ModelChoice choice) {
  if (choice == choice_) return;
  choice_ = choice;
  model_ = MakePositionModel(choice_, bodies_, waiting_);
}

void Scene::SetWaiting(Waiting waiting) {
  if (waiting == waiting_) return;
  waiting_ = waiting;
  model_ = MakePositionModel(choice_, bodies_, waiting_);
}

void Scene::Resize(int width, int height, double pixelRatio) {
  picture_ = std::make_unique<ImageCanvas>(width, height, pixelRatio);
  orbitLayer_ = std::make_unique<ImageCanvas>(width, height, pixelRatio);
  centre_ = {width / 2, height / 2};
  sunPixel_ = ::SunPixel(centre_, offset_);
  area_ = {0, 0, width, height};
  picture_->SetFont(kLabelPoints, kLabelColor);
  orbitLayerDrawn_ = false;
  drawnMarkers_.clear();
}

void Scene::ResizeWithoutPixels(int width, int height) {
  Resize(1, 1);
  centre_ = {width / 2, height / 2};
  sunPixel_ = ::SunPixel(centre_, offset_);
  area_ = {0, 0, width, height};
}

void Scene::Release() {
  picture_.reset();
  orbitLayer_.reset();
  orbitLayerDrawn_ = false;
  drawnMarkers_.clear();
}

void Scene::SetOffset(SunOffset offset) {
  offset_ = ClampedOffset(offset);
  sunPixel_ = ::SunPixel(centre_, offset_);
}

void Scene::PanBy(int dx, int dy) { SetOffset({offset_.x + dx, offset_.y + dy}); }

void Scene::ZoomAbout(Point pixel, double newScale) {
  SetOffset(ZoomedAbout(offset_, centre_, pixel, scale_, newScale));
  scale_ = newScale;
}

void Scene::ResetView() {
  scale_ = kDefaultScale;
  followed_.reset();
  SetOffset({});
}

void Scene::CentreOnFollowed() {
  if (!followed_ || !bodies_->Contains(*followed_)) return;
  SetOffset(
      model_->CentringOffset(static_cast<std::size_t>(*followed_), julianDay_, scale_, centre_));
}

void Scene::SetOverlays(const OverlayOptions& options) {
  overlays_ = options;
  overlayPainter_.ForgetLabelSides();
}

void Scene::SetOverlayWords(OverlayWords words) {
  words_ = std::move(words);
  UpdateLegend();
}

void Scene::UpdateLegend() {
  overlayTexts_.legend = KindLegend(words_, tickedObjects_, *bodies_, belts_);
}

void Scene::DrawOrbits(const std::vector<bool>& ticked, bool belts) {
  if (!HasLayers()) return;
  tickedObjects_ = TickedIndices(ticked);
  belts_ = belts;
  UpdateLegend();
  DrawKeptOrbits();
}

void Scene::DrawKeptOrbits() {
  const OrbitLayerInput in = {area_, sunPixel_, scale_, belts_};
  shownOrbits_ = in;
  orbitLayerStart_ = SettingsOf(*orbitLayer_);
  ::DrawOrbitLayer(*orbitLayer_, in, tickedObjects_, *model_);
  if (!loaded_.empty()) {
    DrawLoadedOrbits(*orbitLayer_, {julianDay_, scale_, sunPixel_}, loaded_, LoadedFirstIndex());
  }
  orbitLayerDrawn_ = true;
  orbitLayerSun_ = sunPixel_;
  orbitLayerScale_ = scale_;
  orbitLayerModel_ = model_.get();
}

void Scene::DrawPositions() {
  if (!HasLayers()) return;
  if (!orbitLayerDrawn_ || orbitLayerSun_ != sunPixel_ || orbitLayerScale_ != scale_ ||
      orbitLayerModel_ != model_.get()) {
    DrawKeptOrbits();
  }
  lastFrame_ = {julianDay_, scale_, sunPixel_};
  shownPositions_ = {area_, lastFrame_, !overlays_.declutter};
  shownModel_ = model_;
  pictureStart_ = SettingsOf(*picture_);
  PositionLayerInput input = shownPositions_;
  if (population_.Shown()) input.underMarkers = [this] { DrawPopulation(); };
  DrawPositionLayer(*picture_, *orbitLayer_, input, tickedObjects_, *model_, &drawnMarkers_);
  if (!loaded_.empty()) {
    DrawLoadedMarkers(*picture_, lastFrame_, loaded_, LoadedFirstIndex(), &drawnMarkers_);
  }
  computing_ = false;
  for (const DrawnMarker& m : drawnMarkers_) computing_ = computing_ || m.place.provisional;
  earthPlace_.reset();
  for (const DrawnMarker& m : drawnMarkers_) {
    if (earthIndex_ && m.index == *earthIndex_) earthPlace_ = m.place;
    if (selected_ && m.index == *selected_) DrawSelectionRing(*picture_, m.marker);
  }
  if (overlays_ != OverlayOptions{} || !words_.title.empty()) {
    // The overlays leave the pen and brush as the picture had them: the
    // next frame's markers take their rim from the pen.
    const PenAndBrush kept = SettingsOf(*picture_);
    DrawOverlays(*picture_, overlayPainter_);
    Apply(kept, *picture_);
  }
  if (computing_) {
    const PenAndBrush kept = SettingsOf(*picture_);
    DrawComputingNote(*picture_);
    Apply(kept, *picture_);
  }
}

void Scene::DrawComputingNote(Canvas& canvas) const {
  if (computingNote_.empty()) return;
  Rect area = area_;
  if (overlays_.dateStamp) {
    // The stamp's band and a gap: the note goes on the line below it.
    area.top += picture_->MeasureText(computingNote_).height + 8;
  }
  DrawCornerText(canvas, area, Corner::TopLeft, computingNote_);
}

void Scene::DrawOverlays(Canvas& canvas, OverlayPainter& painter) const {
  FillOverlayTexts(overlayTexts_, words_, DateOfJulianDay(lastFrame_.jd),
                   choice_ == ModelChoice::True);
  OverlayInput in;
  in.area = area_;
  in.scale = lastFrame_.scale;
  in.sun = lastFrame_.sun;
  in.drawn = drawnMarkers_;
  in.bodies = bodies_.get();
  in.selected = selected_;
  in.followed = followed_;
  in.metrics = picture_.get();
  painter.Draw(canvas, in, overlays_, overlayTexts_);
}

std::vector<PlaneXy> Scene::PlacesAu(std::span<const int> objects) const {
  std::vector<PlaneXy> places;
  for (const int index : objects) {
    if (!bodies_->Contains(index)) continue;
    const Place p = model_->PlaceOf(static_cast<std::size_t>(index), {julianDay_, 1, {}});
    places.push_back({p.xAu, p.yAu});
  }
  return places;
}

const DrawnMarker* Scene::MarkerAt(Point pixel) const { return ::MarkerAt(drawnMarkers_, pixel); }

std::optional<int> Scene::ObjectAt(Point pixel) const {
  const DrawnMarker* hit = MarkerAt(pixel);
  if (hit == nullptr) return std::nullopt;
  return hit->index;
}

Place Scene::EarthPlace() const {
  Place earth;
  if (earthPlace_) {
    earth = *earthPlace_;
  } else if (earthIndex_) {
    // The Earth not ticked: its place for the same frame all the same.
    earth = model_->PlaceOf(static_cast<std::size_t>(*earthIndex_), lastFrame_);
  } else {
    earth.xAu = earth.yAu = std::numeric_limits<double>::quiet_NaN();
  }
  return earth;
}

ObjectFacts Scene::FactsOf(const DrawnMarker& drawn) const {
  const auto i = static_cast<std::size_t>(drawn.index);
  const BodyKind kind = bodies_->Contains(drawn.index) ? bodies_->Kind(i)
                        : i - bodies_->Size() < loaded_.size() ? LoadedKind(loaded_[i - bodies_->Size()])
                                                               : BodyKind::Asteroid;
  return FactsFromPlaces(kind, drawn.place, EarthPlace(), lastFrame_.jd);
}

std::string Scene::NameOf(int index) const {
  if (index < 0) return {};
  const auto i = static_cast<std::size_t>(index);
  if (i < bodies_->Size()) return std::string(bodies_->Name(i));
  if (i - bodies_->Size() < loaded_.size()) return loaded_[i - bodies_->Size()].name;
  return {};
}

void Scene::DrawPopulation() {
  QImage& image = picture_->MutableImage();
  const PixelFrame frame{reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(),
                         static_cast<std::int32_t>(image.bytesPerLine() / 4)};
  population_.Draw(frame, lastFrame_.jd,
                   {static_cast<double>(sunPixel_.x), static_cast<double>(sunPixel_.y), scale_},
                   picture_->PixelRatio());
}

std::optional<std::size_t> Scene::PopulationBodyAt(Point pixel) const {
  return population_.BodyAt(pixel.x, pixel.y);
}

PopulationLayer::Facts Scene::PopulationFactsOf(std::size_t body) const {
  const Place earth = EarthPlace();
  return population_.FactsOf(body, {earth.xAu, earth.yAu, 0.0});
}

std::optional<Place> Scene::PlaceOf(int index) const {
  if (!bodies_->Contains(index)) return std::nullopt;
  return model_->PlaceOf(static_cast<std::size_t>(index), {julianDay_, scale_, sunPixel_});
}

Scene::PenAndBrush Scene::SettingsOf(const Canvas& canvas) {
  return {canvas.PenColor(), canvas.PenStyleNow(), canvas.BrushColor(), canvas.BrushStyleNow()};
}

void Scene::Apply(const PenAndBrush& settings, Canvas& canvas) {
  canvas.SetPenColor(settings.pen);
  canvas.SetPenStyle(settings.penStyle);
  canvas.SetBrushColor(settings.brush);
  canvas.SetBrushStyle(settings.brushStyle);
}

void Scene::DrawOn(Canvas& canvas) const {
  // Each layer starts from the pen and brush its own canvas had: the
  // markers' black rim comes from the picture's pen, not the Sun's white one.
  Apply(orbitLayerStart_, canvas);
  const PositionModel& model = shownModel_ ? *shownModel_ : *model_;
  DrawOrbitLayer(canvas, shownOrbits_, tickedObjects_, model);
  if (!loaded_.empty()) {
    DrawLoadedOrbits(canvas, {shownPositions_.frame.jd, shownOrbits_.scale, shownOrbits_.sun}, loaded_,
                     LoadedFirstIndex());
  }
  Apply(pictureStart_, canvas);
  // The position layer's first step, the copy of the orbit layer, copies the
  // canvas onto itself: the orbits are already there.
  DrawPositionLayer(canvas, canvas, shownPositions_, tickedObjects_, model);
  if (!loaded_.empty()) {
    DrawLoadedMarkers(canvas, shownPositions_.frame, loaded_, LoadedFirstIndex());
  }
  for (const DrawnMarker& m : drawnMarkers_) {
    if (selected_ && m.index == *selected_) DrawSelectionRing(canvas, m.marker);
  }
  if (overlays_ != OverlayOptions{} || !words_.title.empty()) {
    // A copy, which remembers the sides of the shown picture's labels: for
    // the same markers it places every label just where it is shown.
    OverlayPainter painter = overlayPainter_;
    DrawOverlays(canvas, painter);
  }
  if (computing_) DrawComputingNote(canvas);
}
