// Single settings the technician or the program programs: operator, logo, paper, spacing, speed,
// company data, currency, the message's bar code, the application line and the library log.
#pragma once

#include <filesystem>
#include <string>

#include "model/CallResult.h"
#include "runtime/device/Change.h"

namespace zavro::emu::settings {

// Refused with 0102 while a document is open: the operator signs whole documents.
CallResult setOperator(Change& change, const std::string& name, int cashDesk);
// Replaces the logo; whether it prints stays as it was.
CallResult loadLogo(Change& change, const std::string& hex, int quality);
// Switching the logo on is refused with the logo-sequence code until one is loaded.
CallResult enableLogo(Change& change, bool on);
CallResult setPaperCut(Change& change, bool on);
CallResult toggleDaylightSaving(Change& change);
CallResult setDocumentSpacing(Change& change, int lines);
CallResult setLineSpacing(Change& change, int dots);
// The port opens at this speed from the next auto-detection on.
CallResult setPrinterSpeed(Change& change, int baud);
CallResult setCompanyData(Change& change, const CompanyData& data);
CallResult setCurrency(Change& change, const CurrencyNames& names);
CallResult setMessageBarcode(Change& change, const BarcodeSetting& setting);
CallResult setApplication(Change& change, const std::string& name, const std::string& version);
// `folder` is already mapped inside the output folder. Switching the log on fails (0003 on the folder)
// when its file cannot be appended to, rather than answering 0 and then logging nothing.
CallResult setLog(Change& change, const std::filesystem::path& deviceFolder, const std::string& folder,
                  bool on);

}  // namespace zavro::emu::settings
