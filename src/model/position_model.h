#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "model/body_set.h"
#include "model/pixel_math.h"
#include "model/sun_offset.h"

// The one seam between what the bodies are and where they are drawn.
//
// A position model places the bodies of one BodySet: the built-in theory
// (BuiltInModel) or the true positions (TrueModel). The picture, the
// window's facts, `render` and `positions` hold a PositionModel and ask it;
// none of them asks which model it is.
//
// To add a model: derive from PositionModel, place each Theory of
// body_kind.h your way in PlaceOf, give the orbit of a body for a date in
// OrbitPolyline (and OrbitShiftAu if it changes with the date), and add a
// ModelChoice with its line in MakePositionModel.

// Where a body is on a date, and where its marker is drawn.
struct Place {
  Point pixel;             // the marker's centre
  double longitude = 0;    // degrees: the heliocentric angle the model places it by
  double xAu = 0;          // the place in the ecliptic plane, AU, +x toward 0 degrees,
  double yAu = 0;          //   +y toward 90 degrees, before pixel rounding
  double rAu = 0;          // distance from the Sun
  double latitudeDeg = 0;  // ecliptic latitude (0 in the plane models)
  bool approximate = false;  // outside the span the body's theory or elements are made for
  // A stand-in (and approximate): the exact place is still being computed
  // on another thread (see Waiting::Never).
  bool provisional = false;
};

// The date and the pixels a place is asked for.
struct PlacementFrame {
  double jd = 0;     // Julian Day
  double scale = 0;  // pixels per AU
  Point sun;         // the Sun's pixel
};

class PositionModel {
 public:
  explicit PositionModel(std::shared_ptr<const BodySet> bodies) : bodies_(std::move(bodies)) {}
  virtual ~PositionModel() = default;
  PositionModel(const PositionModel&) = delete;
  PositionModel& operator=(const PositionModel&) = delete;

  const BodySet& Bodies() const { return *bodies_; }

  // Body `index`'s place on the frame's date (index inside the set).
  virtual Place PlaceOf(std::size_t index, const PlacementFrame& frame) const = 0;
  // The places of the listed bodies, in their order; indices outside the
  // set are skipped (so `places` may be shorter than `indices`).
  void PlacesOf(std::span<const int> indices, const PlacementFrame& frame,
                std::vector<Place>& places) const;

  // The orbit of body `index` drawn for Julian Day jd, as the pixels of a
  // polyline at `scale` pixels per AU about the Sun's pixel `sun` (closed,
  // the last vertex repeating the first, for an ellipse); `vertices` is
  // refilled. A fixed orbit is the same on every date; a perturbed body's
  // is its osculating orbit on that date, through its place.
  virtual void OrbitPolyline(std::size_t index, double jd, double scale, Point sun,
                             std::vector<Point>& vertices) const = 0;

  // How far body `index`'s orbit drawn for Julian Day `toJd` lies from the
  // one drawn for `fromJd`, in AU at most: 0 for an orbit fixed in time. A
  // picture redraws its lines only when one moves by a pixel.
  virtual double OrbitShiftAu(std::size_t /*index*/, double /*fromJd*/, double /*toJd*/) const { return 0; }
  // Whether body `index`'s orbit line changes with the date (OrbitShiftAu
  // may be above 0): a picture keeps the other lines drawn once.
  virtual bool OrbitMoves(std::size_t /*index*/) const { return false; }

  // The Sun's offset, in whole pixels, that puts body `index`'s marker on
  // the `centre` pixel on Julian Day jd at `scale` pixels per AU.
  virtual SunOffset CentringOffset(std::size_t index, double jd, double scale,
                                   Point centre) const = 0;

  // Whether the model's place of body `index` is only a sketch, which may lie
  // far from the body's real place (the built-in theory's comets and
  // asteroids, moved uniformly on fixed orbits).
  virtual bool Sketched(std::size_t /*index*/) const { return false; }

  // What the positions table says the places are ("" for the built-in
  // theory: its table has no model line and no accuracy columns).
  virtual std::string_view Description() const = 0;

  // `done` is called once the exact places of the provisional ones handed
  // out so far are known: possibly on another thread, so a window turns it
  // into a queued call. At once for a model that hands out none.
  virtual void WhenExactPlaces(std::function<void()> done) const { done(); }

 private:
  std::shared_ptr<const BodySet> bodies_;
};

// Which model: the built-in theory (the default) or the true positions.
enum class ModelChoice { BuiltIn, True };

// Whether a place waits until it is exact (the commands: the same answer
// every time), or a place that takes long to compute is answered at once
// with a provisional stand-in while a background thread computes it (the
// window, which must not stall). A model whose places are all quick ignores it.
enum class Waiting { ForTruePositions, Never };

// Models are thread-safe: their caches may be filled from any thread.
std::shared_ptr<const PositionModel> MakePositionModel(ModelChoice choice,
                                                       std::shared_ptr<const BodySet> bodies,
                                                       Waiting waiting = Waiting::ForTruePositions);
