#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "astro/kepler_orbit.h"
#include "model/population.h"
#include "model/population_kernels.h"

namespace {

// The three ways a body is moved on its own elements, held to the same
// places: ConicPosition (bodies drawn one by one), the population's scalar
// path in double, and the vectorised kernel in float (which the population
// gives only the ellipses below Population::kScalarEccentricity).
TEST(ConicSolvers, KernelScalarPathAndConicPositionAgreeForEveryEccentricity) {
  constexpr double kQ = 1.0;
  constexpr double kEpoch = Population::kEpochJd;
  // Relative to the distance from the Sun: the scalar path in double; the
  // same solver when it reads an ellipse's orientation from the float
  // columns; the kernel, float and at most three Halley steps.
  constexpr double kDoubleTolerance = 1e-10;
  constexpr double kColumnTolerance = 1e-6;
  constexpr double kKernelTolerance = 1e-5;
  const std::array<double, 8> eccentricities = {0, 0.5, 0.9, 0.99, 0.999999, 1, 1.000001, 2};
  const std::array<double, 13> meanAnomaliesDeg = {-179.9, -120, -45, -3, -0.01, -1e-6, 0,
                                                   1e-6,   0.01, 3,   45, 120,   179.9};
  for (const double e : eccentricities) {
    Population population;
    for (const double m : meanAnomaliesDeg) {
      OrbitRow row;
      row.name = "test";
      row.perihelionDistanceAu = kQ;
      row.eccentricity = e;
      row.inclinationDeg = 162.2;
      row.nodeDeg = 59.1;
      row.argPerihelionDeg = 112.2;
      row.referenceJd = kEpoch;
      row.meanAnomalyDeg = m;
      ASSERT_TRUE(population.Append(row));
    }
    const bool inKernel = e < Population::kScalarEccentricity;
    std::vector<float> x(population.PaddedSize()), y(x.size()), z(x.size());
    PopulationPositionBlock(population.Columns(), 0, population.PaddedSize(), 0.0, x.data(), y.data(), z.data());
    for (std::size_t k = 0; k < meanAnomaliesDeg.size(); ++k) {
      const HelioPosition exact = ConicPosition({kQ, e, 162.2, 59.1, 112.2, kEpoch, meanAnomaliesDeg[k]}, kEpoch);
      const double r = exact.rAu;
      const EclipticAu scalar = population.PositionAu(k, kEpoch).Value();
      const double scalarOff = std::hypot(scalar.x - exact.xAu, scalar.y - exact.yAu, scalar.z - exact.zAu);
      EXPECT_LE(scalarOff, (inKernel ? kColumnTolerance : kDoubleTolerance) * r)
          << "e " << e << " M " << meanAnomaliesDeg[k];
      if (!inKernel) continue;
      const double kernelOff = std::hypot(x[k] - exact.xAu, y[k] - exact.yAu, z[k] - exact.zAu);
      EXPECT_LE(kernelOff, kKernelTolerance * r) << "kernel, e " << e << " M " << meanAnomaliesDeg[k];
    }
  }
}

}  // namespace
