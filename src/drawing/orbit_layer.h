#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "drawing/canvas.h"
#include "drawing/color.h"
#include "model/pixel_math.h"
#include "model/position_model.h"

// Orbit colours, used in turn down the catalogue.
inline constexpr std::array<Color, 15> kOrbitColors = {
    0xF0F0F0, 0x00FF00, 0xFF0000, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0xFF7FFF,
    0x7FFFFF, 0xFFFF7F, 0xFF7F00, 0xFF007F, 0xFF7F7F, 0x00FF7F, 0x7F7FFF};

// Radii of the dotted belt circles, AU, in drawing order: the asteroid belt's
// outer and inner edge, then the Kuiper belt's inner and outer edge.
inline constexpr std::array<double, 4> kBeltRadiiAu = {3.4, 2, 30, 50};

inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;
inline constexpr Color kRed = 0x0000FF;
inline constexpr Color kYellow = 0x00FFFF;

// The colour of the catalogue object at `index`: its orbit and its marker.
constexpr Color OrbitColor(std::size_t index) { return kOrbitColors[index % kOrbitColors.size()]; }

// The orbit colour at half brightness: the line of a body whose shown place
// lies beyond what its elements or theory are good for, so that the picture
// says the marker may be far from the real body.
constexpr Color FadedOrbitColor(std::size_t index) { return (OrbitColor(index) >> 1) & 0x7F7F7F; }

// The indices of the ticked entries, ascending.
std::vector<int> TickedIndices(const std::vector<bool>& ticked);

// Bounding box of the belt circle of radius `au`, symmetric about the Sun.
Rect BeltRect(double au, double scale, Point sun);

// The Sun's disc, 9 pixels across around its pixel.
constexpr Rect SunRect(Point sun) { return {sun.x - 4, sun.y - 4, sun.x + 5, sun.y + 5}; }

// The date a moving line is drawn for, when not the layer's: a line that
// has moved by less than a pixel since it was drawn is kept.
struct LineDate {
  int index = 0;
  double jd = 0;  // Julian Day
};

// What the orbit layer is drawn from.
struct OrbitLayerInput {
  Rect area;          // the whole layer
  Point sun;          // the Sun's pixel
  double scale = 0;   // pixels per AU
  bool belts = true;  // draw the dotted belt circles
  double jd = 0;      // the date the orbits are drawn for (Julian Day)
  // The listed bodies whose lines are drawn faded (ascending indices; the
  // caller keeps the storage): those whose place on `jd` is approximate.
  std::span<const int> faded = {};
  // Dates of moving lines (ascending indices; the caller keeps the
  // storage); a moving line not listed is drawn for `jd`.
  std::span<const LineDate> lineDates = {};
};

// The bodies among `objects` whose lines are faded: an approximate place
// (not a provisional stand-in, which says nothing of the exact one).
// `places` are the model's places of `objects` in their order, as
// PositionModel::PlacesOf gives them; `faded` is refilled, ascending.
void FadedLines(std::span<const int> objects, std::span<const Place> places, const BodySet& bodies,
                std::vector<int>& faded);

// Draws the black field, the orbits the model gives for the listed bodies
// (indices into its set; any outside it is skipped) in their colours, the
// belts (when asked for) and the Sun; then the orbits of `overSun`, drawn
// over the belts and the Sun (the bodies loaded from orbit files); and last
// the lines that move with the date (PositionModel::OrbitMoves), on top of
// everything. `onField`, when given, draws right after the field, beneath
// everything else (a population onto a document).
void DrawOrbitLayer(Canvas& layer, const OrbitLayerInput& in, std::span<const int> objects,
                    const PositionModel& model, std::span<const int> overSun = {},
                    const std::function<void()>& onField = {});

// DrawOrbitLayer in two parts: all but the moving lines, which a picture
// keeps while only those move; and the moving lines of the listed bodies
// over it. Together they draw what DrawOrbitLayer draws.
void DrawFixedOrbitLayer(Canvas& layer, const OrbitLayerInput& in, std::span<const int> objects,
                         const PositionModel& model, std::span<const int> overSun = {},
                         const std::function<void()>& onField = {});
void DrawMovingOrbits(Canvas& layer, const OrbitLayerInput& in, std::span<const int> objects,
                      const PositionModel& model, std::span<const int> overSun = {});
