// Where the panel opens: to the right of the program's window, which stands at the screen's
// top-left corner in a frame like the panel's own, over all that is left of the screen. Only when
// what is left is narrower than the panel can be does the panel cover part of the program.
#pragma once

#include <QMargins>
#include <QRect>

// The panel's frame on a screen whose free area is `screen`, for a frame of these margins and a
// panel whose client area is at least minimumWidth wide.
QRect besideProgram(const QRect& screen, const QMargins& frame, int minimumWidth);
