#include "model/population_plot.h"

#include "model/body_traits.h"
#include "catalogue/large_memory.h"
#include "model/population_light.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

// Part `part` of `parts` of [0, total), cut on multiples of the padding.
std::pair<std::size_t, std::size_t> PartRange(std::size_t total, int part, int parts) {
  const std::size_t units = total / Population::kPadding;
  const std::size_t begin = units * static_cast<std::size_t>(part) / static_cast<std::size_t>(parts);
  const std::size_t end = units * static_cast<std::size_t>(part + 1) / static_cast<std::size_t>(parts);
  return {begin * Population::kPadding, end * Population::kPadding};
}

PlotGeometry GeometryOf(const PlotView& view, const PixelFrame& frame, int cellShift, int cellsPerRow) {
  PlotGeometry g;
  g.sunX = static_cast<float>(view.sunX);
  g.sunY = static_cast<float>(view.sunY);
  g.scale = static_cast<float>(view.scale);
  g.width = frame.width;
  g.height = frame.height;
  g.strideWords = frame.strideWords;
  g.cellShift = cellShift;
  g.cellsPerRow = cellsPerRow;
  return g;
}

// The pixel of a place, or false when it is off the frame.
bool PixelOf(const EclipticAu& p, const PlotView& view, std::int32_t width, std::int32_t height,
             std::int32_t& x, std::int32_t& y) {
  const double fx = std::floor(view.sunX + p.x * view.scale + 0.5);
  const double fy = std::floor(view.sunY - p.y * view.scale + 0.5);
  if (!(fx >= 0 && fx < width && fy >= 0 && fy < height)) return false;
  x = static_cast<std::int32_t>(fx);
  y = static_cast<std::int32_t>(fy);
  return true;
}

}  // namespace

PopulationPlotter::PopulationPlotter(int threads) : threads_(threads) {
  for (const OrbitClassLegend& l : OrbitClassLegends()) colours_[static_cast<std::size_t>(l.orbitClass)] = l.argb;
  layers_.resize(static_cast<std::size_t>(threads_.Size() - 1));
}

void PopulationPlotter::Plot(const Population& population, double jd, const PlotView& view,
                             const PixelFrame& frame, PopulationHitGrid* grid, const PopulationStyle& style,
                             int shownYear) {
  if (frame.width <= 0 || frame.height <= 0 || (!frame.pixels && !grid)) return;
  const bool drawing = frame.pixels != nullptr;
  const int parts = threads_.Size();
  const std::size_t area = static_cast<std::size_t>(frame.height) * static_cast<std::size_t>(frame.strideWords);
  for (auto& layer : layers_) {
    if (drawing && layer.size() != area) layer.assign(area, 0);  // merging leaves layers cleared
  }
  if (grid) grid->Prepare(parts, frame, view, jd);
  const PlotGeometry geometry =
      GeometryOf(view, frame, grid ? grid->cellShift_ : 0, grid ? grid->cellsPerRow_ : 0);
  const PopulationColumns columns = population.Columns();
  const double days = jd - Population::kEpochJd;
  const std::size_t total = population.PaddedSize();
  const ShownBodies shown = ShownBodiesOf(style, shownYear);
  const bool filtering = style.classes != PopulationStyle::kAllClasses || shown.magnitudeMax < 255 ||
                         shown.yearMax < 255;
  const auto hides = [&](std::size_t i) {
    return !shown.Shows(columns.orbitClass[i], columns.magnitude[i], columns.firstYear[i]);
  };

  threads_.Run([&](int part) {
    std::int32_t pixels[kPopulationBlock];
    std::int32_t cells[kPopulationBlock];
    std::uint32_t* gridCells = grid ? grid->cells_[static_cast<std::size_t>(part)].data() : nullptr;
    const auto [begin, end] = PartRange(total, part, parts);
    for (std::size_t b = begin; b < end; b += kPopulationBlock) {
      const std::size_t count = std::min(kPopulationBlock, end - b);
      PlotPopulationBlock(columns, b, count, days, geometry, pixels, grid ? cells : nullptr);
      if (filtering) {
        for (std::size_t j = 0; j < count; ++j) {
          if (hides(b + j)) pixels[j] = cells[j] = -1;
        }
      }
      const std::uint8_t* classes = columns.orbitClass + b;
      if (!drawing) {
        // the hit grid alone
      } else if (part == 0) {
        for (std::size_t j = 0; j < count; ++j) {
          if (pixels[j] >= 0) frame.pixels[pixels[j]] = colours_[classes[j]];
        }
      } else {
        std::uint8_t* layer = layers_[static_cast<std::size_t>(part - 1)].data();
        for (std::size_t j = 0; j < count; ++j) {
          if (pixels[j] >= 0) layer[pixels[j]] = static_cast<std::uint8_t>(classes[j] + 1);
        }
      }
      if (gridCells) {
        for (std::size_t j = 0; j < count; ++j) {
          if (cells[j] >= 0) gridCells[cells[j]] = static_cast<std::uint32_t>(b + j + 1);
        }
      }
    }
  });

  if (drawing && parts > 1) {
    // Each thread's layer over the frame in thread order, a band of rows per
    // thread; each layer byte is cleared once read.
    threads_.Run([&](int part) {
      const std::size_t rowBegin = static_cast<std::size_t>(frame.height) * part / parts;
      const std::size_t rowEnd = static_cast<std::size_t>(frame.height) * (part + 1) / parts;
      const std::size_t from = rowBegin * frame.strideWords, to = rowEnd * frame.strideWords;
      for (auto& layerVector : layers_) {
        std::uint8_t* layer = layerVector.data();
        std::size_t p = from;
        for (; p < to && p % 8 != 0; ++p) {
          if (layer[p]) frame.pixels[p] = colours_[layer[p] - 1u], layer[p] = 0;
        }
        for (; p + 8 <= to; p += 8) {
          std::uint64_t word;
          std::memcpy(&word, layer + p, 8);
          if (!word) continue;
          for (std::size_t k = p; k < p + 8; ++k) {
            if (layer[k]) frame.pixels[k] = colours_[layer[k] - 1u], layer[k] = 0;
          }
        }
        for (; p < to; ++p) {
          if (layer[p]) frame.pixels[p] = colours_[layer[p] - 1u], layer[p] = 0;
        }
      }
    });
  }

  // The bodies of the scalar path, solved one by one on every thread and
  // drawn last, in their order.
  const std::vector<Population::Unbound>& scalar = population.UnboundBodies();
  scalarPixels_.resize(scalar.size());
  if (!scalar.empty()) {
    threads_.Run([&](int part) {
      const std::size_t begin = scalar.size() * part / parts, end = scalar.size() * (part + 1) / parts;
      for (std::size_t k = begin; k < end; ++k) {
        std::int32_t x, y;
        const bool on = PixelOf(Population::UnboundPositionAu(scalar[k], jd), view, frame.width, frame.height, x, y);
        scalarPixels_[k] = on ? std::pair{x, y} : std::pair{-1, -1};
      }
    });
  }
  for (std::size_t k = 0; k < scalar.size(); ++k) {
    const Population::Unbound& u = scalar[k];
    const auto [x, y] = scalarPixels_[k];
    if (x < 0 || hides(u.index)) continue;
    if (drawing) {
      frame.pixels[static_cast<std::size_t>(y) * frame.strideWords + x] =
          colours_[static_cast<std::size_t>(population.Class(u.index))];
    }
    if (grid) {
      const std::size_t cell = static_cast<std::size_t>(y >> grid->cellShift_) * grid->cellsPerRow_ +
                               static_cast<std::size_t>(x >> grid->cellShift_);
      grid->cells_.back()[cell] = static_cast<std::uint32_t>(u.index + 1);
    }
  }
  if (grid) grid->built_ = true;
}

float DensityTone(std::uint32_t count) {
  constexpr float kLone = 0.5f;
  if (count == 0) return 0;
  if (count >= kDensityFullCount) return 1;
  return kLone + (1 - kLone) * std::log(static_cast<float>(count)) / std::log(static_cast<float>(kDensityFullCount));
}

namespace {

// Per count, the factor that turns a lane's sum into a channel: the mean
// colour (4 bits back to 8) times the tone.
struct ToneTable {
  std::array<float, kDensityFullCount + 1> factor;
  ToneTable() {
    factor[0] = 0;
    for (std::uint32_t n = 1; n <= kDensityFullCount; ++n) factor[n] = 17.0f * DensityTone(n) / static_cast<float>(n);
  }
};

}  // namespace

std::uint32_t ToneMapped(const LightSum& light) {
  static const ToneTable table;
  if (light.count == 0) return 0;
  const float k = light.count <= kDensityFullCount ? table.factor[light.count] : 17.0f / static_cast<float>(light.count);
  const auto channel = [k](std::uint32_t sum) {
    return static_cast<std::uint32_t>(std::min(static_cast<float>(sum) * k + 0.5f, 255.0f));
  };
  return 0xFF000000u | channel(light.red) << 16 | channel(light.green) << 8 | channel(light.blue);
}

std::uint32_t ToneMapped(std::uint64_t light) {
  LightSum sum;
  sum.Add(light);
  return ToneMapped(sum);
}

void PopulationPlotter::PlotDensity(const Population& population, double jd, const PlotView& view,
                                    const PixelFrame& frame, const PopulationStyle& style, int shownYear) {
  if (frame.width <= 0 || frame.height <= 0 || !frame.pixels) return;
  const int parts = threads_.Size();
  const std::size_t area = static_cast<std::size_t>(frame.height) * static_cast<std::size_t>(frame.strideWords);
  light_.resize(static_cast<std::size_t>(parts));
  for (auto& light : light_) {
    if (light.size() != area + 1) {
      // Fetched at random: huge pages spare most address-translation misses.
      std::vector<std::uint64_t>().swap(light);
      light.reserve(area + 1);
      AdviseLargeBuffer(light.data(), (area + 1) * sizeof(std::uint64_t));
      light.assign(area + 1, 0);  // resolving leaves them cleared
    }
  }
  // Each key's light, and masks: a hidden body adds nothing.
  std::array<std::uint32_t, 256> colours = KeyColours(style.colourBy);
  if (style.colourBy == ColourBy::Class) std::copy(colours_.begin(), colours_.end(), colours.begin());
  std::array<std::uint64_t, 256> keyLight{};
  for (std::size_t k = 0; k < 256; ++k) keyLight[k] = LightOf(colours[k]);
  std::array<std::uint64_t, 256> classMask{};
  for (std::size_t c = 0; c < kOrbitClassCount; ++c) classMask[c] = (style.classes >> c) & 1u ? ~std::uint64_t{0} : 0;
  const ShownBodies shown = ShownBodiesOf(style, shownYear);
  const PlotGeometry geometry = GeometryOf(view, frame, 0, 0);
  const PopulationColumns columns = population.Columns();
  DensityLight in;
  in.keys = KeyColumn(columns, style.colourBy);
  in.keyLight = keyLight.data();
  in.classMask = classMask.data();
  in.magnitudeMax = shown.magnitudeMax;
  in.yearMax = shown.yearMax;
  const double days = jd - Population::kEpochJd;
  const std::size_t total = population.PaddedSize();
  // Bodies off the frame, or hidden, add their light to a spare word past it.
  const auto sink = static_cast<std::int32_t>(area);

  threads_.Run([&](int part) {
    std::uint64_t* light = light_[static_cast<std::size_t>(part)].data();
    const auto [begin, end] = PartRange(total, part, parts);
    for (std::size_t b = begin; b < end; b += kPopulationBlock) {
      AccumulatePopulationBlock(columns, b, std::min(kPopulationBlock, end - b), days, geometry, in, light, sink);
    }
  });

  const std::vector<Population::Unbound>& scalar = population.UnboundBodies();
  scalarPixels_.resize(scalar.size());
  if (!scalar.empty()) {
    threads_.Run([&](int part) {
      const std::size_t begin = scalar.size() * part / parts, end = scalar.size() * (part + 1) / parts;
      for (std::size_t k = begin; k < end; ++k) {
        std::int32_t x, y;
        const bool on = PixelOf(Population::UnboundPositionAu(scalar[k], jd), view, frame.width, frame.height, x, y);
        scalarPixels_[k] = on ? std::pair{x, y} : std::pair{-1, -1};
      }
    });
    for (std::size_t k = 0; k < scalar.size(); ++k) {
      const auto [x, y] = scalarPixels_[k];
      const std::size_t i = scalar[k].index;
      if (x < 0 || !shown.Shows(columns.orbitClass[i], columns.magnitude[i], columns.firstYear[i])) continue;
      AddLight(light_[0][static_cast<std::size_t>(y) * frame.strideWords + x], keyLight[in.keys[i]]);
    }
  }

  // Every thread's light summed, tone-mapped onto the background, and the
  // buffers cleared on the way, a band of rows per thread.
  threads_.Run([&](int part) {
    const std::size_t rowBegin = static_cast<std::size_t>(frame.height) * part / parts;
    const std::size_t rowEnd = static_cast<std::size_t>(frame.height) * (part + 1) / parts;
    const std::size_t from = rowBegin * frame.strideWords, to = rowEnd * frame.strideWords;
    const auto resolve = [&](std::size_t p) {
      LightSum sum;
      for (auto& light : light_) sum.Add(std::exchange(light[p], 0));
      if (sum.count != 0 && frame.pixels[p] == kDensityBackground) frame.pixels[p] = ToneMapped(sum);
    };
    // Most of a picture is dark: runs of 8 words, read as one vector, are
    // passed over when none of them holds light.
    constexpr std::size_t kRun = 8;
    std::size_t p = from;
    for (; p + kRun <= to; p += kRun) {
      std::uint64_t any = 0;
      for (const auto& light : light_) {
        const std::uint64_t* words = light.data() + p;
        for (std::size_t k = 0; k < kRun; ++k) any |= words[k];
      }
      if (any == 0) continue;
      for (std::size_t k = p; k < p + kRun; ++k) resolve(k);
    }
    for (; p < to; ++p) resolve(p);
  });
  for (auto& light : light_) light[area] = 0;
}

const std::uint8_t* KeyColumn(const PopulationColumns& columns, ColourBy by) {
  switch (by) {
    case ColourBy::NearEarth:
      return columns.flags;
    case ColourBy::Size:
      return columns.magnitude;
    case ColourBy::Discovery:
      return columns.firstYear;
    case ColourBy::Class:
      break;
  }
  return columns.orbitClass;
}

void PopulationPlotter::PlottedPixels(const Population& population, double jd, const PlotView& view,
                                      std::int32_t width, std::int32_t height, std::vector<PlottedPixel>& pixels,
                                      const PopulationStyle& style, int shownYear) {
  if (width <= 0 || height <= 0) return;
  const int parts = threads_.Size();
  const PixelFrame frame{nullptr, width, height, width};
  const PlotGeometry geometry = GeometryOf(view, frame, 0, 0);
  const PopulationColumns columns = population.Columns();
  const ShownBodies shown = ShownBodiesOf(style, shownYear);
  const std::uint8_t* keys = KeyColumn(columns, style.colourBy);
  const double days = jd - Population::kEpochJd;
  const std::size_t total = population.PaddedSize();
  // Each part collects its own, joined in the parts' order.
  std::vector<std::vector<PlottedPixel>> found(static_cast<std::size_t>(parts));
  threads_.Run([&](int part) {
    std::int32_t offsets[kPopulationBlock];
    std::vector<PlottedPixel>& out = found[static_cast<std::size_t>(part)];
    const auto [begin, end] = PartRange(total, part, parts);
    for (std::size_t b = begin; b < end; b += kPopulationBlock) {
      const std::size_t count = std::min(kPopulationBlock, end - b);
      PlotPopulationBlock(columns, b, count, days, geometry, offsets, nullptr);
      for (std::size_t j = 0; j < count; ++j) {
        const std::size_t i = b + j;
        if (offsets[j] >= 0 && shown.Shows(columns.orbitClass[i], columns.magnitude[i], columns.firstYear[i])) {
          out.push_back({static_cast<std::uint32_t>(offsets[j]), keys[i]});
        }
      }
    }
  });
  std::size_t more = 0;
  for (const auto& part : found) more += part.size();
  pixels.reserve(pixels.size() + more + population.UnboundBodies().size());
  for (auto& part : found) {
    pixels.insert(pixels.end(), part.begin(), part.end());
    std::vector<PlottedPixel>().swap(part);
  }
  for (const Population::Unbound& u : population.UnboundBodies()) {
    const std::size_t i = u.index;
    if (!shown.Shows(columns.orbitClass[i], columns.magnitude[i], columns.firstYear[i])) continue;
    std::int32_t x, y;
    if (!PixelOf(Population::UnboundPositionAu(u, jd), view, width, height, x, y)) continue;
    pixels.push_back({static_cast<std::uint32_t>(y) * static_cast<std::uint32_t>(width) + static_cast<std::uint32_t>(x),
                      keys[i]});
  }
}

void PopulationPlotter::Positions(const Population& population, double jd, float* x, float* y, float* z) {
  const int parts = threads_.Size();
  const PopulationColumns columns = population.Columns();
  const double days = jd - Population::kEpochJd;
  const std::size_t size = population.Size();
  threads_.Run([&](int part) {
    float bx[kPopulationBlock], by[kPopulationBlock], bz[kPopulationBlock];
    const auto [begin, end] = PartRange(population.PaddedSize(), part, parts);
    for (std::size_t b = begin; b < end && b < size; b += kPopulationBlock) {
      const std::size_t count = std::min(kPopulationBlock, end - b);
      PopulationPositionBlock(columns, b, count, days, bx, by, bz);
      const std::size_t keep = std::min(count, size - b);
      std::copy_n(bx, keep, x + b);
      std::copy_n(by, keep, y + b);
      std::copy_n(bz, keep, z + b);
    }
  });
  for (const Population::Unbound& u : population.UnboundBodies()) {
    const EclipticAu p = Population::UnboundPositionAu(u, jd);
    x[u.index] = static_cast<float>(p.x);
    y[u.index] = static_cast<float>(p.y);
    z[u.index] = static_cast<float>(p.z);
  }
}

void PopulationHitGrid::Prepare(int parts, const PixelFrame& frame, const PlotView& view, double jd) {
  const std::int32_t cellSize = 1 << cellShift_;
  cellsPerRow_ = (frame.width + cellSize - 1) / cellSize;
  cellRows_ = (frame.height + cellSize - 1) / cellSize;
  width_ = frame.width;
  height_ = frame.height;
  view_ = view;
  jd_ = jd;
  cells_.resize(static_cast<std::size_t>(parts));
  for (auto& c : cells_) c.assign(static_cast<std::size_t>(cellsPerRow_) * cellRows_, 0);
  built_ = false;
}

std::optional<std::size_t> PopulationHitGrid::BodyAt(const Population& population, double x, double y,
                                                     double radiusPx) const {
  if (!built_ || !(radiusPx >= 0) || !std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
  radiusPx = std::min(radiusPx, 64.0);
  const double size = 1 << cellShift_;
  const auto cellOf = [&](double v, std::int32_t limit) {
    return static_cast<std::int32_t>(std::clamp(std::floor(v / size), -1.0, static_cast<double>(limit)));
  };
  const std::int32_t cx0 = std::max(0, cellOf(x - radiusPx, cellsPerRow_));
  const std::int32_t cx1 = std::min(cellsPerRow_ - 1, cellOf(x + radiusPx, cellsPerRow_));
  const std::int32_t cy0 = std::max(0, cellOf(y - radiusPx, cellRows_));
  const std::int32_t cy1 = std::min(cellRows_ - 1, cellOf(y + radiusPx, cellRows_));
  std::optional<std::size_t> best;
  double bestDistance = radiusPx * radiusPx;
  for (std::int32_t cy = cy0; cy <= cy1; ++cy) {
    for (std::int32_t cx = cx0; cx <= cx1; ++cx) {
      for (const auto& part : cells_) {
        const std::uint32_t entry = part[static_cast<std::size_t>(cy) * cellsPerRow_ + cx];
        if (entry == 0) continue;
        const Result<EclipticAu> place = population.PositionAu(entry - 1, jd_);
        std::int32_t px, py;
        if (!place || !PixelOf(*place, view_, width_, height_, px, py)) continue;
        const double d = (px - x) * (px - x) + (py - y) * (py - y);
        if (d <= bestDistance) {
          bestDistance = d;
          best = entry - 1;
        }
      }
    }
  }
  return best;
}
