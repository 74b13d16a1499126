#pragma once

#include <QString>

// The program's name and version, in one place for the window, the about
// box and the command line.
QString ProductTitle();                                    // the window title, translated
inline constexpr char kProductVersion[] = ORRERY_VERSION;  // "1.0.0"
inline constexpr char kProductShortVersion[] = ORRERY_SHORT_VERSION;  // "1.0"
// The installed menu entry's name without ".desktop", also the icon's name.
inline constexpr char kDesktopFileId[] = ORRERY_APP_ID;
