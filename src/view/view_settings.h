#pragma once

class MainWindow;
class QSettings;

// What the window remembers from one run to the next: the overlays, the
// ticked objects, the true-positions switch, the step and the window's
// geometry. Only what is stored is applied: with nothing stored the window
// is exactly as it starts without settings.
void LoadViewSettings(MainWindow& window, QSettings& settings);
void SaveViewSettings(const MainWindow& window, QSettings& settings);
