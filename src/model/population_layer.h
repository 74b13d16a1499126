#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "model/orbit_class.h"
#include "model/population.h"
#include "model/population_plot.h"
#include "model/population_style.h"

// A loaded population as the picture shows it: the bodies, whether they are
// shown, and the plotter and hit grid that draw them and answer the mouse.
// The scene draws it over the orbits and under the markers.
class PopulationLayer {
 public:
  // The threads start at the first drawing of a population.
  explicit PopulationLayer(int threads = 0) : threads_(threads) {}

  // The bodies to show (null: none); shown until SetShown(false).
  void SetPopulation(std::shared_ptr<const Population> population);
  const Population* Bodies() const { return population_.get(); }
  bool Shown() const { return shown_ && population_ && population_->Size() > 0; }
  void SetShown(bool shown);

  // How the bodies are coloured and which are shown (by default all, by
  // class); counted at once for the legend and the date stamp.
  void SetStyle(const PopulationStyle& style);
  const PopulationStyle& Style() const { return style_; }
  // The bodies shown in `year` (with style.known those first observed by
  // then, and those of no known year), by the colouring's key: the class,
  // or the byte a ColourStep's keys range over.
  std::array<std::size_t, 256> KeyCountsIn(int year) const;
  // The bodies the style's filters leave that were first observed by
  // `year` (those of no known year included), whether or not style.known.
  std::size_t KnownBy(int year) const;

  // Plots the bodies at `jd` into the frame (device pixels) as light added
  // onto its background, beneath what the frame holds already. The view is
  // in logical pixels; pixelRatio device pixels make one logical pixel.
  void Draw(const PixelFrame& frame, double jd, const PlotView& view, double pixelRatio = 1.0);

  // The body drawn nearest to the logical pixel (x, y) in the last drawing,
  // within radiusPx logical pixels. The hit grid is built on the first
  // question after a drawing, so frames nobody points at do not pay for it.
  std::optional<std::size_t> BodyAt(double x, double y, double radiusPx = 4.0) const;

  struct Facts {
    std::string_view name, designation;
    OrbitClass orbitClass = OrbitClass::InnerMainBelt;
    double semiMajorAxisAu = 0, eccentricity = 0, inclinationDeg = 0;
    double jd = 0;  // the last drawing's day
    double sunDistanceAu = 0, earthDistanceAu = 0;
    // The population's first and last element epochs (Julian Days): its
    // bodies move on two-body orbits from them.
    double firstEpochJd = std::numeric_limits<double>::quiet_NaN();
    double lastEpochJd = std::numeric_limits<double>::quiet_NaN();
  };
  // A body's facts on the last drawing's day, with the Earth at `earth`.
  Facts FactsOf(std::size_t body, const EclipticAu& earth) const;

 private:
  void Count();

  std::shared_ptr<const Population> population_;
  bool shown_ = true;
  PopulationStyle style_;
  // Of the bodies the filters leave, by first-year code then key, each row
  // holding those of its year and every earlier one: a date's legend is
  // one row, however many bodies.
  std::vector<std::array<std::size_t, 256>> keyCountsByYear_;
  int threads_;
  // The grid is a cache of the last drawing, built by const questions.
  mutable std::unique_ptr<PopulationPlotter> plotter_;
  mutable PopulationHitGrid grid_;
  // What the last drawing was made with, for the hit grid.
  bool drawn_ = false;
  double jd_ = 0;
  PopulationStyle drawnStyle_;
  int drawnYear_ = 0;
  PlotView deviceView_;
  double pixelRatio_ = 1;
  std::int32_t width_ = 0, height_ = 0;
};
