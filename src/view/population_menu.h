#pragma once

class MainWindow;
class QMenu;
class QWidget;

// The population's menu: what its points are coloured by, which classes
// are shown, the largest H, and "Известные на дату". Each choice changes
// the window's population style and redraws; the menu shows the style in
// force each time it opens.
QMenu* MakePopulationMenu(MainWindow& window, QWidget* parent);
