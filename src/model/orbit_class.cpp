#include "model/orbit_class.h"

#include <cmath>

namespace {

// Boundaries in AU. The near-Earth ones are the Earth's aphelion (0.983)
// and perihelion (1.017) distances and the usual 1.3 AU; Mars-crossers reach
// inside Mars's aphelion (1.666).
constexpr double kEarthAphelion = 0.983, kEarthPerihelion = 1.017, kAmorLimit = 1.3,
                 kMarsAphelion = 1.666;
constexpr double kThreeToOneGap = 2.5, kFiveToTwoGap = 2.82;
constexpr double kHildaInner = 3.7, kHildaOuter = 4.2, kTrojanInner = 4.6, kTrojanOuter = 5.5;
constexpr double kNeptune = 30.07;
constexpr double kResonantMaxEccentricity = 0.3;

OrbitClass FromElements(double q, double e) {
  if (!(e < 1.0)) return OrbitClass::Comet;  // an unbound orbit is drawn as the comets are
  const double a = q / (1.0 - e);
  const double aphelion = a * (1.0 + e);
  if (a < 1.0) return aphelion < kEarthAphelion ? OrbitClass::Atira : OrbitClass::Aten;
  if (q < kEarthPerihelion) return OrbitClass::Apollo;
  if (q < kAmorLimit) return OrbitClass::Amor;
  if (q < kMarsAphelion && a < kTrojanInner) return OrbitClass::MarsCrosser;
  if (a < kThreeToOneGap) return OrbitClass::InnerMainBelt;
  if (a < kFiveToTwoGap) return OrbitClass::MiddleMainBelt;
  if (a >= kHildaInner && a < kHildaOuter && e < kResonantMaxEccentricity) return OrbitClass::Hilda;
  if (a >= kTrojanInner && a < kTrojanOuter && e < kResonantMaxEccentricity) return OrbitClass::JupiterTrojan;
  if (a < kTrojanInner) return OrbitClass::OuterMainBelt;
  if (a < kNeptune) return OrbitClass::Centaur;
  return OrbitClass::TransNeptunian;
}

}  // namespace

OrbitClass ClassifyOrbit(const OrbitRow& row) {
  if (row.kind == OrbitRowKind::Comet) return OrbitClass::Comet;
  const double q = row.perihelionDistanceAu, e = row.eccentricity;
  // MPCORB's orbit types: 1 Atira, 2 Aten, 3 Apollo, 4 Amor, 5 q < 1.665 AU,
  // 6 Hungaria, 7 Phocaea, 8 Hilda, 9 Jupiter Trojan, 10 distant object.
  // Hungarias, Phocaeas and unclassified rows are placed by their elements.
  switch (row.mpcOrbitType) {
    case 1: return OrbitClass::Atira;
    case 2: return OrbitClass::Aten;
    case 3: return OrbitClass::Apollo;
    case 4: return OrbitClass::Amor;
    case 5: return OrbitClass::MarsCrosser;
    case 8: return OrbitClass::Hilda;
    case 9: return OrbitClass::JupiterTrojan;
    case 10:
      if (e < 1.0 && q / (1.0 - e) >= kNeptune) return OrbitClass::TransNeptunian;
      return e < 1.0 ? OrbitClass::Centaur : OrbitClass::Comet;
    default: return FromElements(q, e);
  }
}

const std::array<OrbitClassLegend, kOrbitClassCount>& OrbitClassLegends() {
  static constexpr std::array<OrbitClassLegend, kOrbitClassCount> kLegends = {{
      {OrbitClass::Atira, 0xFFFF3030, "Атира", "Atira"},
      {OrbitClass::Aten, 0xFFFF6040, "Атон", "Aten"},
      {OrbitClass::Apollo, 0xFFFF8C40, "Аполлон", "Apollo"},
      {OrbitClass::Amor, 0xFFFFC040, "Амур", "Amor"},
      {OrbitClass::MarsCrosser, 0xFFE0A0FF, "Пересекающие орбиту Марса", "Mars-crosser"},
      {OrbitClass::InnerMainBelt, 0xFF4FA8FF, "Внутренний главный пояс", "Inner main belt"},
      {OrbitClass::MiddleMainBelt, 0xFF40D0C0, "Средний главный пояс", "Middle main belt"},
      {OrbitClass::OuterMainBelt, 0xFF60E060, "Внешний главный пояс", "Outer main belt"},
      {OrbitClass::Hilda, 0xFFFFE060, "Группа Хильды", "Hilda"},
      {OrbitClass::JupiterTrojan, 0xFFFF60C0, "Троянцы Юпитера", "Jupiter Trojan"},
      {OrbitClass::Centaur, 0xFFC08040, "Кентавры", "Centaur"},
      {OrbitClass::TransNeptunian, 0xFFA0A0FF, "Транснептуновые объекты", "Trans-Neptunian object"},
      {OrbitClass::Comet, 0xFFFFFFFF, "Кометы", "Comet"},
  }};
  return kLegends;
}
