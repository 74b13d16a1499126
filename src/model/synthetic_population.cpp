#include "model/synthetic_population.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "astro/constants.h"

namespace {

constexpr double kGaussDegPerDay = 0.9856076686;  // mean motion at 1 AU, degrees per day

// Jupiter's mean longitude (degrees) and mean motion (degrees per day) about J2000.
constexpr double kJupiterLongitudeJ2000 = 34.39644;
constexpr double kJupiterDegPerDay = 0.08308682;

// A small fast generator with a fixed output on every platform.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  double Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }  // [0, 1)
  double Uniform(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
  double Gauss(double sigma) {
    const double u = 1.0 - Uniform();  // (0, 1]
    return sigma * std::sqrt(-2.0 * std::log(u)) * std::cos(2 * kPi * Uniform());
  }
  // Rayleigh-distributed, the usual shape of eccentricities and inclinations.
  double Rayleigh(double sigma, double cap) {
    const double u = 1.0 - Uniform();
    return std::min(sigma * std::sqrt(-2.0 * std::log(u)), cap);
  }

 private:
  std::uint64_t state_;
};

double Wrap360(double deg) {
  const double r = std::fmod(deg, 360.0);
  return r < 0 ? r + 360.0 : r;
}

double JupiterLongitude(double jd) {
  return kJupiterLongitudeJ2000 + kJupiterDegPerDay * (jd - kJ2000Jd);
}

double SemiMajorAxisForMotion(double degPerDay) {
  return std::cbrt(std::pow(kGaussDegPerDay / degPerDay, 2.0));
}

// The orbit-type values of MPCORB's flags.
enum MpcType : std::uint16_t {
  kMainBelt = 0, kAtira = 1, kAten = 2, kApollo = 3, kAmor = 4, kMarsCrosser = 5,
  kHungaria = 6, kHilda = 8, kTrojan = 9, kDistant = 10,
};
constexpr std::uint16_t kNeoFlag = 0x0800;
constexpr std::uint16_t kHazardousFlag = 0x8000;

struct Shape {
  double a = 0, e = 0, iDeg = 0;
  double node = -1, peri = -1, mean = -1;  // < 0: chosen at random
  std::uint16_t type = kMainBelt;
};

// The main belt's semi-major axis, with the Kirkwood gaps at the 3:1, 5:2,
// 7:3 and 2:1 resonances with Jupiter left empty.
double MainBeltAxis(Random& rng) {
  struct Gap { double centre, halfWidth; };
  constexpr Gap gaps[] = {{2.502, 0.014}, {2.825, 0.010}, {2.958, 0.007}, {3.279, 0.025}};
  for (;;) {
    const double band = rng.Uniform();
    double a;
    if (band < 0.36) {
      a = rng.Uniform(2.10, 2.50);
    } else if (band < 0.71) {
      a = rng.Uniform(2.50, 2.82);
    } else if (band < 0.97) {
      a = rng.Uniform(2.82, 3.30);
    } else {
      a = rng.Uniform(3.30, 3.70);  // Cybeles
    }
    bool inGap = false;
    for (const Gap& g : gaps) inGap = inGap || std::abs(a - g.centre) < g.halfWidth;
    if (!inGap) return a;
  }
}

Shape MainBelt(Random& rng) {
  Shape s;
  s.a = MainBeltAxis(rng);
  s.e = rng.Rayleigh(0.09, 0.35);
  s.e = std::min(s.e, 1.0 - 1.70 / s.a);  // keep q beyond the Mars-crossers
  s.e = std::max(s.e, 0.0);
  s.iDeg = rng.Rayleigh(7.0, 35.0);
  return s;
}

Shape NearEarth(Random& rng, double kindRoll) {
  Shape s;
  s.iDeg = rng.Rayleigh(12.0, 60.0);
  if (kindRoll < 0.012) {  // Atira: the whole orbit inside the Earth's
    s.a = rng.Uniform(0.60, 0.95);
    // Aphelion inside 0.983 AU; near a = 0.95 that leaves little room.
    const double most = 0.983 / s.a - 1.0;
    s.e = rng.Uniform(std::min(0.05, 0.5 * most), most);
    s.type = kAtira;
  } else if (kindRoll < 0.08) {  // Aten
    s.a = rng.Uniform(0.70, 0.999);
    // Aphelion beyond 0.983 AU; from a = 0.983 on, every e >= 0 has it.
    s.e = rng.Uniform(std::max(0.0, 0.983 / s.a - 1.0 + 0.005), 0.75);
    s.type = kAten;
  } else if (kindRoll < 0.58) {  // Apollo
    s.a = rng.Uniform(1.02, 3.4);
    s.e = rng.Uniform(1.0 - 1.017 / s.a, std::max(0.95, 1.0 - 1.017 / s.a));
    s.type = kApollo;
  } else {  // Amor
    s.a = rng.Uniform(1.35, 3.4);
    s.e = rng.Uniform(1.0 - 1.3 / s.a, 1.0 - 1.017 / s.a);
    s.type = kAmor;
  }
  return s;
}

Shape MarsCrosser(Random& rng) {
  Shape s;
  s.a = rng.Uniform(1.75, 3.2);
  const double q = rng.Uniform(1.31, 1.66);
  s.e = 1.0 - q / s.a;
  s.iDeg = rng.Rayleigh(10.0, 45.0);
  s.type = kMarsCrosser;
  return s;
}

Shape Hungaria(Random& rng) {
  Shape s;
  s.a = rng.Uniform(1.78, 2.0);
  s.e = rng.Uniform(0.0, 0.12);
  s.iDeg = rng.Uniform(16.0, 34.0);
  s.type = kHungaria;
  return s;
}

// In the 3:2 resonance: each conjunction with Jupiter falls near the body's
// perihelion, so that its aphelia line up 60, 180 and 300 degrees from
// Jupiter, the Hildas' triangle.
Shape Hilda(Random& rng) {
  Shape s;
  const double n = 1.5 * kJupiterDegPerDay * (1.0 + rng.Gauss(0.0004));
  s.a = SemiMajorAxisForMotion(n);
  s.e = rng.Uniform(0.08, 0.28);
  s.iDeg = rng.Rayleigh(8.0, 20.0);
  const double synodicDays = 360.0 / (n - kJupiterDegPerDay);
  const double sinceConjunction = rng.Uniform(0.0, synodicDays);
  const double conjunction = JupiterLongitude(kSyntheticEpochJd) - kJupiterDegPerDay * sinceConjunction;
  const double perihelionLongitude = conjunction + rng.Gauss(12.0);
  const double longitude = conjunction + n * sinceConjunction;
  s.node = Wrap360(rng.Uniform(0.0, 360.0));
  s.peri = Wrap360(perihelionLongitude - s.node);
  s.mean = Wrap360(longitude - perihelionLongitude);
  s.type = kHilda;
  return s;
}

// About Jupiter's L4 or L5 point, with Jupiter's period.
Shape Trojan(Random& rng) {
  Shape s;
  s.a = SemiMajorAxisForMotion(kJupiterDegPerDay) * (1.0 + rng.Gauss(0.002));
  s.e = rng.Rayleigh(0.06, 0.2);
  s.iDeg = rng.Rayleigh(12.0, 40.0);
  const double side = rng.Uniform() < 0.6 ? 60.0 : -60.0;  // L4 holds more than L5
  const double longitude = JupiterLongitude(kSyntheticEpochJd) + side + rng.Gauss(9.0);
  const double perihelionLongitude = rng.Uniform(0.0, 360.0);
  s.node = rng.Uniform(0.0, 360.0);
  s.peri = Wrap360(perihelionLongitude - s.node);
  s.mean = Wrap360(longitude - perihelionLongitude);
  s.type = kTrojan;
  return s;
}

Shape Centaur(Random& rng) {
  Shape s;
  s.a = std::exp(rng.Uniform(std::log(6.0), std::log(29.0)));
  s.e = rng.Uniform(0.05, 0.6);
  s.e = std::min(s.e, 1.0 - 5.6 / s.a);
  s.e = std::max(s.e, 0.0);
  s.iDeg = rng.Rayleigh(15.0, 60.0);
  s.type = kDistant;
  return s;
}

Shape TransNeptunian(Random& rng) {
  Shape s;
  const double kind = rng.Uniform();
  if (kind < 0.55) {  // the classical belt
    s.a = rng.Uniform(42.0, 47.5);
    s.e = rng.Uniform(0.0, 0.12);
    s.iDeg = rng.Rayleigh(5.0, 35.0);
  } else if (kind < 0.80) {  // plutinos, in the 2:3 resonance with Neptune
    s.a = 39.45 + rng.Gauss(0.1);
    s.e = rng.Uniform(0.08, 0.30);
    s.iDeg = rng.Rayleigh(10.0, 40.0);
  } else {  // the scattered disc
    s.a = std::exp(rng.Uniform(std::log(50.0), std::log(150.0)));
    s.e = rng.Uniform(0.25, std::max(0.3, 1.0 - 32.0 / s.a));
    s.iDeg = rng.Rayleigh(15.0, 60.0);
  }
  s.type = kDistant;
  return s;
}

Shape ShapeFor(Random& rng) {
  const double u = rng.Uniform();
  if (u < 0.025) return NearEarth(rng, u / 0.025);
  if (u < 0.040) return MarsCrosser(rng);
  if (u < 0.052) return Hungaria(rng);
  if (u < 0.056) return Hilda(rng);
  if (u < 0.066) return Trojan(rng);
  if (u < 0.0668) return Centaur(rng);
  if (u < 0.0698) return TransNeptunian(rng);
  return MainBelt(rng);
}

// Provisional designations: years 1990-2025, half-month letters A-Y
// without I, order letters A-Z without I, cycles 0-619.
constexpr std::uint64_t kYears = 36, kHalfMonths = 24, kOrders = 25, kCycles = 620;
constexpr std::uint64_t kDesignations = kYears * kHalfMonths * kOrders * kCycles;

char LetterWithoutI(std::uint64_t k) {  // k < 25
  const char c = static_cast<char>('A' + k);
  return c >= 'I' ? static_cast<char>(c + 1) : c;
}

}  // namespace

SyntheticPopulation::SyntheticPopulation(std::size_t count, std::uint64_t seed)
    : count_(count), seed_(seed) {}

SyntheticBody SyntheticPopulation::Body(std::size_t index) const {
  Random rng(Random(seed_).Next() ^ Random(~static_cast<std::uint64_t>(index)).Next());
  Shape s = ShapeFor(rng);

  SyntheticBody b;
  OrbitRow& row = b.row;
  row.kind = OrbitRowKind::Asteroid;
  row.eccentricity = s.e;
  row.perihelionDistanceAu = s.a * (1.0 - s.e);
  row.inclinationDeg = s.iDeg;
  row.nodeDeg = s.node >= 0 ? s.node : rng.Uniform(0.0, 360.0);
  row.argPerihelionDeg = s.peri >= 0 ? s.peri : rng.Uniform(0.0, 360.0);
  row.meanAnomalyDeg = s.mean >= 0 ? s.mean : rng.Uniform(0.0, 360.0);
  row.referenceJd = kSyntheticEpochJd;
  row.mpcOrbitType = s.type;
  b.mpcFlags = static_cast<std::uint16_t>(s.type | (s.type >= kAtira && s.type <= kAmor ? kNeoFlag : 0));
  b.absoluteMagnitude = std::min(std::max(rng.Gauss(1.9) + 16.5, 8.0), 22.0);

  // A bijection of the index onto the designations (the multiplier is prime
  // to their count), so that neighbours do not share a year.
  std::uint64_t d = (static_cast<std::uint64_t>(index) * 2654435761ull + seed_) % kDesignations;
  b.cycle = static_cast<int>(d % kCycles);
  d /= kCycles;
  b.order = LetterWithoutI(d % kOrders);
  d /= kOrders;
  b.halfMonth = LetterWithoutI(d % kHalfMonths);
  d /= kHalfMonths;
  b.year = static_cast<int>(1990 + d);

  char provisional[24];
  if (b.cycle == 0) {
    std::snprintf(provisional, sizeof provisional, "%d %c%c", b.year, b.halfMonth, b.order);
  } else {
    std::snprintf(provisional, sizeof provisional, "%d %c%c%d", b.year, b.halfMonth, b.order, b.cycle);
  }
  // The history from a stream of its own, so that the orbits stay as they were.
  Random more(Random(seed_ ^ 0x5EED0F0B5ull).Next() ^ Random(~static_cast<std::uint64_t>(index)).Next());
  const bool numbered = index < count_ * 55 / 100;
  const double h = b.absoluteMagnitude;
  const int month = 1 + static_cast<int>(more.Uniform() * 12), day = 1 + static_cast<int>(more.Uniform() * 28);
  if (!numbered && h > 19.5 && more.Uniform() < 0.6) {
    b.oppositions = 1;
    b.arcDays = 1 + static_cast<int>(more.Uniform() * more.Uniform() * 90);
    b.observations = 3 + static_cast<int>(more.Uniform() * 40);
    b.lastObservation = b.year * 10000 + month * 100 + day;
  } else {
    // Found the later the fainter: H 8 around 1950, H 12 around 1995, H 16 around 2010.
    const double expected = 2025 - 224 * std::exp(-(h - 3) / 4.5) + more.Gauss(5);
    b.firstYear = numbered ? static_cast<int>(std::clamp(expected, 1801.0, 2023.0)) : b.year;
    b.lastYear = std::min(2025, std::max(b.firstYear + 1, 2025 - static_cast<int>(more.Uniform() * more.Uniform() * 10)));
    b.oppositions = std::max(2, static_cast<int>((b.lastYear - b.firstYear) / 1.2 * (0.5 + more.Uniform())));
    b.observations = b.oppositions * (8 + static_cast<int>(more.Uniform() * 30));
    b.lastObservation = b.lastYear * 10000 + month * 100 + day;
  }
  // About a fifth of the near-Earth objects pass close enough to be hazardous.
  if ((b.mpcFlags & kNeoFlag) && h <= 22 && more.Uniform() < 0.2) b.mpcFlags |= kHazardousFlag;
  row.absoluteMagnitude = static_cast<float>(h);
  row.firstObservedYear = b.firstYear;
  row.hazardous = (b.mpcFlags & kHazardousFlag) != 0;
  if (b.oppositions == 1) {
    // What a reader makes of a one-opposition arc: the last observation less the arc.
    static constexpr int kDaysBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const bool leap = (b.year % 4 == 0 && b.year % 100 != 0) || b.year % 400 == 0;
    const int dayOfYear = kDaysBefore[month - 1] + day + (leap && month > 2 ? 1 : 0);
    row.firstObservedYear = b.arcDays >= dayOfYear ? b.year - 1 : b.year;
  }

  if (numbered) {
    b.number = static_cast<std::uint32_t>(index + 1);
    row.designation = std::to_string(b.number);
    row.name = "(" + row.designation + ") " + provisional;
  } else {
    row.designation = provisional;
    row.name = provisional;
  }
  return b;
}
