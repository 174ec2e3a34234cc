// The program's window as the panel needs to know it to open beside it: at the screen's top-left
// corner, its client area this wide.
#pragma once

constexpr int kProgramClientWidth = 690;
constexpr int kProgramClientHeight = 340;
