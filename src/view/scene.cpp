#include "view/scene.h"

#include <cmath>
#include <limits>

#include "astro/date_of_julian_day.h"
#include "drawing/orbit_layer.h"
#include "drawing/true_layers.h"
#include "view/zoom.h"

void Scene::SetCatalogue(std::vector<std::string> names, std::vector<OrbitElements> orbits) {
  names_ = std::move(names);
  orbits_ = std::move(orbits);
  bodies_.clear();
  bodies_.reserve(names_.size());
  for (const std::string& name : names_) bodies_.push_back(IdentifyBody(name));
  trueBodies_.clear();
  trueBodies_.reserve(names_.size());
  for (std::size_t i = 0; i < names_.size() && i < orbits_.size(); ++i) {
    trueBodies_.push_back(TrueBodyFor(bodies_[i], names_[i], orbits_[i]));
  }
  earthIndex_ = EarthIndex(bodies_);
  ranks_.clear();
  for (const std::string& name : names_) ranks_.push_back(LabelRankOf(name));
  drawnMarkers_.reserve(names_.size());
}

void Scene::SetLabels(std::span<const std::string> labels) {
  for (std::size_t i = 0; i < bodies_.size() && i < labels.size(); ++i) {
    bodies_[i].label = labels[i];
  }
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
  if (!followed_) return;
  const auto i = static_cast<std::size_t>(*followed_);
  if (*followed_ < 0 || i >= bodies_.size() || i >= orbits_.size()) return;
  if (model_ == PositionModel::True && i < trueBodies_.size()) {
    // True places move with the Sun pixel for pixel: one move centres them.
    const Point at = PlaceTrue(trueBodies_[i], {julianDay_, scale_, centre_}).pixel;
    SetOffset({static_cast<double>(centre_.x) - at.x, static_cast<double>(centre_.y) - at.y});
    return;
  }
  SetOffset(OffsetCentringObject(bodies_[i], orbits_[i], julianDay_, scale_, centre_));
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
  overlayTexts_.legend = KindLegend(words_, tickedObjects_, ranks_, belts_);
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
  if (model_ == PositionModel::True) {
    DrawTrueOrbitLayer(*orbitLayer_, in, tickedObjects_, trueBodies_);
  } else {
    ::DrawOrbitLayer(*orbitLayer_, in, tickedObjects_, orbits_);
  }
  orbitLayerDrawn_ = true;
  orbitLayerSun_ = sunPixel_;
  orbitLayerScale_ = scale_;
  orbitLayerModel_ = model_;
}

void Scene::DrawPositions() {
  if (!HasLayers()) return;
  if (!orbitLayerDrawn_ || orbitLayerSun_ != sunPixel_ || orbitLayerScale_ != scale_ ||
      orbitLayerModel_ != model_) {
    DrawKeptOrbits();
  }
  lastFrame_ = {julianDay_, scale_, sunPixel_};
  shownPositions_ = {area_, lastFrame_, !overlays_.declutter};
  shownModel_ = model_;
  pictureStart_ = SettingsOf(*picture_);
  if (model_ == PositionModel::True) {
    DrawTruePositionLayer(*picture_, *orbitLayer_, shownPositions_, tickedObjects_, trueBodies_,
                          bodies_, &drawnMarkers_);
  } else {
    DrawPositionLayer(*picture_, *orbitLayer_, shownPositions_, tickedObjects_, orbits_, bodies_,
                      &drawnMarkers_);
  }
  earthPlace_.reset();
  for (const DrawnMarker& m : drawnMarkers_) {
    if (m.index == earthIndex_) earthPlace_ = m.place;
    if (selected_ && m.index == *selected_) DrawSelectionRing(*picture_, m.marker);
  }
  if (overlays_ != OverlayOptions{} || !words_.title.empty()) {
    // The overlays leave the pen and brush as the picture had them: the
    // next frame's markers take their rim from the pen.
    const PenAndBrush kept = SettingsOf(*picture_);
    DrawOverlays(*picture_, overlayPainter_);
    Apply(kept, *picture_);
  }
}

void Scene::DrawOverlays(Canvas& canvas, OverlayPainter& painter) const {
  sunDistances_.clear();
  for (const DrawnMarker& m : drawnMarkers_) {
    double r = std::hypot(m.place.xAu, m.place.yAu);
    // A true place is drawn projected onto the ecliptic; an arrow to one
    // beyond the picture tells its real distance.
    const auto i = static_cast<std::size_t>(m.index);
    if (overlays_.edgeMarkers && shownModel_ == PositionModel::True && i < trueBodies_.size() &&
        !Intersects(area_, m.marker)) {
      r = TruePosition(trueBodies_[i], lastFrame_.jd).rAu;
    }
    sunDistances_.push_back(r);
  }
  FillOverlayTexts(overlayTexts_, words_, DateOfJulianDay(lastFrame_.jd),
                   shownModel_ == PositionModel::True);
  OverlayInput in;
  in.area = area_;
  in.scale = lastFrame_.scale;
  in.sun = lastFrame_.sun;
  in.drawn = drawnMarkers_;
  in.sunDistanceAu = sunDistances_;
  in.bodies = bodies_;
  in.ranks = ranks_;
  in.selected = selected_;
  in.followed = followed_;
  in.metrics = picture_.get();
  painter.Draw(canvas, in, overlays_, overlayTexts_);
}

const DrawnMarker* Scene::MarkerAt(Point pixel) const { return ::MarkerAt(drawnMarkers_, pixel); }

std::optional<int> Scene::ObjectAt(Point pixel) const {
  const DrawnMarker* hit = MarkerAt(pixel);
  if (hit == nullptr) return std::nullopt;
  return hit->index;
}

ObjectFacts Scene::FactsOf(const DrawnMarker& drawn) const {
  Place earth;
  if (earthPlace_) {
    earth = *earthPlace_;
  } else if (earthIndex_ >= 0) {
    // The Earth not ticked: its place for the same frame all the same.
    const auto e = static_cast<std::size_t>(earthIndex_);
    if (model_ == PositionModel::True && e < trueBodies_.size()) {
      earth = AsPlace(PlaceTrue(trueBodies_[e], lastFrame_));
    } else {
      earth = PlaceObject(bodies_[e], orbits_[e], lastFrame_);
    }
  } else {
    earth.xAu = earth.yAu = std::numeric_limits<double>::quiet_NaN();
  }
  return FactsFromPlaces(names_[static_cast<std::size_t>(drawn.index)], drawn.place, earth,
                         lastFrame_.jd);
}

std::vector<PlaneXy> Scene::PlacesAu(std::span<const int> objects) const {
  std::vector<PlaneXy> places;
  for (const int index : objects) {
    const auto i = static_cast<std::size_t>(index);
    if (index < 0 || i >= bodies_.size() || i >= orbits_.size()) continue;
    if (model_ == PositionModel::True && i < trueBodies_.size()) {
      const HelioPosition p = TruePosition(trueBodies_[i], julianDay_);
      places.push_back({p.xAu, p.yAu});
    } else {
      const Place p = PlaceObject(bodies_[i], orbits_[i], {julianDay_, 1, {}});
      places.push_back({p.xAu, p.yAu});
    }
  }
  return places;
}

std::optional<TruePlace> Scene::TruePlaceOf(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= trueBodies_.size()) return std::nullopt;
  return PlaceTrue(trueBodies_[static_cast<std::size_t>(index)], {julianDay_, scale_, sunPixel_});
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
  if (shownModel_ == PositionModel::True) {
    DrawTrueOrbitLayer(canvas, shownOrbits_, tickedObjects_, trueBodies_);
  } else {
    DrawOrbitLayer(canvas, shownOrbits_, tickedObjects_, orbits_);
  }
  Apply(pictureStart_, canvas);
  // The position layer's first step, the copy of the orbit layer, copies the
  // canvas onto itself: the orbits are already there.
  if (shownModel_ == PositionModel::True) {
    DrawTruePositionLayer(canvas, canvas, shownPositions_, tickedObjects_, trueBodies_, bodies_);
  } else {
    DrawPositionLayer(canvas, canvas, shownPositions_, tickedObjects_, orbits_, bodies_);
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
}
