/*
 * Gives tools outside the printing program access to a printer's folder and store. A panel comes
 * from open(), which creates what is needed, or from openExisting(), which refuses a folder
 * without a printer; both open the store first and then see to the signing key. Changes to the
 * printer's condition run in one transaction, while a factory reset also takes the port's lock.
 */
#include "runtime/device/ControlPanel.h"

#include <system_error>
#include <utility>

#include "runtime/device/Device.h"
#include "runtime/device/PortLock.h"
#include "runtime/device/StateDirectory.h"
#include "runtime/paper/Tape.h"
#include "runtime/reports/SigningKey.h"

namespace zavro::emu {

ControlPanel::ControlPanel(std::filesystem::path folder, std::unique_ptr<Store> store)
    : folder_(std::move(folder)), store_(std::move(store)) {}

std::unique_ptr<ControlPanel> ControlPanel::open(const std::filesystem::path& folder, std::string& error) {
    if (!ensureDirectory(folder)) {
        // An empty path gets its own message; otherwise folderProblem() may explain the failure,
        // and the general text is used when it has nothing to say.
        error = folder.empty() ? kNoStateDirectory : folderProblem(folder);
        if (error.empty()) {
            error = "não foi possível criar a pasta " + folder.string();
        }
        return nullptr;
    }
    auto store = Store::open(folder / kStoreFileName, error);
    if (!store) {
        return nullptr;
    }
    makeSigningKey(folder);
    return std::unique_ptr<ControlPanel>(new ControlPanel(folder, std::move(store)));
}

std::string ControlPanel::missingPrinter(const std::filesystem::path& folder) {
    if (std::string problem = folderProblem(folder); !problem.empty()) {
        return problem;
    }
    std::error_code ignored;
    // symlink_status looks at the entry itself and does not follow it, so a link whose target is
    // gone still counts as a printer being there. Opening the store then gives the error.
    if (!std::filesystem::exists(std::filesystem::symlink_status(folder / kStoreFileName, ignored))) {
        return "ainda não há impressora em " + folder.string() + ": falta o arquivo " + kStoreFileName;
    }
    return {};
}

std::unique_ptr<ControlPanel> ControlPanel::openExisting(const std::filesystem::path& folder,
                                                         std::string& error) {
    // The check comes before Store::open, so a mistyped folder gets a clear message instead of a
    // store error.
    error = missingPrinter(folder);
    if (!error.empty()) {
        return nullptr;
    }
    const auto file = folder / kStoreFileName;
    auto store = Store::open(file, error);
    if (!store) {
        error = file.string() + ": " + error;
        return nullptr;
    }
    makeSigningKey(folder);
    return std::unique_ptr<ControlPanel>(new ControlPanel(folder, std::move(store)));
}

// The callback runs inside the transaction, on the condition just loaded, so it should be short.
// Only the Device rows are saved: a change made elsewhere in the state would not be. False means
// that nothing was kept.
bool ControlPanel::changePrinter(const std::function<void(PrinterCondition&)>& edit) {
    DeviceState current;
    if (!store_->begin()) {
        return false;
    }
    if (!store_->load(current)) {
        store_->rollback();
        return false;
    }
    edit(current.printer);
    if (!store_->save(current, RowGroup::Device) || !store_->commit()) {
        store_->rollback();
        return false;
    }
    return true;
}

// changedElsewhere() is called for its effect on the store before loading; its result is not
// needed, because the state is read again in any case.
bool ControlPanel::state(DeviceState& out) {
    store_->changedElsewhere();
    return store_->load(out);
}

// The lock is held from here to the return, so no program can take the port between the checks and
// the wipe.
ResetOutcome ControlPanel::factoryReset() {
    PortLock port(folder_ / kLockFileName);
    switch (port.acquire()) {
        case PortLock::Outcome::Acquired:
            break;
        case PortLock::Outcome::HeldElsewhere:
            return ResetOutcome::PortHeld;
        case PortLock::Outcome::Failed:
            return ResetOutcome::Failed;
    }
    // A program in per-command mode holds the port only during each command: between two commands
    // of its open receipt the lock is free, but its document is not to be wiped from under it.
    DeviceState current;
    if (!state(current)) {
        return ResetOutcome::Failed;
    }
    if (current.document != OpenDocument::None) {
        return ResetOutcome::DocumentOpen;
    }
    // The store is reset before the files are removed, so a failed reset leaves the tape and the
    // slip in place.
    if (!store_->factoryReset()) {
        return ResetOutcome::Failed;
    }
    std::error_code ignored;
    // A file that is missing or cannot be removed does not change the outcome: the store has
    // already been reset.
    std::filesystem::remove(folder_ / kTapeFileName, ignored);
    std::filesystem::remove(folder_ / kSlipFileName, ignored);
    return ResetOutcome::Done;
}

}  // namespace zavro::emu
