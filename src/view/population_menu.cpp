#include "view/population_menu.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QInputDialog>
#include <QMenu>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "canvas/qt_text.h"
#include "model/population_style.h"
#include "view/main_window.h"

namespace {

QString Text(const char* source) { return QCoreApplication::translate("PopulationMenu", source); }

}  // namespace

QMenu* MakePopulationMenu(MainWindow& window, QWidget* parent) {
  MainWindow* const w = &window;
  auto* menu = new QMenu(Text(QT_TRANSLATE_NOOP("PopulationMenu", "Популяция")), parent);
  menu->setObjectName(QStringLiteral("populationMenu"));

  QMenu* colourMenu = menu->addMenu(Text(QT_TRANSLATE_NOOP("PopulationMenu", "Цвет по")));
  auto* colours = new QActionGroup(colourMenu);
  const struct {
    ColourBy by;
    const char* text;
  } kColourings[] = {
      {ColourBy::Class, QT_TRANSLATE_NOOP("PopulationMenu", "классу орбиты")},
      {ColourBy::NearEarth, QT_TRANSLATE_NOOP("PopulationMenu", "опасности (АСЗ и ПОА)")},
      {ColourBy::Size, QT_TRANSLATE_NOOP("PopulationMenu", "размеру (H)")},
      {ColourBy::Discovery, QT_TRANSLATE_NOOP("PopulationMenu", "году открытия")},
  };
  for (const auto& c : kColourings) {
    QAction* action = colourMenu->addAction(Text(c.text));
    action->setCheckable(true);
    action->setData(static_cast<int>(c.by));
    action->setObjectName(QStringLiteral("colourBy_") + ToQString(ColourByName(c.by)));
    colours->addAction(action);
    const ColourBy by = c.by;
    QObject::connect(action, &QAction::triggered, w, [w, by] {
      PopulationStyle style = w->PopulationStyleNow();
      style.colourBy = by;
      w->SetPopulationStyle(style);
    });
  }

  QMenu* classMenu = menu->addMenu(Text(QT_TRANSLATE_NOOP("PopulationMenu", "Классы")));
  for (const OrbitClassLegend& l : OrbitClassLegends()) {
    // The legend's names of the classes, in the window's language.
    const std::vector<std::string>& names = w->ShownScene().Words().orbitClasses;
    const auto k = static_cast<std::size_t>(l.orbitClass);
    QAction* action = classMenu->addAction(ToQString(k < names.size() ? names[k] : std::string(l.russian)));
    action->setCheckable(true);
    action->setObjectName(QStringLiteral("onlyClass_") + ToQString(OrbitClassToken(l.orbitClass)));
    const auto bit = static_cast<std::uint16_t>(1u << static_cast<int>(l.orbitClass));
    QObject::connect(action, &QAction::triggered, w, [w, bit](bool on) {
      PopulationStyle style = w->PopulationStyleNow();
      style.classes = static_cast<std::uint16_t>(on ? style.classes | bit : style.classes & ~bit);
      w->SetPopulationStyle(style);
    });
  }

  QAction* hMax = menu->addAction(Text(QT_TRANSLATE_NOOP("PopulationMenu", "H не больше…")));
  hMax->setObjectName(QStringLiteral("hMaxAction"));
  QObject::connect(hMax, &QAction::triggered, w, [w] {
    PopulationStyle style = w->PopulationStyleNow();
    bool ok = false;
    const double now = std::isfinite(style.hMax) ? style.hMax : 30.0;
    const double h = QInputDialog::getDouble(w, Text(QT_TRANSLATE_NOOP("PopulationMenu", "Популяция")),
                                             Text(QT_TRANSLATE_NOOP("PopulationMenu", "Наибольшая H (30: все):")),
                                             now, -10, 30, 1, &ok);
    if (!ok) return;
    style.hMax = h >= 30 ? std::numeric_limits<double>::infinity() : h;
    w->SetPopulationStyle(style);
  });

  QAction* known = menu->addAction(Text(QT_TRANSLATE_NOOP("PopulationMenu", "Известные на дату")));
  known->setCheckable(true);
  known->setObjectName(QStringLiteral("knownAction"));
  QObject::connect(known, &QAction::triggered, w, [w](bool on) {
    PopulationStyle style = w->PopulationStyleNow();
    style.known = on;
    w->SetPopulationStyle(style);
  });

  QObject::connect(menu, &QMenu::aboutToShow, w, [w, colours, classMenu, known] {
    const PopulationStyle& style = w->PopulationStyleNow();
    for (QAction* a : colours->actions()) a->setChecked(a->data().toInt() == static_cast<int>(style.colourBy));
    const QList<QAction*> classes = classMenu->actions();
    for (int k = 0; k < classes.size(); ++k) classes[k]->setChecked((style.classes >> k) & 1u);
    known->setChecked(style.known);
  });
  return menu;
}
