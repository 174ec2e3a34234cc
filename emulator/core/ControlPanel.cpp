/*
 * Edits and reads the stored printer state from outside the library, with every operation going
 * through the one Store the panel owns.
 */
#include "ControlPanel.h"

#include <utility>

#include "Device.h"
#include "StateDirectory.h"

namespace zavro::emu {

ControlPanel::ControlPanel(std::filesystem::path folder, std::unique_ptr<Store> store)
    : folder_(std::move(folder)), store_(std::move(store)) {}

std::unique_ptr<ControlPanel> ControlPanel::open(const std::filesystem::path& folder, std::string& error) {
    if (!ensureDirectory(folder)) {
        error = "cannot create the folder " + folder.string();
        return nullptr;
    }
    auto store = Store::open(folder / kStoreFileName, error);
    if (!store) {
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not reach it.
    return std::unique_ptr<ControlPanel>(new ControlPanel(folder, std::move(store)));
}

bool ControlPanel::changePrinter(const std::function<void(PrinterCondition&)>& edit) {
    DeviceState current;
    if (!store_->begin()) {
        return false;
    }
    // Loading inside the transaction makes the edit start from what is stored now; a failed load,
    // save or commit rolls the change back.
    if (!store_->load(current)) {
        store_->rollback();
        return false;
    }
    edit(current.printer);
    if (!store_->save(current) || !store_->commit()) {
        store_->rollback();
        return false;
    }
    return true;
}

bool ControlPanel::state(DeviceState& out) {
    // The result is dropped because the load below reads the state either way.
    store_->changedElsewhere();
    return store_->load(out);
}

bool ControlPanel::factoryReset() {
    return store_->factoryReset();
}

}  // namespace zavro::emu
