#include "model/population_layer.h"

#include <algorithm>
#include <cmath>

#include "astro/date_of_julian_day.h"
#include "model/body_traits.h"

void PopulationLayer::SetPopulation(std::shared_ptr<const Population> population) {
  population_ = std::move(population);
  Count();
  drawn_ = false;
  grid_.Invalidate();
}

void PopulationLayer::SetStyle(const PopulationStyle& style) {
  if (style == style_) return;
  style_ = style;
  Count();
}

void PopulationLayer::Count() {
  keyCountsByYear_.assign(256, {});
  if (!population_) return;
  const Population& p = *population_;
  const PopulationColumns columns = p.Columns();
  // Every year: --known is applied when a date asks.
  PopulationStyle unlimited = style_;
  unlimited.known = false;
  const ShownBodies shown = ShownBodiesOf(unlimited, 0);
  const std::uint8_t* keys = KeyColumn(columns, style_.colourBy);
  for (std::size_t i = 0; i < p.Size(); ++i) {
    if (!shown.Shows(columns.orbitClass[i], columns.magnitude[i], columns.firstYear[i])) continue;
    ++keyCountsByYear_[columns.firstYear[i]][keys[i]];
  }
  for (std::size_t year = 1; year < keyCountsByYear_.size(); ++year) {
    for (std::size_t k = 0; k < 256; ++k) keyCountsByYear_[year][k] += keyCountsByYear_[year - 1][k];
  }
}

std::array<std::size_t, 256> PopulationLayer::KeyCountsIn(int year) const {
  if (keyCountsByYear_.empty()) return {};
  return keyCountsByYear_[static_cast<std::size_t>(ShownBodiesOf(style_, year).yearMax)];
}

std::size_t PopulationLayer::KnownBy(int year) const {
  if (keyCountsByYear_.empty()) return 0;
  const auto& counts = keyCountsByYear_[static_cast<std::size_t>(std::clamp(year - kFirstYearBase, 0, 255))];
  std::size_t known = 0;
  for (const std::size_t n : counts) known += n;
  return known;
}

void PopulationLayer::SetShown(bool shown) {
  shown_ = shown;
  if (!shown) {
    drawn_ = false;
    grid_.Invalidate();
  }
}

void PopulationLayer::Draw(const PixelFrame& frame, double jd, const PlotView& view, double pixelRatio) {
  grid_.Invalidate();
  drawn_ = false;
  if (!Shown()) return;
  deviceView_ = {view.sunX * pixelRatio, view.sunY * pixelRatio, view.scale * pixelRatio};
  if (!plotter_) plotter_ = std::make_unique<PopulationPlotter>(threads_);
  drawnYear_ = DateOfJulianDay(jd).year;
  drawnStyle_ = style_;
  plotter_->PlotDensity(*population_, jd, deviceView_, frame, style_, drawnYear_);
  drawn_ = true;
  jd_ = jd;
  pixelRatio_ = pixelRatio;
  width_ = frame.width;
  height_ = frame.height;
}

std::optional<std::size_t> PopulationLayer::BodyAt(double x, double y, double radiusPx) const {
  if (!drawn_ || !Shown()) return std::nullopt;
  if (!grid_.Built()) {
    plotter_->Plot(*population_, jd_, deviceView_, {nullptr, width_, height_, width_}, &grid_, drawnStyle_,
                   drawnYear_);
  }
  return grid_.BodyAt(*population_, x * pixelRatio_, y * pixelRatio_, radiusPx * pixelRatio_);
}

PopulationLayer::Facts PopulationLayer::FactsOf(std::size_t body, const EclipticAu& earth) const {
  Facts f;
  if (!population_ || body >= population_->Size()) return f;
  const Population& p = *population_;
  f.name = p.Name(body);
  f.designation = p.Designation(body);
  f.orbitClass = p.Class(body);
  f.semiMajorAxisAu = p.SemiMajorAxisAu(body);
  f.eccentricity = p.Eccentricity(body);
  f.inclinationDeg = p.InclinationDeg(body);
  f.jd = jd_;
  f.firstEpochJd = p.FirstEpochJd();
  f.lastEpochJd = p.LastEpochJd();
  const Result<EclipticAu> place = p.PositionAu(body, jd_);
  if (!place) return f;  // no place, no distances
  const EclipticAu& at = *place;
  f.sunDistanceAu = std::hypot(at.x, at.y, at.z);
  f.earthDistanceAu = std::hypot(at.x - earth.x, at.y - earth.y, at.z - earth.z);
  return f;
}
