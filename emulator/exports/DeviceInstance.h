// The one virtual printer of this process, behind the exported functions.
#pragma once

#include <cstdint>

#include "model/CallResult.h"
#include "runtime/device/Device.h"

namespace zavro::emu::exports {

// Created at the first call, in the folder the environment names.
Device& device();
// Forgets the printer so the next call starts a new one (tests only; never exported).
void resetDevice();
// The clock the next printer created will read (tests and fuzzing only; never exported): they
// set the date themselves instead of depending on the wall clock.
void useClock(Clock clock);

// The exported result: 0 for success, 1 for any failure.
inline std::int32_t resultCode(const CallResult& result) {
    return result.ok() ? 0 : 1;
}

}  // namespace zavro::emu::exports
