#pragma once

#include <QString>

#include "drawing/overlay_words.h"

// The overlays' words in the language of the installed translation (the
// program's Russian without one), and the picture's title.
OverlayWords TranslatedOverlayWords(const QString& title = {});
