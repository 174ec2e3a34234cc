// The proportional face the program's menus and boxes and the whole panel are drawn in, asked for
// by name: a bare system's "sans-serif" may resolve to a fixed-pitch face (Liberation Mono where
// fonts-liberation2 is the only font installed).
#pragma once

#include <QFont>
#include <QStringList>

// The faces asked for, first choice first; the package depends on the first one.
QStringList proportionalFamilies();

// `base` (its size and weight kept) in the first of proportionalFamilies() the system has.
QFont proportionalFont(const QFont& base);

// Makes proportionalFont() the running application's font, for every widget class the platform
// theme gives a font of its own as well (menus, message boxes, tool tips).
void useProportionalFont();
