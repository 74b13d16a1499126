#pragma once

#include <QString>

// Between two facts of the facts line, in the window and in saved pictures
// alike: where the line may break.
inline const QString kFactsSeparator = QStringLiteral("  ·  ");
