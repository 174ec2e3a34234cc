// Where the printer's clock reads the time; tests give a fixed one.
#pragma once

#include <ctime>
#include <functional>

namespace zavro::emu {

using Clock = std::function<std::time_t()>;

inline Clock systemClock() {
    return [] { return std::time(nullptr); };
}

}  // namespace zavro::emu
