#include "model/magnitude.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "astro/constants.h"

namespace {

// The J2000 ecliptic direction of a pole given by its J2000 right
// ascension and declination (IAU WGCCRE 2015).
SkyVector PoleOf(double raDeg, double decDeg) {
  const double eps = 84381.448 / 3600.0 * kDegToRad;
  const double x = std::cos(decDeg * kDegToRad) * std::cos(raDeg * kDegToRad);
  const double y = std::cos(decDeg * kDegToRad) * std::sin(raDeg * kDegToRad);
  const double z = std::sin(decDeg * kDegToRad);
  return {x, std::cos(eps) * y + std::sin(eps) * z, -std::sin(eps) * y + std::cos(eps) * z};
}

// The latitude (degrees) on a planet with this pole of the point below a
// viewer in direction `toward` from the planet.
double LatitudeBelow(const SkyVector& pole, const SkyVector& toward) {
  return std::asin(std::clamp(Dot(pole, toward) / Length(toward), -1.0, 1.0)) * kRadToDeg;
}

double Poly(double a, std::initializer_list<double> c) {
  double sum = 0, power = a;
  for (const double k : c) {
    sum += k * power;
    power *= a;
  }
  return sum;
}

}  // namespace

std::optional<double> PlanetMagnitude(Planet planet, const SkyVector& place,
                                      const SkyVector& earth, double jd) {
  const SkyVector toEarth = Minus(earth, place);
  const double r = Length(place);
  const double delta = Length(toEarth);
  const double a = AngleBetweenDeg({-place.x, -place.y, -place.z}, toEarth);  // phase angle
  const double distance = 5 * std::log10(r * delta);
  switch (planet) {
    case Planet::Mercury:
      return -0.613 + distance +
             Poly(a, {6.3280e-02, -1.6336e-03, 3.3644e-05, -3.4265e-07, 1.6893e-09, -3.0334e-12});
    case Planet::Venus:
      if (a < 163.7) {
        return -4.384 + distance + Poly(a, {-1.044e-03, 3.687e-04, -2.814e-06, 8.938e-09});
      }
      return 236.05828 + distance + Poly(a, {-2.81914, 8.39034e-03});
    case Planet::Earth:
      return std::nullopt;
    case Planet::Mars:
      if (a <= 50) return -1.601 + distance + Poly(a, {2.267e-02, -1.302e-04});
      return -0.367 + distance + Poly(a, {-0.02573, 3.445e-04});
    case Planet::Jupiter: {
      if (a <= 12) return -9.395 + distance + Poly(a, {-3.7e-04, 6.16e-04});
      const double f = a / 180;
      return -9.428 + distance -
             2.5 * std::log10(1 + Poly(f, {-1.507, -0.363, -0.062, 2.809, -1.876}));
    }
    case Planet::Saturn: {
      const double tilt = std::fabs(LatitudeBelow(PoleOf(40.589, 83.537), toEarth));
      if (a <= 6.5 && tilt <= 27) {
        const double s = std::sin(tilt * kDegToRad);
        return -8.914 + distance - 1.825 * s + 0.026 * a - 0.378 * s * std::exp(-2.25 * a);
      }
      if (a <= 6) return -8.95 + distance + Poly(a, {-3.7e-04, 6.16e-04});
      return -8.94 + distance + Poly(a, {2.446e-04, 2.672e-04, -1.505e-06, 4.767e-09});
    }
    case Planet::Uranus: {
      const SkyVector pole = PoleOf(257.311, -15.175);
      const double latitude = 0.5 * (std::fabs(LatitudeBelow(pole, toEarth)) +
                                     std::fabs(LatitudeBelow(pole, {-place.x, -place.y, -place.z})));
      return -7.110 + distance - 8.4e-04 * latitude + Poly(a, {6.587e-03, 1.045e-04});
    }
    case Planet::Neptune: {
      // Neptune brightened from 1980 to 2000 and has stayed so since.
      const double year = 2000.0 + (jd - kJ2000Jd) / kDaysPerJulianYear;
      const double base = year > 2000 ? -7.00 : year > 1980 ? -6.89 - 0.0055 * (year - 1980) : -6.89;
      return base + distance + Poly(a, {7.944e-03, 9.617e-05});
    }
  }
  return std::nullopt;
}

double AsteroidMagnitude(double h, double g, double rAu, double deltaAu, double phaseDeg) {
  const double t = std::tan(0.5 * phaseDeg * kDegToRad);
  const double phi1 = std::exp(-3.33 * std::pow(t, 0.63));
  const double phi2 = std::exp(-1.87 * std::pow(t, 1.22));
  return h + 5 * std::log10(rAu * deltaAu) - 2.5 * std::log10((1 - g) * phi1 + g * phi2);
}

double CometMagnitude(double m1, double k1, double rAu, double deltaAu) {
  return m1 + 5 * std::log10(deltaAu) + k1 * std::log10(rAu);
}

std::optional<double> MagnitudeOfLaw(const MagnitudeLaw& law, const EarthView& view) {
  double magnitude = NAN;
  switch (law.kind) {
    case MagnitudeLaw::Kind::Asteroid:
      magnitude = AsteroidMagnitude(law.absolute, law.slope, view.rAu, view.deltaAu, view.phaseDeg);
      break;
    case MagnitudeLaw::Kind::Comet:
      magnitude = CometMagnitude(law.absolute, law.slope, view.rAu, view.deltaAu);
      break;
    case MagnitudeLaw::Kind::None:
      break;
  }
  // Seen exactly against the Sun (a phase of 180 degrees) or from no
  // distance the laws give no number.
  if (!std::isfinite(magnitude)) return std::nullopt;
  return magnitude;
}

std::optional<double> MagnitudeSeen(const PositionModel& model, std::size_t body,
                                    std::size_t earth, double jd, const EarthView& view) {
  const BodySet& bodies = model.Bodies();
  if (body == earth || !bodies.Contains(static_cast<int>(body))) return std::nullopt;
  if (bodies.TheoryOf(body) == Theory::Planet) {
    return PlanetMagnitude(bodies.PlanetOf(body), HelioVector(model, body, jd),
                           HelioVector(model, earth, jd), jd);
  }
  const MagnitudeLaw& law = bodies.MagnitudeLawOf(body);
  return MagnitudeOfLaw(law, view);
}
