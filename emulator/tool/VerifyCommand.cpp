#include "VerifyCommand.h"

#include <iostream>

#include "ExitCodes.h"
#include "LegalKeyCommands.h"
#include "runtime/device/ControlPanel.h"
#include "runtime/device/Device.h"
#include "runtime/device/StateDirectory.h"
#include "store/chain/StoreVerification.h"

namespace zavro::emu::tool {

int verify(const std::vector<std::string>& args) {
    if (!args.empty()) {
        return verifyLegalFile(args);  // a file named after `verify` is a legal file
    }
    const auto folder = stateDirectoryFromEnvironment();
    // Nothing to check is not a memory refused: the tool says what is missing, as `state` does.
    if (const std::string missing = ControlPanel::missingPrinter(folder); !missing.empty()) {
        std::cerr << "zavro-emu: " << missing << "\n";
        return kFailed;
    }
    const StoreVerification result = verifyStore(folder / kStoreFileName);
    if (!result.fault.empty()) {
        std::cout << "memória recusada: " << result.fault << "\n";
        return kFailed;
    }
    std::cout << "memória íntegra: " << result.rows << " registros conferidos, a cadeia vai até o registro "
              << result.head << "\n";
    return kOk;
}

}  // namespace zavro::emu::tool
