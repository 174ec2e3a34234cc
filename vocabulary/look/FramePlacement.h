// A top-level window's place given as the place of its frame, title bar included. Given as the
// client area's (as QWidget::move() before the first show does on X11), a window manager puts the
// frame above and left of it, its title bar off the screen.
#pragma once

#include <QMargins>
#include <QRect>
#include <functional>

class QWidget;

// Where the frame goes, given the frame's margins (none while the window is not yet framed).
// A rectangle without a valid size leaves the window's size as it is.
using FramePlace = std::function<QRect(const QMargins& frame)>;

// Puts window's frame at place() as the window is first shown, and again once a window manager
// has framed it and its margins are known.
void placeFrame(QWidget& window, FramePlace place);
