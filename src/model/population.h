#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "astro/constants.h"
#include "catalogue/orbit_row.h"
#include "model/orbit_class.h"

// Heliocentric ecliptic (J2000) coordinates in AU.
struct EclipticAu {
  double x = 0, y = 0, z = 0;
};

// The column layout the batch kernels read (see population_kernels.h).
struct PopulationColumns {
  const double* meanAnomalyRad;     // at kPopulationEpochJd, in [-pi, pi]
  const double* meanMotionRadDay;
  const float* px;  // a P: the perihelion direction scaled by a, AU
  const float* py;
  const float* pz;
  const float* qx;  // b Q: the direction of motion at perihelion scaled by b, AU
  const float* qy;
  const float* qz;
  const float* eccentricity;
  const std::uint8_t* orbitClass;
};

// A population of minor bodies (up to many millions) in columns: one array
// per quantity, the names in one character buffer. Elliptic orbits are kept
// in the form the vectorised motion needs (mean anomaly at one epoch and
// mean motion in double, the orientation pre-multiplied into two float
// vectors); the few unbound ones (e >= 1) are also kept aside in double for
// a scalar path. No heap object per body.
class Population {
 public:
  // Columns are padded to a multiple of this many bodies (the widest SIMD
  // vector); the padding bodies have NaN orientation and are never drawn.
  static constexpr std::size_t kPadding = 16;
  // The epoch the stored mean anomalies refer to (J2000.0, TT).
  static constexpr double kEpochJd = kJ2000Jd;

  Population() = default;

  void Reserve(std::size_t bodies, std::size_t nameBytes);
  // Adds one body; false (and nothing added) when its elements cannot
  // describe an orbit (q <= 0, e < 0, any value not finite).
  bool Append(const OrbitRow& row);
  void Clear();
  // Gives back the spare capacity growth left, once all rows are in.
  void ShrinkToFit();

  std::size_t Size() const { return size_; }
  std::size_t PaddedSize() const { return meanAnomaly_.size(); }
  PopulationColumns Columns() const;

  std::string_view Name(std::size_t i) const;         // readable name, at most 255 bytes
  std::string_view Designation(std::size_t i) const;  // at most 255 bytes
  OrbitClass Class(std::size_t i) const { return static_cast<OrbitClass>(orbitClass_[i]); }
  std::size_t CountOf(OrbitClass c) const { return classCounts_[static_cast<std::size_t>(c)]; }

  // Facts of body i, from the stored columns (float precision for elliptic
  // orbits): a (negative for hyperbolae, infinite for parabolae), e and i.
  double SemiMajorAxisAu(std::size_t i) const;
  double Eccentricity(std::size_t i) const;
  double InclinationDeg(std::size_t i) const;
  // Where body i is at a date (Julian Day, TT), solved in double.
  EclipticAu PositionAu(std::size_t i, double jd) const;

  // The unbound bodies (e >= 1), which the vectorised path leaves out.
  struct Unbound {
    std::size_t index = 0;
    double q = 0, e = 0;
    double perihelionJd = 0;  // for e = 1; for e > 1 the mean anomaly below
    double referenceJd = 0, meanAnomalyRad = 0, meanMotionRadDay = 0;
    EclipticAu p, qv;  // unit vectors toward perihelion and along the motion there
  };
  const std::vector<Unbound>& UnboundBodies() const { return unbound_; }

  // Heap bytes held for the bodies (column capacities and the name buffer).
  std::size_t BytesUsed() const;

 private:
  void GrowColumns();

  std::size_t size_ = 0;
  std::vector<double> meanAnomaly_, meanMotion_;
  std::vector<float> px_, py_, pz_, qx_, qy_, qz_, eccentricity_;
  std::vector<std::uint8_t> orbitClass_;
  // Names: body i's text starts at textStart_[i]: its name (nameLength_[i]
  // bytes), then its designation unless that is part of the name, which
  // designationStart_/designationLength_ locate relative to textStart_.
  std::vector<std::uint32_t> textStart_;
  std::vector<std::uint8_t> nameLength_, designationStart_, designationLength_;
  std::string text_;
  std::vector<Unbound> unbound_;
  std::size_t classCounts_[kOrbitClassCount] = {};
};
