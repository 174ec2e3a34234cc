// A moment as the queries write it: DDMMYYYYHHMMSS in local time.
#pragma once

#include <ctime>
#include <string>

namespace zavro::emu {

std::string clockDigits(std::time_t when);

}  // namespace zavro::emu
