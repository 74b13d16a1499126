#include "model/built_in_bodies.h"

#include <array>
#include <cassert>

#include "catalogue/small_body_elements.h"
#include "model/built_in_model.h"

namespace {

// One row per object: name, English name, designation, label, kind, theory,
// planet, ticked at start, then the catalogue orbit: longitude of perihelion
// (degrees), semi-major axis (AU), eccentricity, a perihelion passage as a
// decimal year and the period (years); the planets carry no epoch or period.
// The planets and comet Encke are ticked at start.
// clang-format off
constexpr std::array<BuiltInBody, kBuiltInBodies> kRows = {{
    {"Меркурий", "Mercury", "", "Меркурий", BodyKind::Planet, Theory::Planet,
     Planet::Mercury, true, {77, 0.387, 0.2056, 0, 0}},
    {"Венера", "Venus", "", "Венера", BodyKind::Planet, Theory::Planet,
     Planet::Venus, true, {131, 0.7233, 0.0068, 0, 0}},
    {"Земля", "Earth", "", "Земля", BodyKind::Planet, Theory::Planet,
     Planet::Earth, true, {103, 1, 0.016719, 0, 0}},
    {"Марс", "Mars", "", "Марс", BodyKind::Planet, Theory::Planet,
     Planet::Mars, true, {336, 1.52369, 0.0934, 0, 0}},
    {"Юпитер", "Jupiter", "", "Юпитер", BodyKind::Planet, Theory::Planet,
     Planet::Jupiter, true, {14, 5.2032, 0.0482, 0, 0}},
    {"Сатурн", "Saturn", "", "Сатурн", BodyKind::Planet, Theory::Planet,
     Planet::Saturn, true, {93, 9.5210, 0.0550, 0, 0}},
    {"Уран", "Uranus", "", "Уран", BodyKind::Planet, Theory::Planet,
     Planet::Uranus, true, {170, 19.162, 0.0472, 0, 0}},
    {"Нептун", "Neptune", "", "Нептун", BodyKind::Planet, Theory::Planet,
     Planet::Neptune, true, {44, 30.029, 0.010, 0, 0}},
    {"Кп. Плутон", "Dwarf pl. Pluto", "134340 Pluto", "Плутон", BodyKind::DwarfPlanet, Theory::Pluto,
     Planet::Mercury, false, {223, 39.354, 0.246, 1981.4125, 251.370}},
    {"Кп. Седна", "Dwarf pl. Sedna", "90377 Sedna", "Седна", BodyKind::DwarfPlanet, Theory::Elements,
     Planet::Mercury, false, {311.28785, 524.3892, 0.85489, -9932, 12008.5}},
    {"Кп. Хаумеа", "Dwarf pl. Haumea", "136108 Haumea", "Хаумеа", BodyKind::DwarfPlanet, Theory::Elements,
     Planet::Mercury, false, {240.20011, 43.2176, 0.19126, 1849.9348, 284.12}},
    {"Кп. Церера", "Dwarf pl. Ceres", "1 Ceres", "Церера", BodyKind::DwarfPlanet, Theory::Elements,
     Planet::Mercury, false, {72.416, 2.76996, 0.07608, 1999.9954, 5.0856}},
    {"Кп. Эрида", "Dwarf pl. Eris", "136199 Eris", "Эрида", BodyKind::DwarfPlanet, Theory::Elements,
     Planet::Mercury, false, {150.97661, 67.7808, 0.44068, 1698.5, 558.04}},
    {"Комета Бела", "Comet Biela", "3D/Biela", "Бела", BodyKind::Comet, Theory::Elements,
     Planet::Mercury, false, {221.6588, 3.53466, 0.7513, 1832.73, 6.65}},
    {"Комета Брорзена", "Comet Brorsen-Metcalf", "23P/Brorsen-Metcalf", "Брорзена", BodyKind::Comet, Theory::Elements,
     Planet::Mercury, false, {80.8, 17.286, 0.972, 1919.79, 72.0}},
    {"Комета Брорзена2", "Comet Brorsen", "5D/Brorsen", "Брорзена2", BodyKind::Comet, Theory::Elements,
     Planet::Mercury, false, {117.2, 3.105, 0.810, 1879.24, 5.46}},
    {"Комета Галлея", "Comet Halley", "1P/Halley", "Галлея", BodyKind::Comet, Theory::Elements,
     Planet::Mercury, false, {111.3325, 17.8341, 0.96714, 1986.0986, 75.32}},
    {"Комета Гершель", "Comet Herschel-Rigollet", "35P/Herschel-Rigollet", "Гершель", BodyKind::Comet, Theory::Elements,
     Planet::Mercury, false, {24.6, 28.769, 0.974, 1939.60, 155}},
    {"Комета Джакобини-Циннер", "Comet Giacobini-Zinner", "21P/Giacobini-Zinner", "Джакобини-Циннер", BodyKind::Comet, Theory::Elements,
     Planet::Mercury, false, {7.1, 3.495, 0.715, 1979.12, 6.52}},
    {"Комета Когоутека", "Comet Kohoutek", "75D/Kohoutek", "Когоутека", BodyKind::Comet, Theory::Elements,
     Planet::Mercury, false, {83.0, 3.393, 0.537, 1981.29, 6.24}},
    {"Комета Темпеля", "Comet Tempel", "10P/Tempel 2", "Темпеля", BodyKind::Comet, Theory::Elements,
     Planet::Mercury, false, {310.1, 3.035, 0.545, 1983.42, 5.29}},
    {"Комета Чурюмова-Герасименко", "Comet Churyumov-Gerasimenko", "67P/Churyumov-Gerasimenko", "Чурюмова-Герасименко", BodyKind::Comet, Theory::Elements,
     Planet::Mercury, false, {12.78561, 3.4628, 0.640974, 2002.630137, 6.44}},
    {"Комета Швассмана-Вахмана", "Comet Schwassmann-Wachmann", "29P/Schwassmann-Wachmann 1", "Швассмана-Вахмана", BodyKind::Comet, Theory::Elements,
     Planet::Mercury, false, {334.1, 6.087, 0.105, 1974.13, 15.0}},
    {"Комета Энке", "Comet Encke", "2P/Encke", "Энке", BodyKind::Comet, Theory::Elements,
     Planet::Mercury, true, {186.5403, 2.215, 0.8483, 2013.8904, 3.30}},
    {"Астероид Аполлон", "Asteroid Apollo", "1862 Apollo", "Аполлон", BodyKind::Asteroid, Theory::Elements,
     Planet::Mercury, false, {285.7, 1.471, 0.3807, 2002.345205, 1.7841}},
    {"Астероид Атон", "Asteroid Aten", "2062 Aten", "Атон", BodyKind::Asteroid, Theory::Elements,
     Planet::Mercury, false, {147.9, 0.967, 0.1892, 2002.345205, 0.9509}},
    {"Астероид Веста", "Asteroid Vesta", "4 Vesta", "Веста", BodyKind::Asteroid, Theory::Elements,
     Planet::Mercury, false, {149.986, 2.3607, 0.0906, 1990.3589, 3.63}},
    {"Астероид Давида", "Asteroid Davida", "511 Davida", "Давида", BodyKind::Asteroid, Theory::Elements,
     Planet::Mercury, false, {339.207, 3.1728, 0.1783, 1990.3589, 5.689}},
    {"Астероид Икар", "Asteroid Icarus", "1566 Icarus", "Икар", BodyKind::Asteroid, Theory::Elements,
     Planet::Mercury, false, {31.3, 1.078, 0.7672, 2002.345205, 1.1193}},
    {"Астероид Кеплер", "Asteroid Kepler", "1134 Kepler", "Кеплер", BodyKind::Asteroid, Theory::Elements,
     Planet::Mercury, false, {332.2957, 2.68749, 0.46559, 2013.2055, 4.41}},
    {"Астероид Керстин", "Asteroid Kerstin", "842 Kerstin", "Керстин", BodyKind::Asteroid, Theory::Elements,
     Planet::Mercury, false, {351.5539, 3.23412, 0.12200, 2014.73151, 5.82}},
    {"Астероид Паллада", "Asteroid Pallas", "2 Pallas", "Паллада", BodyKind::Asteroid, Theory::Elements,
     Planet::Mercury, false, {309.724, 2.77111, 0.23359, 2000.1656, 4.613}},
    {"Астероид Хатхор", "Asteroid Hathor", "2340 Hathor", "Хатхор", BodyKind::Asteroid, Theory::Elements,
     Planet::Mercury, false, {356.0, 0.832, 0.5252, 2002.345205, 0.7589}},
    {"Астероид Эрос", "Asteroid Eros", "433 Eros", "Эрос", BodyKind::Asteroid, Theory::Elements,
     Planet::Mercury, false, {178.581472, 1.4584, 0.22292239, 1997.9614, 1.76123}},
    {"Астероид Юнона", "Asteroid Juno", "3 Juno", "Юнона", BodyKind::Asteroid, Theory::Elements,
     Planet::Mercury, false, {248.41, 2.6707, 0.2554, 2014.52559, 4.36}},
    {"Астероид 2001 FR85", "Asteroid 2001 FR85", "2001 FR85", "2001 FR85", BodyKind::Asteroid, Theory::Elements,
     Planet::Mercury, false, {232.5, 0.984, 0.0285, 2002.345205, 0.9761}},
}};
// clang-format on

const SmallBodyElements* ElementsRow(std::string_view designation) {
  for (const SmallBodyElements& row : SmallBodyTable()) {
    if (row.designation == designation) return &row;
  }
  return nullptr;
}

}  // namespace

std::span<const BuiltInBody> BuiltInBodies() { return kRows; }

BodySet BuiltInBodySet() {
  BodySet set;
  set.Reserve(kRows.size(), 1024);
  for (const BuiltInBody& body : kRows) {
    BodyRow row;
    row.name = body.name;
    row.english = body.english;
    row.designation = body.designation;
    row.label = body.label;
    row.kind = body.kind;
    row.theory = body.theory;
    row.planet = body.planet;
    row.tickedAtStart = body.tickedAtStart;
    row.catalogueOrbit = body.orbit;
    if (const SmallBodyElements* elements = ElementsRow(body.designation)) {
      row.magnitudeLaw = AsteroidLaw(elements->absoluteMagnitude, elements->slopeG);
    }
    if (body.theory == Theory::Elements) {
      if (const SmallBodyElements* elements = ElementsRow(body.designation)) {
        row.elements = KeplerElementsOf(*elements);
        row.epochJd = elements->epochJd;
        row.elementsApproximate = !elements->fromJpl;
      } else {
        row.elements = ElementsFromCatalogueOrbit(body.orbit);
        row.epochJd = row.elements.anchorJd;
        row.elementsApproximate = true;
      }
    }
    // A few dozen short names stay far below a text column's 4 GiB.
    [[maybe_unused]] const Result<std::size_t> added = set.Add(row);
    assert(added);
  }
  return set;
}
