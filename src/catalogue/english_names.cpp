#include "catalogue/english_names.h"

namespace {

// Comets by the names of their discoverers as astronomers write them in
// English: "Брорзена" with a 72-year period is 23P/Brorsen-Metcalf,
// "Брорзена2" with 5.46 years is 5D/Brorsen, "Гершель" is
// 35P/Herschel-Rigollet.
constexpr EnglishName kEnglishNames[] = {
    {"Меркурий", "Mercury"},
    {"Венера", "Venus"},
    {"Земля", "Earth"},
    {"Марс", "Mars"},
    {"Юпитер", "Jupiter"},
    {"Сатурн", "Saturn"},
    {"Уран", "Uranus"},
    {"Нептун", "Neptune"},
    {"Кп. Плутон", "Dwarf pl. Pluto"},
    {"Кп. Седна", "Dwarf pl. Sedna"},
    {"Кп. Хаумеа", "Dwarf pl. Haumea"},
    {"Кп. Церера", "Dwarf pl. Ceres"},
    {"Кп. Эрида", "Dwarf pl. Eris"},
    {"Комета Бела", "Comet Biela"},
    {"Комета Брорзена", "Comet Brorsen-Metcalf"},
    {"Комета Брорзена2", "Comet Brorsen"},
    {"Комета Галлея", "Comet Halley"},
    {"Комета Гершель", "Comet Herschel-Rigollet"},
    {"Комета Джакобини-Циннер", "Comet Giacobini-Zinner"},
    {"Комета Когоутека", "Comet Kohoutek"},
    {"Комета Темпеля", "Comet Tempel"},
    {"Комета Чурюмова-Герасименко", "Comet Churyumov-Gerasimenko"},
    {"Комета Швассмана-Вахмана", "Comet Schwassmann-Wachmann"},
    {"Комета Энке", "Comet Encke"},
    {"Астероид Аполлон", "Asteroid Apollo"},
    {"Астероид Атон", "Asteroid Aten"},
    {"Астероид Веста", "Asteroid Vesta"},
    {"Астероид Давида", "Asteroid Davida"},
    {"Астероид Икар", "Asteroid Icarus"},
    {"Астероид Кеплер", "Asteroid Kepler"},
    {"Астероид Керстин", "Asteroid Kerstin"},
    {"Астероид Паллада", "Asteroid Pallas"},
    {"Астероид Хатхор", "Asteroid Hathor"},
    {"Астероид Эрос", "Asteroid Eros"},
    {"Астероид Юнона", "Asteroid Juno"},
    {"Астероид 2001 FR85", "Asteroid 2001 FR85"},
};

}  // namespace

std::span<const EnglishName> EnglishNames() { return kEnglishNames; }
