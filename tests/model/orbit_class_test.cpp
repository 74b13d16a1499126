#include "model/orbit_class.h"

#include <gtest/gtest.h>

namespace {

OrbitRow Row(double a, double e, int mpcType = -1, OrbitRowKind kind = OrbitRowKind::Asteroid) {
  OrbitRow row;
  row.kind = kind;
  row.eccentricity = e;
  row.perihelionDistanceAu = e < 1 ? a * (1 - e) : a;
  row.mpcOrbitType = mpcType;
  return row;
}

TEST(ClassifyOrbit, ElementsDecideWithoutTypeBits) {
  struct Case {
    double a, e;
    OrbitClass expected;
  } cases[] = {
      {0.74, 0.32, OrbitClass::Atira},        // Q = 0.977
      {0.92, 0.19, OrbitClass::Aten},         // Q = 1.09
      {1.47, 0.83, OrbitClass::Apollo},       // q = 0.25
      {1.46, 0.22, OrbitClass::Amor},         // q = 1.14
      {2.20, 0.30, OrbitClass::MarsCrosser},  // q = 1.54
      {2.36, 0.09, OrbitClass::InnerMainBelt},
      {2.77, 0.08, OrbitClass::MiddleMainBelt},
      {3.14, 0.11, OrbitClass::OuterMainBelt},
      {3.97, 0.15, OrbitClass::Hilda},
      {3.97, 0.45, OrbitClass::OuterMainBelt},  // too eccentric for the resonance
      {5.20, 0.07, OrbitClass::JupiterTrojan},
      {13.7, 0.38, OrbitClass::Centaur},
      {43.1, 0.05, OrbitClass::TransNeptunian},
      {1.20, 1.00, OrbitClass::Comet},  // parabolic
      {0.80, 1.60, OrbitClass::Comet},  // hyperbolic
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClassifyOrbit(Row(c.a, c.e)), c.expected) << "a " << c.a << " e " << c.e;
  }
}

TEST(ClassifyOrbit, TypeBitsWinOverElements) {
  EXPECT_EQ(ClassifyOrbit(Row(2.36, 0.09, 3)), OrbitClass::Apollo);
  EXPECT_EQ(ClassifyOrbit(Row(2.36, 0.09, 8)), OrbitClass::Hilda);
  EXPECT_EQ(ClassifyOrbit(Row(20.0, 0.3, 10)), OrbitClass::Centaur);
  EXPECT_EQ(ClassifyOrbit(Row(45.0, 0.1, 10)), OrbitClass::TransNeptunian);
  // Hungarias (6), Phocaeas (7) and unclassified rows (0) fall to the elements.
  EXPECT_EQ(ClassifyOrbit(Row(1.94, 0.08, 6)), OrbitClass::InnerMainBelt);
  EXPECT_EQ(ClassifyOrbit(Row(2.77, 0.08, 0)), OrbitClass::MiddleMainBelt);
  EXPECT_EQ(ClassifyOrbit(Row(2.77, 0.08, 2, OrbitRowKind::Comet)), OrbitClass::Comet);
}

TEST(OrbitClassLegends, OneOpaqueColourAndBothNamesPerClassInOrder) {
  const auto& legends = OrbitClassLegends();
  for (std::size_t i = 0; i < legends.size(); ++i) {
    EXPECT_EQ(static_cast<std::size_t>(legends[i].orbitClass), i);
    EXPECT_EQ(legends[i].argb >> 24, 0xFFu);
    EXPECT_FALSE(legends[i].russian.empty());
    EXPECT_FALSE(legends[i].english.empty());
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(legends[i].argb, legends[j].argb);
  }
}

}  // namespace
