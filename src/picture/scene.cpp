#include "picture/scene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>

#include "astro/date_of_julian_day.h"
#include "drawing/orbit_layer.h"
#include "drawing/picture_text.h"
#include "model/position_rows.h"
#include "picture/zoom.h"

namespace {

// The legend's dot before the populations' epochs: grey, no class's colour.
constexpr Color kTwoBodyLegendColor = 0xA0A0A0;

}  // namespace

Scene::Scene() { model_ = MakePositionModel(choice_, bodies_, waiting_); }

void Scene::SetBodies(std::shared_ptr<const BodySet> bodies) {
  bodies_ = std::move(bodies);
  builtInCount_ = bodies_->Size();
  model_ = MakePositionModel(choice_, bodies_, waiting_);
  earthIndex_ = bodies_->IndexOfPlanet(Planet::Earth);
  drawnMarkers_.reserve(bodies_->Size());
}

std::size_t Scene::AddLoadedBodies(std::span<const LoadedBody> loaded) {
  auto bodies = std::make_shared<BodySet>(*bodies_);
  const std::size_t added = ::AddLoadedBodies(*bodies, loaded);
  if (added == 0) return 0;
  bodies_ = std::move(bodies);
  model_ = MakePositionModel(choice_, bodies_, waiting_);
  drawnMarkers_.reserve(bodies_->Size());
  orbitLayerDrawn_ = false;
  return added;
}

std::span<const int> Scene::TickedBuiltIn() const {
  const auto loaded = std::lower_bound(tickedObjects_.begin(), tickedObjects_.end(),
                                       static_cast<int>(builtInCount_));
  return {tickedObjects_.begin(), loaded};
}

std::span<const int> Scene::TickedLoaded() const {
  const auto loaded = std::lower_bound(tickedObjects_.begin(), tickedObjects_.end(),
                                       static_cast<int>(builtInCount_));
  return {loaded, tickedObjects_.end()};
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
  fixedLayer_.reset();  // made at the first moving line
  layerWidth_ = width;
  layerHeight_ = height;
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
  fixedLayer_.reset();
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
  std::vector<std::size_t> counts(kOrbitClassCount);
  std::array<std::size_t, 256> keys{};
  const int year = DateOfJulianDay(julianDay_).year;  // with --known the counts go with the date
  for (const auto& layer : populations_) {
    if (!layer->Shown()) continue;
    const std::array<std::size_t, 256> shown = layer->KeyCountsIn(year);
    for (std::size_t k = 0; k < keys.size(); ++k) keys[k] += shown[k];
  }
  if (populationStyle_.colourBy == ColourBy::Class) {
    for (std::size_t k = 0; k < kOrbitClassCount; ++k) counts[k] = keys[k];
  }
  const std::vector<LegendEntry> classes = populationStyle_.colourBy == ColourBy::Class
                                               ? PopulationLegend(words_, counts)
                                               : ColourStepLegend(words_, populationStyle_.colourBy, keys);
  overlayTexts_.legend.insert(overlayTexts_.legend.end(), classes.begin(), classes.end());
  // The populations are not integrated: say from which epochs they move.
  double firstEpoch = std::numeric_limits<double>::quiet_NaN(), lastEpoch = firstEpoch;
  for (const auto& layer : populations_) {
    if (!layer->Shown()) continue;
    const Population& bodies = *layer->Bodies();
    if (std::isnan(firstEpoch) || bodies.FirstEpochJd() < firstEpoch) firstEpoch = bodies.FirstEpochJd();
    if (std::isnan(lastEpoch) || bodies.LastEpochJd() > lastEpoch) lastEpoch = bodies.LastEpochJd();
  }
  const std::string epochs = EpochSpanText(firstEpoch, lastEpoch);
  if (!epochs.empty() && !words_.twoBodyFrom.empty()) {
    overlayTexts_.legend.push_back({kTwoBodyLegendColor, words_.twoBodyFrom + " " + epochs, LegendSample::Dot});
  }
}

void Scene::DrawOrbits(const std::vector<bool>& ticked, bool belts) {
  if (!HasLayers()) return;
  tickedObjects_ = TickedIndices(ticked);
  belts_ = belts;
  UpdateLegend();
  PlaceTicked(fadedLines_);
  DrawKeptOrbits();
}

void Scene::PlaceTicked(std::vector<int>& faded) {
  model_->PlacesOf(tickedObjects_, {julianDay_, scale_, sunPixel_}, places_);
  FadedLines(tickedObjects_, places_, *bodies_, faded);
}

void Scene::DrawKeptOrbits() {
  lineDates_.clear();
  for (const int index : tickedObjects_) {
    if (bodies_->Contains(index) && model_->OrbitMoves(static_cast<std::size_t>(index))) {
      lineDates_.push_back({index, julianDay_});
    }
  }
  const OrbitLayerInput in = {area_, sunPixel_, scale_, belts_, julianDay_, fadedLines_, lineDates_};
  shownOrbits_ = in;
  orbitLayerStart_ = SettingsOf(*orbitLayer_);
  if (lineDates_.empty()) {
    ::DrawOrbitLayer(*orbitLayer_, in, TickedBuiltIn(), *model_, TickedLoaded());
  } else {
    if (!fixedLayer_) {
      fixedLayer_ = std::make_unique<ImageCanvas>(layerWidth_, layerHeight_, orbitLayer_->PixelRatio());
    }
    Apply(orbitLayerStart_, *fixedLayer_);
    ::DrawFixedOrbitLayer(*fixedLayer_, in, TickedBuiltIn(), *model_, TickedLoaded());
    DrawMovingLines();
  }
  orbitLayerDrawn_ = true;
  orbitLayerSun_ = sunPixel_;
  orbitLayerScale_ = scale_;
  orbitLayerModel_ = model_.get();
}

void Scene::DrawMovingLines() {
  orbitLayer_->CopyRect(area_, *fixedLayer_, area_);
  Apply(SettingsOf(*fixedLayer_), *orbitLayer_);
  ::DrawMovingOrbits(*orbitLayer_, shownOrbits_, TickedBuiltIn(), *model_, TickedLoaded());
}

bool Scene::MoveLines() {
  // Half a pixel: a line moved that far may round to other pixels.
  const double limitAu = 0.5 / std::max(scale_, 1e-9);
  bool moved = false;
  for (LineDate& line : lineDates_) {
    if (!(model_->OrbitShiftAu(static_cast<std::size_t>(line.index), line.jd, julianDay_) < limitAu)) {
      line.jd = julianDay_;
      moved = true;
    }
  }
  return moved;
}

void Scene::DrawPositions() {
  if (!HasLayers()) return;
  PlaceTicked(fadedNow_);
  if (!orbitLayerDrawn_ || orbitLayerSun_ != sunPixel_ || orbitLayerScale_ != scale_ ||
      orbitLayerModel_ != model_.get() || fadedNow_ != fadedLines_) {
    fadedLines_.swap(fadedNow_);
    DrawKeptOrbits();
  } else if (MoveLines()) {
    DrawMovingLines();
  }
  lastFrame_ = {julianDay_, scale_, sunPixel_};
  if (populationStyle_.known && !populations_.empty()) UpdateLegend();
  shownPositions_ = {area_, lastFrame_, !overlays_.declutter};
  shownModel_ = model_;
  pictureStart_ = SettingsOf(*picture_);
  PositionLayerInput input = shownPositions_;
  input.places = places_;
  if (!populations_.empty()) input.underMarkers = [this] { DrawPopulation(); };
  DrawPositionLayer(*picture_, *orbitLayer_, input, tickedObjects_, *model_, &drawnMarkers_);
  provisional_ = false;
  for (const DrawnMarker& m : drawnMarkers_) provisional_ = provisional_ || m.place.provisional;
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
  if (provisional_) {
    const PenAndBrush kept = SettingsOf(*picture_);
    DrawProvisionalNote(*picture_);
    Apply(kept, *picture_);
  }
}

void Scene::DrawProvisionalNote(Canvas& canvas) const {
  if (provisionalNote_.empty()) return;
  Rect area = area_;
  if (overlays_.dateStamp) {
    // The stamp's band and a gap: the note goes on the line below it.
    area.top += picture_->MeasureText(provisionalNote_).height + 8;
  }
  DrawCornerText(canvas, area, Corner::TopLeft, provisionalNote_);
}

void Scene::DrawOverlays(Canvas& canvas, OverlayPainter& painter) const {
  const CalendarDate date = DateOfJulianDay(lastFrame_.jd);
  FillOverlayTexts(overlayTexts_, words_, date, choice_ == ModelChoice::True);
  if (populationStyle_.known) {
    std::size_t known = 0;
    bool any = false;
    for (const auto& layer : populations_) {
      if (!layer->Shown()) continue;
      any = true;
      known += layer->KnownBy(date.year);
    }
    if (any) overlayTexts_.stamp += " \u00B7 " + GroupedCount(known) + " " + words_.known;
  }
  OverlayInput in;
  in.area = area_;
  in.scale = lastFrame_.scale;
  in.sun = lastFrame_.sun;
  in.drawn = drawnMarkers_;
  in.bodies = bodies_.get();
  in.selected = selected_;
  in.followed = followed_;
  in.news = newsCorner_;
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
  const BodyKind kind = bodies_->Contains(drawn.index)
                            ? bodies_->Kind(static_cast<std::size_t>(drawn.index))
                            : BodyKind::Asteroid;
  ObjectFacts facts = FactsFromPlaces(kind, drawn.place, EarthPlace(), lastFrame_.jd);
  // A sketched place does not come from the elements: their age says nothing of it.
  if (bodies_->Contains(drawn.index) && !model_->Sketched(static_cast<std::size_t>(drawn.index))) {
    facts.epochJd = ElementsEpochJd(*bodies_, static_cast<std::size_t>(drawn.index));
  }
  return facts;
}

std::string Scene::NameOf(int index) const {
  if (!bodies_->Contains(index)) return {};
  return std::string(bodies_->Name(static_cast<std::size_t>(index)));
}

void Scene::DrawPopulation() {
  QImage& image = picture_->MutableImage();
  const PixelFrame frame{reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(),
                         static_cast<std::int32_t>(image.bytesPerLine() / 4)};
  for (const auto& layer : populations_) {
    layer->Draw(frame, lastFrame_.jd,
                {static_cast<double>(sunPixel_.x), static_cast<double>(sunPixel_.y), scale_},
                picture_->PixelRatio());
  }
}

void Scene::DrawPopulationOn(Canvas& canvas) const {
  const int width = area_.right - area_.left;
  const int height = area_.bottom - area_.top;
  if (width <= 0 || height <= 0) return;
  // The points at one per logical pixel, plotted as the window plots them,
  // as a list of the pixels painted: a picture-sized buffer would cost far
  // more than the bodies at a large size.
  std::vector<PlottedPixel> painted;
  PopulationPlotter plotter(1);
  // The layers share one colouring (the window sets one style for all).
  ColourBy colourBy = ColourBy::Class;
  const int year = DateOfJulianDay(lastFrame_.jd).year;
  for (const auto& layer : populations_) {
    if (!layer->Shown()) continue;
    colourBy = layer->Style().colourBy;
    plotter.PlottedPixels(*layer->Bodies(), lastFrame_.jd,
                          {static_cast<double>(lastFrame_.sun.x - area_.left),
                           static_cast<double>(lastFrame_.sun.y - area_.top), lastFrame_.scale},
                          width, height, painted, layer->Style(), year);
  }
  std::array<std::uint32_t, 256> keyColours = KeyColours(colourBy);
  if (colourBy == ColourBy::Class) {
    for (std::size_t c = 0; c < kOrbitClassCount; ++c) keyColours[c] = OrbitClassLegends()[c].argb;
  }
  // Per pixel the count and the key painted last; then one shape per
  // key and band of counts, at the band's tone as its opacity.
  std::stable_sort(painted.begin(), painted.end(),
                   [](const PlottedPixel& a, const PlottedPixel& b) { return a.offset < b.offset; });
  struct Shaded {
    std::uint32_t offset;
    std::uint16_t keyAndBand;
  };
  constexpr std::uint32_t kBandFloors[] = {1, 2, 16, 256};  // counts where a band begins
  constexpr std::size_t kBands = std::size(kBandFloors);
  std::vector<Shaded> shaded;
  for (std::size_t k = 0; k < painted.size();) {
    std::size_t end = k + 1;
    while (end < painted.size() && painted[end].offset == painted[k].offset) ++end;
    const auto count = static_cast<std::uint32_t>(end - k);
    std::size_t band = 0;
    while (band + 1 < kBands && count >= kBandFloors[band + 1]) ++band;
    shaded.push_back({painted[k].offset, static_cast<std::uint16_t>(painted[end - 1].key * kBands + band)});
    k = end;
  }
  std::vector<PlottedPixel>().swap(painted);
  std::sort(shaded.begin(), shaded.end(), [](const Shaded& a, const Shaded& b) {
    return a.keyAndBand != b.keyAndBand ? a.keyAndBand < b.keyAndBand : a.offset < b.offset;
  });
  const auto w = static_cast<std::uint32_t>(width);
  std::vector<Rect> runs;
  for (auto first = shaded.begin(); first != shaded.end();) {
    auto last = first;
    while (last != shaded.end() && last->keyAndBand == first->keyAndBand) ++last;
    runs.clear();
    for (auto p = first; p != last;) {
      auto end = p + 1;
      while (end != last && end->offset == (end - 1)->offset + 1 && end->offset / w == p->offset / w) ++end;
      const int x = static_cast<int>(p->offset % w), y = static_cast<int>(p->offset / w);
      runs.push_back({area_.left + x, area_.top + y, area_.left + x + static_cast<int>(end - p), area_.top + y + 1});
      p = end;
    }
    const std::uint32_t argb = keyColours[first->keyAndBand / kBands];
    const std::size_t band = first->keyAndBand % kBands;
    // A band shows as bright as twice its lowest count would in the window.
    const std::uint32_t shown = band == 0 ? 1 : 2 * kBandFloors[band];
    canvas.SetBrushColor(((argb >> 16) & 0xFF) | (argb & 0xFF00) | ((argb & 0xFF) << 16));
    canvas.FillRectsOverBlack(runs, DensityTone(shown));
    first = last;
  }
}

void Scene::SetPopulationStyle(const PopulationStyle& style) {
  populationStyle_ = style;
  for (const auto& layer : populations_) layer->SetStyle(style);
  UpdateLegend();
}

std::size_t Scene::AddPopulation(std::shared_ptr<const Population> population) {
  populations_.push_back(std::make_unique<PopulationLayer>());
  populations_.back()->SetStyle(populationStyle_);
  populations_.back()->SetPopulation(std::move(population));
  UpdateLegend();
  return populations_.size() - 1;
}

void Scene::ClearPopulations() {
  populations_.clear();
  UpdateLegend();
}

void Scene::SetPopulationShown(std::size_t k, bool shown) {
  if (k >= populations_.size() || populations_[k]->Shown() == shown) return;
  populations_[k]->SetShown(shown);
  UpdateLegend();
}

std::optional<Scene::PopulationHit> Scene::PopulationBodyAt(Point pixel) const {
  // The last population drawn lies on top.
  for (std::size_t k = populations_.size(); k-- > 0;) {
    if (const std::optional<std::size_t> body = populations_[k]->BodyAt(pixel.x, pixel.y)) {
      return PopulationHit{k, *body};
    }
  }
  return std::nullopt;
}

PopulationLayer::Facts Scene::PopulationFactsOf(const PopulationHit& hit) const {
  const Place earth = EarthPlace();
  if (hit.population >= populations_.size()) return {};
  return populations_[hit.population]->FactsOf(hit.body, {earth.xAu, earth.yAu, 0.0});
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
  std::function<void()> populationsOnField;
  if (!populations_.empty()) {
    // On the black field, beneath the orbits, as the window shows them.
    populationsOnField = [this, &canvas] {
      const PenAndBrush kept = SettingsOf(canvas);
      DrawPopulationOn(canvas);
      Apply(kept, canvas);
    };
  }
  DrawOrbitLayer(canvas, shownOrbits_, TickedBuiltIn(), model, TickedLoaded(), populationsOnField);
  Apply(pictureStart_, canvas);
  // The position layer's first step, the copy of the orbit layer, copies the
  // canvas onto itself: the orbits are already there.
  DrawPositionLayer(canvas, canvas, shownPositions_, tickedObjects_, model);
  for (const DrawnMarker& m : drawnMarkers_) {
    if (selected_ && m.index == *selected_) DrawSelectionRing(canvas, m.marker);
  }
  if (overlays_ != OverlayOptions{} || !words_.title.empty()) {
    // A copy, which remembers the sides of the shown picture's labels: for
    // the same markers it places every label just where it is shown.
    OverlayPainter painter = overlayPainter_;
    DrawOverlays(canvas, painter);
  }
  if (provisional_) DrawProvisionalNote(canvas);
}
