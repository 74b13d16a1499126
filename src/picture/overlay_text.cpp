#include "picture/overlay_text.h"

#include <QCoreApplication>
#include <iterator>

#include "canvas/qt_text.h"
#include "model/orbit_class.h"

namespace {

std::string Word(const char* text) {
  return ToUtf8(QCoreApplication::translate("Overlay", text));
}

}  // namespace

OverlayWords TranslatedOverlayWords(const QString& title) {
  OverlayWords words;
  words.builtInModel = Word(QT_TRANSLATE_NOOP("Overlay", "встроенная теория"));
  words.trueModel = Word(QT_TRANSLATE_NOOP("Overlay", "точные положения"));
  words.auUnit = Word(QT_TRANSLATE_NOOP("Overlay", "а.е."));
  // The decimal separator of the scale bar and the distances.
  const std::string separator = Word(QT_TRANSLATE_NOOP("Overlay", ","));
  words.decimalSeparator = separator.size() == 1 ? separator[0] : ',';
  words.sun = Word(QT_TRANSLATE_NOOP("Overlay", "Солнце"));
  words.planets = Word(QT_TRANSLATE_NOOP("Overlay", "Планеты"));
  words.dwarfPlanets = Word(QT_TRANSLATE_NOOP("Overlay", "Карликовые планеты"));
  words.comets = Word(QT_TRANSLATE_NOOP("Overlay", "Кометы"));
  words.asteroids = Word(QT_TRANSLATE_NOOP("Overlay", "Астероиды"));
  words.asteroidBelt = Word(QT_TRANSLATE_NOOP("Overlay", "Пояс астероидов"));
  words.kuiperBelt = Word(QT_TRANSLATE_NOOP("Overlay", "Пояс Койпера"));
  words.title = ToUtf8(title);
  // A population's classes in the legend, in OrbitClass order.
  static const char* const kOrbitClasses[] = {
      QT_TRANSLATE_NOOP("Overlay", "Атиры"),
      QT_TRANSLATE_NOOP("Overlay", "Атоны"),
      QT_TRANSLATE_NOOP("Overlay", "Аполлоны"),
      QT_TRANSLATE_NOOP("Overlay", "Амуры"),
      QT_TRANSLATE_NOOP("Overlay", "Пересекающие орбиту Марса"),
      QT_TRANSLATE_NOOP("Overlay", "Внутренний главный пояс"),
      QT_TRANSLATE_NOOP("Overlay", "Средний главный пояс"),
      QT_TRANSLATE_NOOP("Overlay", "Внешний главный пояс"),
      QT_TRANSLATE_NOOP("Overlay", "Группа Хильды"),
      QT_TRANSLATE_NOOP("Overlay", "Троянцы Юпитера"),
      QT_TRANSLATE_NOOP("Overlay", "Кентавры"),
      QT_TRANSLATE_NOOP("Overlay", "Транснептуновые объекты"),
      QT_TRANSLATE_NOOP("Overlay", "Кометы"),
  };
  static_assert(std::size(kOrbitClasses) == kOrbitClassCount);
  for (const char* name : kOrbitClasses) words.orbitClasses.push_back(Word(name));
  // The steps of the other colourings (ColourSteps), by their source text.
  static const char* const kColourSteps[] = {
      QT_TRANSLATE_NOOP("Overlay", "Прочие"),
      QT_TRANSLATE_NOOP("Overlay", "Сближающиеся с Землёй (q < 1,3 а.е.)"),
      QT_TRANSLATE_NOOP("Overlay", "Потенциально опасные"),
      QT_TRANSLATE_NOOP("Overlay", "H < 10"),
      QT_TRANSLATE_NOOP("Overlay", "H 10–13"),
      QT_TRANSLATE_NOOP("Overlay", "H 13–16"),
      QT_TRANSLATE_NOOP("Overlay", "H 16–19"),
      QT_TRANSLATE_NOOP("Overlay", "H ≥ 19"),
      QT_TRANSLATE_NOOP("Overlay", "H неизвестна"),
      QT_TRANSLATE_NOOP("Overlay", "Год неизвестен"),
      QT_TRANSLATE_NOOP("Overlay", "До 1900"),
      QT_TRANSLATE_NOOP("Overlay", "1900–1979"),
      QT_TRANSLATE_NOOP("Overlay", "1980–1999"),
      QT_TRANSLATE_NOOP("Overlay", "2000–2009"),
      QT_TRANSLATE_NOOP("Overlay", "2010–2019"),
      QT_TRANSLATE_NOOP("Overlay", "С 2020"),
  };
  for (const char* step : kColourSteps) words.colourSteps.emplace_back(step, Word(step));
  words.known = Word(QT_TRANSLATE_NOOP("Overlay", "известных"));
  words.twoBodyFrom = Word(QT_TRANSLATE_NOOP("Overlay", "двухтельное движение от эпохи"));
  return words;
}
