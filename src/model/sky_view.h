#pragma once

#include <cstddef>
#include <functional>

#include "model/position_model.h"

// Where a body is seen from the Earth, from the places a position model
// gives: vectors in the mean ecliptic and equinox of J2000, AU.

struct SkyVector {
  double x = 0;
  double y = 0;
  double z = 0;
};

// The speed of light in AU per day, for the light's travel time.
inline constexpr double kLightAuPerDay = 173.144632674;

// Body `index`'s heliocentric place at Julian Day jd (TT): the model's place
// with its height over the ecliptic restored. ORs its approximate flag
// into `*approximate` when given.
SkyVector HelioVector(const PositionModel& model, std::size_t index, double jd,
                      bool* approximate = nullptr);

// From the Earth at `earth` (its place at jd) to the body as seen at jd:
// the body where it was when the light now arriving left it (astrometric).
SkyVector AstrometricVector(const PositionModel& model, std::size_t body, const SkyVector& earth,
                            double jd, bool* approximate = nullptr);

// The body seen from the Earth's centre (body `earth` of the model).
struct EarthView {
  double raDeg = 0;          // astrometric, J2000 equator, [0, 360)
  double decDeg = 0;
  double deltaAu = 0;        // from the Earth, at jd
  double elongationDeg = 0;  // the angle Sun-Earth-body
  double phaseDeg = 0;       // the angle Sun-body-Earth
  double rAu = 0;            // from the Sun
  bool approximate = false;  // either place is
};
EarthView ViewFromEarth(const PositionModel& model, std::size_t body, std::size_t earth, double jd);

// The same for a body placed by `place` (its heliocentric place at a
// Julian Day, flagging approximate ones), from the Earth at `earth`.
using PlaceAt = std::function<SkyVector(double jd, bool* approximate)>;
EarthView ViewOf(const PlaceAt& place, const SkyVector& earth, double jd);

double Length(const SkyVector& v);
double Dot(const SkyVector& a, const SkyVector& b);
SkyVector Minus(const SkyVector& a, const SkyVector& b);
// The angle between two directions, degrees [0, 180].
double AngleBetweenDeg(const SkyVector& a, const SkyVector& b);
