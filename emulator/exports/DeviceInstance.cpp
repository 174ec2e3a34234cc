#include "DeviceInstance.h"

#include <memory>

#include "StateDirectory.h"

namespace zavro::emu::exports {

namespace {

std::unique_ptr<Device>& instance() {
    static std::unique_ptr<Device> device;
    return device;
}

}  // namespace

Device& device() {
    auto& current = instance();
    if (!current) {
        current = std::make_unique<Device>(stateDirectoryFromEnvironment());
    }
    return *current;
}

void resetDevice() {
    instance().reset();
}

}  // namespace zavro::emu::exports
