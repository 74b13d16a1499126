#pragma once

#include <QCoreApplication>
#include <QStringList>

#include "model/orbit_class.h"
#include "model/population_layer.h"

// The facts about a body of a loaded population as the window words them,
// and its class's name for the legend.
class PopulationFactsText {
  Q_DECLARE_TR_FUNCTIONS(PopulationFactsText)

 public:
  static QString ClassName(OrbitClass orbitClass);
  // Name (or designation), class, a, e and i, the date and the distances
  // from the Sun and from the Earth, one fact per line.
  static QStringList Lines(const PopulationLayer::Facts& facts);
};
