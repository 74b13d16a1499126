#include "astro/perturbed_motion.h"

#include <cmath>

#include "astro/orbit_state.h"

namespace {

// The standard law's constants (Marsden et al. 1973): alpha normalises g to
// 1 at 1 AU.
constexpr double kAlpha = 0.1112620426;
constexpr double kR0 = 2.808;
constexpr double kM = 2.15;
constexpr double kN = 5.093;
constexpr double kK = 4.6142;

}  // namespace

double SublimationLaw(double rAu) {
  const double x = rAu / kR0;
  return kAlpha * std::pow(x, -kM) * std::pow(1 + std::pow(x, kN), -kK);
}

void MotionDerivatives(const MotionModel& model, double jd, const double y[6], double dydt[6]) {
  const double x = y[0];
  const double yy = y[1];
  const double z = y[2];
  const double r2 = x * x + yy * yy + z * z;
  const double r = std::sqrt(r2);
  const double sun = -kSunGm / (r2 * r);
  double ax = sun * x;
  double ay = sun * yy;
  double az = sun * z;

  if (model.planets != nullptr) {
    std::array<std::array<double, 3>, 8> planets;
    model.planets->Positions(jd, planets);
    for (std::size_t p = 0; p < planets.size(); ++p) {
      const double gm = kSunGm / kSunOverPlanetMass[p];
      const double px = planets[p][0];
      const double py = planets[p][1];
      const double pz = planets[p][2];
      const double dx = px - x;
      const double dy = py - yy;
      const double dz = pz - z;
      const double d2 = dx * dx + dy * dy + dz * dz;
      const double d3 = d2 * std::sqrt(d2);
      const double p2 = px * px + py * py + pz * pz;
      const double p3 = p2 * std::sqrt(p2);
      ax += gm * (dx / d3 - px / p3);
      ay += gm * (dy / d3 - py / p3);
      az += gm * (dz / d3 - pz / p3);
    }
  }

  const NonGravitational& ng = model.nonGravitational;
  if (ng.Any()) {
    // Radial, transverse (in the orbit plane, ahead) and normal unit vectors.
    const double hx = yy * y[5] - z * y[4];
    const double hy = z * y[3] - x * y[5];
    const double hz = x * y[4] - yy * y[3];
    const double h = std::sqrt(hx * hx + hy * hy + hz * hz);
    const double rx = x / r, ry = yy / r, rz = z / r;
    const double nx = hx / h, ny = hy / h, nz = hz / h;
    const double tx = ny * rz - nz * ry;
    const double ty = nz * rx - nx * rz;
    const double tz = nx * ry - ny * rx;
    const double g = SublimationLaw(r);
    ax += g * (ng.a1 * rx + ng.a2 * tx + ng.a3 * nx);
    ay += g * (ng.a1 * ry + ng.a2 * ty + ng.a3 * ny);
    az += g * (ng.a1 * rz + ng.a2 * tz + ng.a3 * nz);
  }

  dydt[0] = y[3];
  dydt[1] = y[4];
  dydt[2] = y[5];
  dydt[3] = ax;
  dydt[4] = ay;
  dydt[5] = az;
}
