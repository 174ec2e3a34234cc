// Changes the printer from outside the library (cable, paper, cover...), through the same store.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "DeviceState.h"
#include "Store.h"

namespace zavro::emu {

class ControlPanel {
  public:
    // nullopt-like: nullptr with `error` set when the store cannot be opened or is refused.
    static std::unique_ptr<ControlPanel> open(const std::filesystem::path& folder, std::string& error);

    // One transaction: the library sees the change at its next call.
    bool changePrinter(const std::function<void(PrinterCondition&)>& edit);
    bool state(DeviceState& out);
    bool factoryReset();
    Store& store() { return *store_; }
    const std::filesystem::path& folder() const { return folder_; }

  private:
    ControlPanel(std::filesystem::path folder, std::unique_ptr<Store> store);

    std::filesystem::path folder_;
    std::unique_ptr<Store> store_;
};

}  // namespace zavro::emu
