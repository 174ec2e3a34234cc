/*
 * Shows the printer's public key and checks a legal file against it. Both commands get the key
 * through printerKey, which opens the existing store first and may thereby update it, so even a
 * verification can write to the state folder. Results go to standard output and operating errors
 * to standard error.
 */
#include "LegalKeyCommands.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>

#include "ExitCodes.h"
#include "LegalCheck.h"
#include "runtime/device/ControlPanel.h"
#include "runtime/device/StateDirectory.h"
#include "runtime/reports/SigningKey.h"

namespace zavro::emu::tool {

namespace {

// The printer's public key; opening the printer first gives a store made before keys its key.
std::optional<std::string> printerKey() {
    std::string error;
    const auto folder = stateDirectoryFromEnvironment();
    if (!ControlPanel::openExisting(folder, error)) {
        std::cerr << "zavro-emu: " << error << "\n";
        return std::nullopt;
    }
    // A failure is printed here, so callers only turn the empty result into kFailed.
    const auto pem = publicKeyPem(folder, error);
    if (!pem) {
        std::cerr << "zavro-emu: " << error << "\n";
    }
    return pem;
}

}  // namespace

int showKey(const std::vector<std::string>& args) {
    if (!args.empty()) {
        return kUsage;
    }
    const auto pem = printerKey();
    if (!pem) {
        return kFailed;
    }
    // Nothing else is printed on standard output, so it can be redirected into a key file.
    std::cout << *pem;
    return kOk;
}

int verifyLegalFile(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        return kUsage;
    }
    // The file is opened before the printer, so a wrong path fails without touching the store.
    std::ifstream in(args[0], std::ios::binary);
    if (!in) {
        std::cerr << "zavro-emu: não foi possível ler " << args[0] << "\n";
        return kFailed;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto pem = printerKey();
    if (!pem) {
        return kFailed;
    }
    const LegalCheckResult result = checkLegalFile(bytes, *pem);
    if (!result.ok) {
        std::cout << args[0] << ": " << (result.line > 0 ? "linha " + std::to_string(result.line) + ": " : "")
                  << result.why << "\n";
        return kFailed;
    }
    std::cout << args[0] << ": leiaute, somas e assinatura conferem\n";
    return kOk;
}

}  // namespace zavro::emu::tool
