/*
 * Applies setting commands to the settings held in the state of the given Change. A command writes
 * its arguments into that state and returns a result; nothing here prints or saves. Three of the
 * commands can refuse: setOperator, enableLogo and setLog test their condition before the first
 * assignment, so a refusal leaves the settings as they were. The others store what they are given
 * without checking ranges, so a caller has to validate values beforehand.
 */
#include "SettingsCommands.h"

#include "LibraryLog.h"

namespace zavro::emu::settings {

CallResult setOperator(Change& change, const std::string& name, int cashDesk) {
    // Operator and cash desk stay fixed while any kind of document is open, non-fiscal ones and
    // reports included.
    if (change.state.document != OpenDocument::None) {
        return CallResult::failure(ExecutionCode::InvalidForDocument);
    }
    change.state.settings.operatorName = name;
    change.state.settings.cashDesk = cashDesk;
    return CallResult::success();
}

CallResult loadLogo(Change& change, const std::string& hex, int quality) {
    change.state.settings.logoHex = hex;
    change.state.settings.logoQuality = quality;
    return CallResult::success();
}

CallResult enableLogo(Change& change, bool on) {
    // Switching on needs logo data loaded earlier by loadLogo; switching off skips the test and
    // succeeds even with no logo.
    if (on && change.state.settings.logoHex.empty()) {
        return CallResult::failure(ExecutionCode::InvalidLogoSequence);
    }
    change.state.settings.logoEnabled = on;
    return CallResult::success();
}

CallResult setPaperCut(Change& change, bool on) {
    change.state.settings.paperCut = on;
    return CallResult::success();
}

CallResult toggleDaylightSaving(Change& change) {
    // Flips the stored flag instead of taking a value, so a repeated call undoes the first one.
    change.state.settings.daylightSaving = !change.state.settings.daylightSaving;
    return CallResult::success();
}

CallResult setDocumentSpacing(Change& change, int lines) {
    change.state.settings.documentSpacing = lines;
    return CallResult::success();
}

CallResult setLineSpacing(Change& change, int dots) {
    change.state.settings.lineSpacing = dots;
    return CallResult::success();
}

CallResult setPrinterSpeed(Change& change, int baud) {
    change.state.settings.printerSpeed = baud;
    return CallResult::success();
}

CallResult setCompanyData(Change& change, const CompanyData& data) {
    change.state.settings.company = data;
    return CallResult::success();
}

CallResult setCurrency(Change& change, const CurrencyNames& names) {
    change.state.settings.currency = names;
    return CallResult::success();
}

CallResult setMessageBarcode(Change& change, const BarcodeSetting& setting) {
    change.state.settings.messageBarcode = setting;
    return CallResult::success();
}

CallResult setApplication(Change& change, const std::string& name, const std::string& version) {
    change.state.settings.applicationName = name;
    change.state.settings.applicationVersion = version;
    return CallResult::success();
}

CallResult setLog(Change& change, const std::filesystem::path& deviceFolder, const std::string& folder,
                  bool on) {
    // The folder is tested for writing only when the log is being switched on. With the log off,
    // the folder name is stored unchecked, and a refusal reports argument 1.
    if (on && !LibraryLog(deviceFolder, folder).writable()) {
        return CallResult::badField(1, ExecutionCode::InternalProcessError);
    }
    change.state.settings.logFolder = folder;
    change.state.settings.logEnabled = on;
    return CallResult::success();
}

}  // namespace zavro::emu::settings
