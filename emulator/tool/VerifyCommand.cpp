#include "VerifyCommand.h"

#include <filesystem>
#include <iostream>

#include "LegalKeyCommands.h"
#include "runtime/device/Device.h"
#include "runtime/device/StateDirectory.h"
#include "store/chain/StoreVerification.h"

namespace zavro::emu::tool {

int verify(const std::vector<std::string>& args) {
    if (!args.empty()) {
        return verifyLegalFile(args);  // a file named after `verify` is a legal file
    }
    const auto folder = stateDirectoryFromEnvironment();
    if (folder.empty()) {
        std::cerr
            << "zavro-emu: nenhuma pasta para a impressora: defina ZAVRO_EMU_DIR, XDG_STATE_HOME ou HOME\n";
        return 1;
    }
    // Nothing to check is not a memory refused: the tool says what is missing, as `state` does.
    std::error_code ignored;
    if (const std::string problem = folderProblem(folder); !problem.empty()) {
        std::cerr << "zavro-emu: " << problem << "\n";
        return 1;
    }
    if (!std::filesystem::exists(std::filesystem::symlink_status(folder / kStoreFileName, ignored))) {
        std::cerr << "zavro-emu: ainda não há impressora em " << folder.string() << ": falta o arquivo "
                  << kStoreFileName << "\n";
        return 1;
    }
    const StoreVerification result = verifyStore(folder / kStoreFileName);
    if (!result.fault.empty()) {
        std::cout << "memória recusada: " << result.fault << "\n";
        return 1;
    }
    std::cout << "memória íntegra: " << result.rows << " registros conferidos, a cadeia vai até o registro "
              << result.head << "\n";
    return 0;
}

}  // namespace zavro::emu::tool
