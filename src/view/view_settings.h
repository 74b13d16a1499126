#pragma once

#include <QString>
#include <QVariantMap>

class MainWindow;
class QByteArray;
class QRect;
class QSettings;
struct WindowOptions;

// What the window remembers from one run to the next: the overlays, the
// ticked objects, the belts, the true-positions switch, the step and the
// window's geometry. Only what is stored is applied: with nothing stored the
// window is exactly as it starts without settings. A stored value that is
// not one the control could hold is ignored.
void LoadViewSettings(MainWindow& window, QSettings& settings);

// The orbit files the user loaded (absolute paths), read again at the next start.
inline constexpr char kRememberedFilesKey[] = "files/loaded";

// The stored values that the command line's options replaced for this run,
// as they stand once applied. Saving leaves those keys as they were stored
// unless the user changed the control since.
QVariantMap ValuesSetByOptions(const MainWindow& window, const WindowOptions& options);

// Writes the window's choices; false when they could not be written (a
// read-only or full folder).
bool SaveViewSettings(const MainWindow& window, QSettings& settings,
                      const QVariantMap& setByOptions = {});

// Why the settings will not be kept, in the window's language; empty when
// they can be written.
QString SettingsNotWritableText(const QSettings& settings);

// Puts the window where `saved` (saveGeometry's bytes) says when that lies
// inside `available`. A broken or cut-off record gives the default window
// centred on `available`; one from a larger screen the window fitted inside.
void RestoreWindowGeometry(MainWindow& window, const QByteArray& saved, const QRect& available);
