// The options the program answers on the terminal, before any window or display is needed.
#pragma once

#include <optional>
#include <ostream>
#include <span>

// Answers --help or --version on out and returns the exit code; nullopt when neither is given
// and the window should start.
std::optional<int> answerTerminalOption(std::span<char* const> arguments, std::ostream& out);

// True when the arguments ask for the layout check (--check-layout) instead of a window to use.
bool asksForLayoutCheck(std::span<char* const> arguments);
