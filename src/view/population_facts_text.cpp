#include "view/population_facts_text.h"

#include <cmath>

#include "drawing/overlay_words.h"
#include "view/facts_text.h"

namespace {

QString Number(double value, int decimals) {
  return std::isfinite(value) ? QString::number(value, 'f', decimals) : QStringLiteral("—");
}

}  // namespace

QString PopulationFactsText::ClassName(OrbitClass orbitClass) {
  switch (orbitClass) {
    case OrbitClass::Atira: return tr("Атира");
    case OrbitClass::Aten: return tr("Атон");
    case OrbitClass::Apollo: return tr("Аполлон");
    case OrbitClass::Amor: return tr("Амур");
    case OrbitClass::MarsCrosser:
      return tr("Пересекающий орбиту Марса");
    case OrbitClass::InnerMainBelt: return tr("Внутренний главный пояс");
    case OrbitClass::MiddleMainBelt: return tr("Средний главный пояс");
    case OrbitClass::OuterMainBelt: return tr("Внешний главный пояс");
    case OrbitClass::Hilda:
      return tr("Астероид группы Хильды");
    case OrbitClass::JupiterTrojan:
      return tr("Троянец Юпитера");
    case OrbitClass::Centaur:
      return tr("Кентавр");
    case OrbitClass::TransNeptunian:
      return tr("Транснептуновый объект");
    case OrbitClass::Comet:
      return tr("Комета");
  }
  return {};
}

QStringList PopulationFactsText::Lines(const PopulationLayer::Facts& facts) {
  const std::string_view name = facts.name.empty() ? facts.designation : facts.name;
  QStringList lines = {QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())),
                       ClassName(facts.orbitClass),
                       tr("a = %1 а. е., e = %2, i = %3°")
                           .arg(Number(facts.semiMajorAxisAu, 3), Number(facts.eccentricity, 4),
                                Number(facts.inclinationDeg, 2))};
  // A population is not integrated with the planets: its places are only as
  // good as the distance from its epochs allows.
  const std::string epochs = EpochSpanText(facts.firstEpochJd, facts.lastEpochJd);
  if (!epochs.empty()) lines << tr("двухтельное движение от эпохи %1").arg(QString::fromStdString(epochs));
  lines << tr("Дата: %1").arg(FactsText::Date(facts.jd))
        << tr("От Солнца: %1 а. е.").arg(Number(facts.sunDistanceAu, 3))
        << tr("От Земли: %1 а. е.").arg(Number(facts.earthDistanceAu, 3));
  return lines;
}
