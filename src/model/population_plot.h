#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "model/batch_threads.h"
#include "model/orbit_class.h"
#include "model/population.h"
#include "model/population_kernels.h"
#include "model/population_light.h"
#include "model/population_style.h"

// A 32-bit pixel buffer (QImage::Format_ARGB32 / RGB32 memory) to plot into.
struct PixelFrame {
  std::uint32_t* pixels = nullptr;
  std::int32_t width = 0, height = 0;
  std::int32_t strideWords = 0;  // 32-bit words per row, >= width
};

// The picture's geometry: where the Sun is and how many pixels an AU takes.
struct PlotView {
  double sunX = 0, sunY = 0;  // pixels; +y of the ecliptic is up the picture
  double scale = 60;          // pixels per AU
};

class PopulationHitGrid;

// A pixel that plotting paints: its offset y width + x on the picture and
// the class of the body painted there.
// The column a colouring reads its keys from: the class, the flags, H or
// the first year, as body_traits.h codes them.
const std::uint8_t* KeyColumn(const PopulationColumns& columns, ColourBy by);

struct PlottedPixel {
  std::uint32_t offset = 0;
  std::uint8_t key = 0;  // the colouring's key: the class, or the column ColourSteps range over
};

// Plots a population as one pixel per body in its class colour, provisional
// every body's place at the date on all cores on the way (see
// population_kernels.h). Bodies are drawn in their order in the population,
// a later one covering an earlier one on a shared pixel, whatever the number
// of threads: each thread but the first plots into its own byte layer of
// class numbers, merged over the frame afterwards.
class PopulationPlotter {
 public:
  explicit PopulationPlotter(int threads = 0);  // 0: one per core

  int Threads() const { return threads_.Size(); }
  // Colours as ARGB32 pixels, by class; the legend's colours at first.
  void SetColour(OrbitClass c, std::uint32_t argb) { colours_[static_cast<std::size_t>(c)] = argb; }

  // Plots every body `style` shows at `jd` (Julian Day, TT; `shownYear`
  // the year for style.known). When grid is given it is rebuilt to answer
  // hits on exactly this picture, the hidden bodies left out; with a grid,
  // a frame without pixels (null) builds the grid alone.
  void Plot(const Population& population, double jd, const PlotView& view, const PixelFrame& frame,
            PopulationHitGrid* grid = nullptr, const PopulationStyle& style = {}, int shownYear = 0);

  // The pixels Plot paints on a width x height picture, found without one:
  // appends each body on the picture, in the order Plot paints them (a
  // later body covers an earlier one on a shared pixel). Memory goes with
  // the bodies shown, not with the picture. Only the bodies the style
  // shows in `shownYear` are listed, with its colouring's key.
  void PlottedPixels(const Population& population, double jd, const PlotView& view, std::int32_t width,
                     std::int32_t height, std::vector<PlottedPixel>& pixels, const PopulationStyle& style = {},
                     int shownYear = 0);

  // Plots every body at `jd` as light added to its pixel rather than a
  // colour painted over it: each thread counts, per pixel, the bodies and
  // the sum of their colours; the counts are then tone-mapped (see
  // DensityTone) onto the frame's background pixels only, so whatever the
  // frame already holds there (orbit lines, the Sun, the belts) stays on
  // top. Runs without allocating once the buffers have the frame's size.
  // `style` chooses each body's colour and which are shown (`shownYear`
  // being the year for style.known), read from byte columns in the same
  // pass with no branch per body.
  void PlotDensity(const Population& population, double jd, const PlotView& view, const PixelFrame& frame,
                   const PopulationStyle& style = {}, int shownYear = 0);

  // Every body's heliocentric ecliptic position at `jd` in AU, in float;
  // the spans hold population.Size() values (NaN for no orbit).
  void Positions(const Population& population, double jd, float* x, float* y, float* z);

 private:
  BatchThreads threads_;
  std::array<std::uint32_t, kOrbitClassCount> colours_;
  std::vector<std::vector<std::uint8_t>> layers_;  // one per thread but the first
  std::vector<std::pair<std::int32_t, std::int32_t>> scalarPixels_;  // of the scalar path's bodies; x -1 off the frame
  // One light buffer per thread for PlotDensity: a word per pixel (see
  // population_light.h); one spare word at the end takes the bodies off the
  // frame and those hidden.
  std::vector<std::vector<std::uint64_t>> light_;
};

// The background PlotDensity draws on: nothing else is overwritten.
inline constexpr std::uint32_t kDensityBackground = 0xFF000000u;

// How bright a pixel of n bodies is, 0..1: a lone body at half brightness,
// growing with the logarithm of the count to full at kDensityFullCount,
// so that a single body is seen and the crowded middle of the belt at the
// default scale (a few hundred a pixel) still shows where it is denser.
inline constexpr std::uint32_t kDensityFullCount = 8192;
// A light word stops counting where the tone is full, not before.
static_assert(kLightWordFullCount + 1 >= kDensityFullCount);
float DensityTone(std::uint32_t count);
// The pixel light gathered shows (0: no body there): one word of a light
// buffer (LightOf a colour is one body's), or the sum of several threads'.
std::uint32_t ToneMapped(std::uint64_t light);
std::uint32_t ToneMapped(const LightSum& light);

// Which body is drawn near a pixel: a grid of square cells over the picture,
// each holding the body drawn last in it, rebuilt by PopulationPlotter::Plot.
// A query looks at the few cells within its radius, so it costs the same for
// ten bodies or ten million.
class PopulationHitGrid {
 public:
  // Cells of 2^cellShift pixels square.
  explicit PopulationHitGrid(int cellShift = 1) : cellShift_(cellShift) {}

  bool Built() const { return built_; }
  void Invalidate() { built_ = false; }

  // The body whose place at the grid's date is nearest to pixel (x, y),
  // within radiusPx, among those the picture shows there.
  std::optional<std::size_t> BodyAt(const Population& population, double x, double y,
                                    double radiusPx) const;

 private:
  friend class PopulationPlotter;
  void Prepare(int parts, const PixelFrame& frame, const PlotView& view, double jd);

  int cellShift_;
  bool built_ = false;
  std::int32_t cellsPerRow_ = 0, cellRows_ = 0;
  PlotView view_;
  double jd_ = 0;
  std::int32_t width_ = 0, height_ = 0;
  std::vector<std::vector<std::uint32_t>> cells_;  // per thread: body index + 1, 0 for none
};
