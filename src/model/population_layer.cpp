#include "model/population_layer.h"

#include <cmath>

void PopulationLayer::SetPopulation(std::shared_ptr<const Population> population) {
  population_ = std::move(population);
  drawn_ = false;
  grid_.Invalidate();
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
  plotter_->Plot(*population_, jd, deviceView_, frame);
  drawn_ = true;
  jd_ = jd;
  pixelRatio_ = pixelRatio;
  width_ = frame.width;
  height_ = frame.height;
}

std::optional<std::size_t> PopulationLayer::BodyAt(double x, double y, double radiusPx) const {
  if (!drawn_ || !Shown()) return std::nullopt;
  if (!grid_.Built()) {
    plotter_->Plot(*population_, jd_, deviceView_, {nullptr, width_, height_, width_}, &grid_);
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
  const Result<EclipticAu> place = p.PositionAu(body, jd_);
  if (!place) return f;  // no place, no distances
  const EclipticAu& at = *place;
  f.sunDistanceAu = std::hypot(at.x, at.y, at.z);
  f.earthDistanceAu = std::hypot(at.x - earth.x, at.y - earth.y, at.z - earth.z);
  return f;
}
