#include "BesideProgram.h"

#include <algorithm>

#include "ProgramWindow.h"

QRect besideProgram(const QRect& screen, const QMargins& frame, int minimumWidth) {
    const int sides = frame.left() + frame.right();
    const int rest = screen.width() - kProgramClientWidth - sides;  // right of the program's frame
    const int width = std::min(std::max(rest, minimumWidth + sides), screen.width());
    // Against the screen's right edge: beside the program, or over it as little as may be.
    return {screen.left() + screen.width() - width, screen.top(), width, screen.height()};
}
