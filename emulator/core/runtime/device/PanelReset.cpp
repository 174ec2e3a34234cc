#include "runtime/device/PanelReset.h"

#include <string>

#include "runtime/device/ControlPanel.h"

namespace zavro::emu {

ResetOutcome resetWhilePortFree(const std::filesystem::path& folder) {
    std::string error;
    auto panel = ControlPanel::open(folder, error);
    return panel ? panel->factoryReset() : ResetOutcome::Failed;
}

}  // namespace zavro::emu
