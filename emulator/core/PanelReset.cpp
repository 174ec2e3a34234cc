/*
 * Resets the stored printer state under the port lock, then deletes the tape and slip files.
 */
#include "PanelReset.h"

#include <string>
#include <system_error>

#include "ControlPanel.h"
#include "Device.h"
#include "PortLock.h"
#include "Tape.h"

namespace zavro::emu {

ResetOutcome resetWhilePortFree(const std::filesystem::path& folder) {
    // Declared before the panel, so it is destroyed after it and outlives the panel's store.
    PortLock port(folder / kLockFileName);
    switch (port.acquire()) {
        case PortLock::Outcome::HeldElsewhere:
            return ResetOutcome::PortHeld;
        case PortLock::Outcome::Failed:
            return ResetOutcome::Failed;
        case PortLock::Outcome::Acquired:
            break;
    }
    std::string error;
    auto panel = ControlPanel::open(folder, error);
    if (!panel || !panel->factoryReset()) {
        return ResetOutcome::Failed;
    }
    // The files go only after a successful reset, and a failed removal does not change the
    // outcome.
    std::error_code ignored;
    std::filesystem::remove(folder / kTapeFileName, ignored);
    std::filesystem::remove(folder / kSlipFileName, ignored);
    return ResetOutcome::Done;
}

}  // namespace zavro::emu
