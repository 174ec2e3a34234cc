// Changes the printer from outside the library (cable, paper, cover...), through the same store.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "model/DeviceState.h"
#include "runtime/device/ResetOutcome.h"
#include "store/Store.h"

namespace zavro::emu {

class ControlPanel {
  public:
    // nullptr with `error` set when the store cannot be opened or is refused. A folder and store
    // that are missing are created; see openExisting() for a look that creates nothing.
    static std::unique_ptr<ControlPanel> open(const std::filesystem::path& folder, std::string& error);
    // The printer that is there, or nullptr with `error` naming what is wrong: a missing or
    // mistyped folder is an error, never a new printer.
    static std::unique_ptr<ControlPanel> openExisting(const std::filesystem::path& folder,
                                                      std::string& error);
    // Why `folder` holds no printer to look at (no folder, a mistyped one, no store in it), or an
    // empty text when it holds one. Creates and opens nothing.
    static std::string missingPrinter(const std::filesystem::path& folder);

    // One transaction: the library sees the change at its next call.
    bool changePrinter(const std::function<void(PrinterCondition&)>& edit);
    bool state(DeviceState& out);
    // Refused (false, `error` set) while a program holds the port: it would lose its GT under it.
    // Back to the factory state with the tape and the slips, refused while a program holds the
    // port (the lock is taken for the length of the reset, so nobody opens it halfway).
    ResetOutcome factoryReset();
    Store& store() { return *store_; }
    const std::filesystem::path& folder() const { return folder_; }

  private:
    ControlPanel(std::filesystem::path folder, std::unique_ptr<Store> store);

    std::filesystem::path folder_;
    std::unique_ptr<Store> store_;
};

}  // namespace zavro::emu
