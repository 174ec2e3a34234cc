/*
 * Runs a factory reset through a ControlPanel on the folder; if none opens, the outcome is Failed
 * and the error text is dropped.
 */
#include "PanelReset.h"

#include <string>

#include "ControlPanel.h"

namespace zavro::emu {

ResetOutcome resetWhilePortFree(const std::filesystem::path& folder) {
    std::string error;
    auto panel = ControlPanel::open(folder, error);
    return panel ? panel->factoryReset() : ResetOutcome::Failed;
}

}  // namespace zavro::emu
