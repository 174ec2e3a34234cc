/*
 * Holds one small command for each setting or pair of settings. A command first makes its checks,
 * if it has any, and then edits the state through edited(), which marks the settings rows for the
 * store to write. Values such as spacing, speed and company data are taken as given, so their
 * ranges must be checked before the call.
 */
#include "runtime/configuration/SettingsCommands.h"

#include "runtime/device/LibraryLog.h"

namespace zavro::emu::settings {

namespace {

// Going through write() is what gets the edit stored: it adds the Settings group to the rows
// written and returns the editable state. Calling it twice in one command is harmless, as the
// group is simply marked again.
Settings& edited(Change& change) {
    return change.write(RowGroup::Settings).settings;
}

}  // namespace

CallResult setOperator(Change& change, const std::string& name, int cashDesk) {
    if (change.state.document != OpenDocument::None) {
        return CallResult::failure(ExecutionCode::InvalidForDocument);
    }
    edited(change).operatorName = name;
    edited(change).cashDesk = cashDesk;
    return CallResult::success();
}

CallResult loadLogo(Change& change, const std::string& hex, int quality) {
    edited(change).logoHex = hex;
    edited(change).logoQuality = quality;
    return CallResult::success();
}

// Only switching on needs a loaded logo; switching off succeeds in either case.
CallResult enableLogo(Change& change, bool on) {
    if (on && change.state.settings.logoHex.empty()) {
        return CallResult::failure(ExecutionCode::InvalidLogoSequence);
    }
    edited(change).logoEnabled = on;
    return CallResult::success();
}

CallResult setPaperCut(Change& change, bool on) {
    edited(change).paperCut = on;
    return CallResult::success();
}

CallResult toggleDaylightSaving(Change& change) {
    // change.state and the edited settings are the same object, so this reads the value held now
    // and writes its opposite.
    edited(change).daylightSaving = !change.state.settings.daylightSaving;
    return CallResult::success();
}

CallResult setDocumentSpacing(Change& change, int lines) {
    edited(change).documentSpacing = lines;
    return CallResult::success();
}

CallResult setLineSpacing(Change& change, int dots) {
    edited(change).lineSpacing = dots;
    return CallResult::success();
}

CallResult setPrinterSpeed(Change& change, int baud) {
    edited(change).printerSpeed = baud;
    return CallResult::success();
}

CallResult setCompanyData(Change& change, const CompanyData& data) {
    edited(change).company = data;
    return CallResult::success();
}

CallResult setCurrency(Change& change, const CurrencyNames& names) {
    edited(change).currency = names;
    return CallResult::success();
}

CallResult setMessageBarcode(Change& change, const BarcodeSetting& setting) {
    edited(change).messageBarcode = setting;
    return CallResult::success();
}

CallResult setApplication(Change& change, const std::string& name, const std::string& version) {
    edited(change).applicationName = name;
    edited(change).applicationVersion = version;
    return CallResult::success();
}

CallResult setLog(Change& change, const std::filesystem::path& deviceFolder, const std::string& folder,
                  bool on) {
    // The trial comes before the edits, so a folder that cannot be written leaves the settings as
    // they were. Switching off skips the trial but still records the folder given.
    if (on && !LibraryLog(deviceFolder, folder).writable()) {
        return CallResult::badField(1, ExecutionCode::InternalProcessError);
    }
    edited(change).logFolder = folder;
    edited(change).logEnabled = on;
    return CallResult::success();
}

}  // namespace zavro::emu::settings
