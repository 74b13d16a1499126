#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "astro/constants.h"
#include "base/result.h"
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
  const std::uint8_t* magnitude;  // MagnitudeCode (body_traits.h)
  const std::uint8_t* firstYear;  // FirstYearCode
  const std::uint8_t* flags;      // kNearEarthBit, kHazardousBit
};

// A population of minor bodies (up to many millions) in columns: one array
// per quantity, the names in one character buffer. Elliptic orbits are kept
// in the form the vectorised motion needs (mean anomaly at one epoch and
// mean motion in double, the orientation pre-multiplied into two float
// vectors); the few unbound ones (e >= 1), and the ellipses so close to a
// parabola that float loses them (e >= kScalarEccentricity), are kept aside
// in double for a scalar path. No heap object per body.
class Population {
 public:
  // Columns are padded to a multiple of this many bodies (the widest SIMD
  // vector); the padding bodies have NaN orientation and are never drawn.
  static constexpr std::size_t kPadding = 16;
  // The epoch the stored mean anomalies refer to (J2000.0, TT).
  static constexpr double kEpochJd = kJ2000Jd;

  // From this eccentricity on, an ellipse is solved in double: in float,
  // cos E - e near perihelion and the long axis lose a long orbit by pixels.
  static constexpr double kScalarEccentricity = 0.98;

  Population() = default;

  // A body the vectorised path leaves out, solved in double: unbound
  // (e >= 1) or nearly parabolic (e >= kScalarEccentricity). Kept in the
  // order of the bodies.
  struct Unbound {
    std::size_t index = 0;
    double q = 0, e = 0;
    // The mean anomaly at referenceJd: elliptic, hyperbolic, or Barker's
    // k (t - T) / sqrt(2 q^3) for e = 1; it grows by meanMotionRadDay a day.
    double referenceJd = 0, meanAnomalyRad = 0, meanMotionRadDay = 0;
    EclipticAu p, qv;  // unit vectors toward perihelion and along the motion there
  };

  // One body's column values worked out from its row, apart from the
  // population, so that many rows can be prepared on several threads and
  // appended in order afterwards.
  struct Prepared {
    double meanAnomalyRad = 0, meanMotionRadDay = 0;
    float px = 0, py = 0, pz = 0, qx = 0, qy = 0, qz = 0, eccentricity = 0;
    OrbitClass orbitClass = OrbitClass::InnerMainBelt;
    std::uint8_t magnitude = 255, firstYear = 0, flags = 0;  // as the columns keep them
    double epochJd = 0;             // when the row's elements osculate (its reference date where it gives none)
    bool unbound = false;           // the scalar path: `unboundOrbit` of Prepare holds the orbit
    std::uint8_t nameLength = 0;    // bytes of the name kept (at most 255)
    std::uint8_t designationLength = 0;
    std::uint16_t designationInName = kNotInName;  // where the name holds the designation
    static constexpr std::uint16_t kNotInName = 0xFFFF;
  };
  // A prepared body and, for the scalar path (body.unbound), its orbit.
  struct PreparedOrbit {
    Prepared body;
    Unbound unbound;
  };
  // Fails when the elements cannot describe an orbit (q <= 0, e < 0, any
  // value not finite).
  static Result<PreparedOrbit> Prepare(const OrbitRow& row);

  void Reserve(std::size_t bodies, std::size_t nameBytes);
  // Adds one body; fails (nothing added) when its elements cannot describe
  // an orbit (see Prepare) or the name buffer would pass 4 GiB.
  Status Append(const OrbitRow& row);
  // Adds a prepared body with the name and designation it was prepared
  // from; `unboundOrbit` is read when prepared.unbound. Fails (nothing
  // added) only when the name buffer would pass 4 GiB.
  Status AppendPrepared(const Prepared& prepared, std::string_view name, std::string_view designation,
                        const Unbound& unboundOrbit);
  // Adds bodies[k] for every k of `chosen`, in that order, one column at a
  // time (a run of stores for each, not one store in every column per
  // body). None may be unbound. Body k's name starts at text[textStarts[k]],
  // its designation right after. Fails (nothing added) when the name
  // buffer would pass 4 GiB.
  Status AppendPreparedBound(std::span<const Prepared> bodies, std::span<const std::uint32_t> chosen,
                           std::string_view text, std::span<const std::uint32_t> textStarts);
  void Clear();
  // Gives back the spare capacity growth left, once all rows are in.
  void ShrinkToFit();

  std::size_t Size() const { return size_; }
  std::size_t PaddedSize() const { return (size_ + kPadding - 1) / kPadding * kPadding; }
  PopulationColumns Columns() const;

  std::string_view Name(std::size_t i) const;         // readable name, at most 255 bytes
  std::string_view Designation(std::size_t i) const;  // at most 255 bytes
  OrbitClass Class(std::size_t i) const { return static_cast<OrbitClass>(orbitClass_[i]); }
  std::size_t CountOf(OrbitClass c) const { return classCounts_[static_cast<std::size_t>(c)]; }
  // H, the first observation's year and the flags, as body_traits.h codes them.
  std::uint8_t MagnitudeCodeOf(std::size_t i) const { return magnitude_[i]; }
  std::uint8_t FirstYearCodeOf(std::size_t i) const { return firstYear_[i]; }
  std::uint8_t FlagsOf(std::size_t i) const { return flags_[i]; }

  // Facts of body i, from the stored columns (float precision for elliptic
  // orbits): a (negative for hyperbolae, infinite for parabolae), e and i.
  double SemiMajorAxisAu(std::size_t i) const;
  double Eccentricity(std::size_t i) const;
  double InclinationDeg(std::size_t i) const;
  // Where body i is at a date (Julian Day, TT), solved in double. A body of
  // the scalar path is found by bisection, not by a scan. Fails for an
  // index past the bodies.
  Result<EclipticAu> PositionAu(std::size_t i, double jd) const;

  // The bodies of the scalar path, by index.
  const std::vector<Unbound>& UnboundBodies() const { return unbound_; }
  // Where one of them is at a date: a loop over UnboundBodies() costs one
  // solution per body.
  static EclipticAu UnboundPositionAu(const Unbound& orbit, double jd);

  // The first and last epoch (Julian Day, TT) of the bodies' elements: the
  // bodies move on two-body orbits from these dates. NaN for no bodies.
  double FirstEpochJd() const { return firstEpochJd_; }
  double LastEpochJd() const { return lastEpochJd_; }

  // Heap bytes held for the bodies (column capacities and the name buffer).
  std::size_t BytesUsed() const;

 private:
  void GrowColumns(std::size_t atLeast);
  const Unbound* ScalarOrbit(std::size_t i) const;  // null for a body of the columns

  // The columns may run past PaddedSize() (they grow in steps of many
  // bodies); everything past Size() is padding.
  std::size_t size_ = 0;
  std::vector<double> meanAnomaly_, meanMotion_;
  std::vector<float> px_, py_, pz_, qx_, qy_, qz_, eccentricity_;
  std::vector<std::uint8_t> orbitClass_, magnitude_, firstYear_, flags_;
  // Names: body i's text is its name (nameLength_[i] bytes), then its
  // designation unless that is part of the name, which designationStart_/
  // designationLength_ locate relative to the text's start. Only every
  // kPadding-th body's start is kept (textStart_[i / kPadding]), the others
  // found from the lengths before them: 4 bytes a body less.
  std::size_t TextStart(std::size_t i) const;
  std::vector<std::uint32_t> textStart_;
  std::vector<std::uint8_t> nameLength_, designationStart_, designationLength_;
  std::string text_;
  std::vector<Unbound> unbound_;
  std::size_t classCounts_[kOrbitClassCount] = {};
  double firstEpochJd_ = std::numeric_limits<double>::quiet_NaN();
  double lastEpochJd_ = std::numeric_limits<double>::quiet_NaN();
  void CountEpoch(double epochJd);
};
