/*
 * Keeps one device and the clock it is built with in function-local statics, so neither exists
 * before its first use. Replacing the clock also drops the device, and the next access builds
 * another with the new clock.
 */
#include "DeviceInstance.h"

#include <memory>
#include <utility>

#include "runtime/device/StateDirectory.h"

namespace zavro::emu::exports {

namespace {

std::unique_ptr<Device>& instance() {
    static std::unique_ptr<Device> device;
    return device;
}

Clock& chosenClock() {
    static Clock clock = systemClock();
    return clock;
}

}  // namespace

Device& device() {
    auto& current = instance();
    if (!current) {
        current = std::make_unique<Device>(stateDirectoryFromEnvironment(), chosenClock());
    }
    return *current;
}

// A reference obtained earlier from device() dangles after this call, so fetch it again.
void resetDevice() {
    instance().reset();
}

}  // namespace zavro::emu::exports

namespace zavro::emu::exports {

void useClock(Clock clock) {
    chosenClock() = std::move(clock);
    resetDevice();
}

}  // namespace zavro::emu::exports
