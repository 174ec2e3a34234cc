// The configuration family: tables, paper and spacing, logo, operator, serial speed, company data,
// and the segmented journal download.
#include <array>
#include <string>

#include "CommandHelpers.h"
#include "CompanyDataCheck.h"
#include "DecimalText.h"
#include "DeviceInstance.h"
#include "JournalExport.h"
#include "Logo.h"
#include "OutputFolder.h"
#include "SerialPort.h"
#include "TableCommands.h"
#include "UnitDeclaracoesZavro.h"

using namespace zavro::emu;
using namespace zavro::emu::exports;

namespace {

constexpr std::size_t kOperatorColumns = 20;
constexpr int kMaxDocumentSpacing = 99;
constexpr int kMaxLineSpacing = 255;
constexpr int kMaxCashDesk = 999;
constexpr const char* kSegmentFolder = "mfd";

// A name for a table entry: not blank, at most 20 columns.
std::string entryNameOrFail(Arguments& args, int field, const char16_t* value, ExecutionCode invalid) {
    const std::string name = args.required(field, value);
    // Skipped after an earlier refusal, so a missing name is not reported a second time as blank.
    // A name made only of blanks ends up here, since nothing is trimmed.
    if (args.ok() && name.find_first_not_of(' ') == std::string::npos) {
        args.fail(CallResult::badField(field, invalid));
    }
    limitColumns(args, field, name, tables::kMaxNameColumns);
    return name;
}

// The setting to change is given as a pointer to member, so one function serves each int setting
// that is a plain number with an upper limit.
std::int32_t spacing(const char16_t* value, int Settings::*member, int maximum) {
    Arguments args;
    const int amount = wholeOrFail(args, 1, args.required(1, value), 3, ExecutionCode::InvalidNumericField);
    // Three digits can give up to 999, which is more than either limit: "100" parses but is
    // refused for documents, where 99 is the most. Zero passes.
    if (args.ok() && amount > maximum) {
        args.fail(CallResult::badField(1, ExecutionCode::InvalidNumericField));
    }
    if (!args.ok()) {
        return refuse(args);
    }
    return storing([&](Change& change) {
        // Reached only with a checked amount; nothing here tests the range again.
        change.state.settings.*member = amount;
        return CallResult::success();
    });
}

// Receives the Arguments its caller has already used, so a cash desk refused there is reported
// here before anything is stored.
std::int32_t setOperator(Arguments& args, const char16_t* name, int cashDesk) {
    const std::string operatorName = args.required(1, name);
    if (args.ok() && operatorName.find_first_not_of(' ') == std::string::npos) {
        args.fail(CallResult::badField(1, ExecutionCode::InvalidOperatorName));
    }
    limitColumns(args, 1, operatorName, kOperatorColumns);
    if (!args.ok()) {
        return refuse(args);
    }
    return storing([&](Change& change) {
        // Tested inside the mutation because it depends on the device's state, not on the
        // arguments. It comes before both assignments, so a refusal during an open document
        // changes neither name nor desk.
        if (change.state.document != OpenDocument::None) {
            return CallResult::failure(ExecutionCode::InvalidForDocument);
        }
        change.state.settings.operatorName = operatorName;
        change.state.settings.cashDesk = cashDesk;
        return CallResult::success();
    });
}

}  // namespace

extern "C" {

int32_t ZAVRO_Config_Aliquota(const char16_t* rate, int32_t service) {
    Arguments args;
    // Up to four digits without a decimal point: "1800" is 1800 basis points, or 18.00 percent.
    const int basisPoints = wholeOrFail(args, 1, args.required(1, rate), 4, ExecutionCode::InvalidTaxRate);
    const bool isService = args.number(2, service, 0, 1, ExecutionCode::InvalidNumericField) == 1;
    if (!args.ok()) {
        return refuse(args);
    }
    return storing([&](Change& change) { return tables::addTaxRate(change, basisPoints, isService); });
}

int32_t ZAVRO_Config_Relatorio_Gerencial(const char16_t* name) {
    Arguments args;
    const std::string report = entryNameOrFail(args, 1, name, ExecutionCode::InvalidAlphanumericField);
    if (!args.ok()) {
        return refuse(args);
    }
    return storing([&](Change& change) { return tables::addReport(change, report); });
}

int32_t ZAVRO_Config_Forma_Pagamento(int32_t allowsVoucher, const char16_t* index,
                                     const char16_t* description) {
    Arguments args;
    const bool voucher = args.number(1, allowsVoucher, 0, 1, ExecutionCode::InvalidNumericField) == 1;
    // At most two digits, so indexes above 99 are refused before the table sees them.
    const int number = wholeOrFail(args, 2, args.required(2, index), 2, ExecutionCode::InvalidPaymentMethod);
    const std::string text = entryNameOrFail(args, 3, description, ExecutionCode::InvalidPaymentDescription);
    if (!args.ok()) {
        return refuse(args);
    }
    return storing([&](Change& change) { return tables::addPaymentMethod(change, number, text, voucher); });
}

int32_t ZAVRO_Config_Totalizador_NaoFiscal(const char16_t* name, int32_t* indexOut) {
    Arguments args;
    const std::string totalizer = entryNameOrFail(args, 1, name, ExecutionCode::InvalidAlphanumericField);
    if (indexOut == nullptr) {
        args.fail(CallResult::badField(2, ExecutionCode::MissingField, ParameterStatus::NotAPointer));
    }
    // Returning here leaves the caller's index untouched after a refusal. It also guarantees that
    // the pointer is not null when it is written below.
    if (!args.ok()) {
        return refuse(args);
    }
    int index = 0;
    // The result is kept so that the index can be handed over before returning, whether or not the
    // command succeeded. If the command never set it, the caller gets 0.
    const std::int32_t result =
        storing([&](Change& change) { return tables::addTotalizer(change, totalizer, index); });
    *indexOut = index;
    return result;
}

int32_t ZAVRO_Config_Corte_Papel(int32_t enabled) {
    Arguments args;
    const bool on = args.number(1, enabled, 0, 1, ExecutionCode::InvalidNumericField) == 1;
    if (!args.ok()) {
        return refuse(args);
    }
    return storing([&](Change& change) {
        change.state.settings.paperCut = on;
        return CallResult::success();
    });
}

int32_t ZAVRO_Config_Horario_Verao(void) {
    return storing([](Change& change) {
        // Flips the current value instead of setting one, so a second successful call undoes the
        // first. A caller that repeats the call has to know whether the first one took effect.
        change.state.settings.daylightSaving = !change.state.settings.daylightSaving;
        return CallResult::success();
    });
}

int32_t ZAVRO_Config_Espaco_Entre_Documentos(const char16_t* lines) {
    return spacing(lines, &Settings::documentSpacing, kMaxDocumentSpacing);
}

int32_t ZAVRO_Config_Espaco_Entre_Linhas(const char16_t* dots) {
    return spacing(dots, &Settings::lineSpacing, kMaxLineSpacing);
}

int32_t ZAVRO_Config_Logotipo(const char16_t* hex, int32_t length, const char16_t* quality) {
    Arguments args;
    const std::string digits = args.required(1, hex);
    const std::string qualityText = args.required(3, quality);
    // The check is made in the initialiser and so runs even after a missing argument, but its
    // verdict counts only when both texts were accepted. It is also the one place where `length`
    // is used.
    if (const CallResult valid = checkLogo(digits, length, qualityText); args.ok() && !valid.ok()) {
        args.fail(valid);
    }
    if (!args.ok()) {
        return refuse(args);
    }
    // Replaces the picture and its quality together. Whether the logo is switched on is not
    // touched: that is a separate setting with its own call.
    return storing([&](Change& change) {
        change.state.settings.logoHex = digits;
        // Only the exact text "2" selects 2; other accepted text gives 1.
        change.state.settings.logoQuality = qualityText == "2" ? 2 : 1;
        return CallResult::success();
    });
}

int32_t ZAVRO_Config_Habilita_Logotipo(int32_t enabled) {
    Arguments args;
    const bool on = args.number(1, enabled, 0, 1, ExecutionCode::InvalidNumericField) == 1;
    if (!args.ok()) {
        return refuse(args);
    }
    return storing([&](Change& change) {
        // Only switching on needs a loaded logo; switching off works without one. The test is made
        // here because it needs the stored settings.
        if (on && change.state.settings.logoHex.empty()) {
            return CallResult::failure(ExecutionCode::InvalidLogoSequence);  // load a logo first
        }
        change.state.settings.logoEnabled = on;
        return CallResult::success();
    });
}

int32_t ZAVRO_Config_Operador(const char16_t* name) {
    Arguments args;
    // The 0 is stored like any other desk, so this call also clears a desk set earlier through
    // ZAVRO_Config_OperadorEX.
    return setOperator(args, name, 0);
}

int32_t ZAVRO_Config_OperadorEX(const char16_t* name, int32_t cashDesk) {
    Arguments args;
    // The desk is read before the name, and a refusal is carried in `args` into setOperator, which
    // does the reporting.
    const int desk = args.number(2, cashDesk, 0, kMaxCashDesk, ExecutionCode::InvalidCashDesk);
    return setOperator(args, name, desk);
}

int32_t ZAVRO_Config_Serial_Impressora(const char16_t* speed) {
    Arguments args;
    const int baud = wholeOrFail(args, 1, args.required(1, speed), 6, ExecutionCode::InvalidNumericField);
    // A number of up to six digits can still be a speed the port does not offer, so it is compared
    // with the supported ones. After a failed parse the test is skipped, as the 0 it returns is no
    // speed the caller gave.
    if (args.ok() && !SerialPort::supportedSpeed(baud)) {
        args.fail(CallResult::badField(1, ExecutionCode::InvalidNumericField));
    }
    if (!args.ok()) {
        return refuse(args);
    }
    return storing([&](Change& change) {
        change.state.settings.printerSpeed = baud;  // the port opens at it from the next auto-detection on
        return CallResult::success();
    });
}

int32_t ZAVRO_Config_Dados_Sintegra(const char16_t* name, const char16_t* street, const char16_t* number,
                                    const char16_t* complement, const char16_t* district,
                                    const char16_t* city, const char16_t* postalCode, const char16_t* state,
                                    const char16_t* phone, const char16_t* fax, const char16_t* contact) {
    Arguments args;
    // Filled by position, so the order of these calls has to match the members of CompanyData.
    CompanyData data{args.text(1, name),       args.text(2, street),   args.text(3, number),
                     args.text(4, complement), args.text(5, district), args.text(6, city),
                     args.text(7, postalCode), args.text(8, state),    args.text(9, phone),
                     args.text(10, fax),       args.text(11, contact)};
    if (const CallResult valid = checkCompanyData(data); args.ok() && !valid.ok()) {
        args.fail(valid);
    }
    if (!args.ok()) {
        return refuse(args);
    }
    return storing([&](Change& change) {
        // The block is replaced as a whole; nothing from the previous company data is merged in.
        change.state.settings.company = data;
        return CallResult::success();
    });
}

int32_t ZAVRO_Download_Segmentado_MFD(int32_t segment) {
    Arguments args;
    // Only checks the range. The lower limit of 1 matters below, where `segment - 1` must not be
    // negative.
    args.number(1, segment, 1, 999'999, ExecutionCode::InvalidNumericField);
    if (!args.ok()) {
        return refuse(args);
    }
    return resultCode(device().read([&](const DeviceState&) {
        // Index of the segment's first entry: segment 1 starts at 0 and segment 3 after two full
        // segments. Both factors are widened first so that the product is computed in 64 bits.
        const auto first =
            static_cast<std::int64_t>(segment - 1) * static_cast<std::int64_t>(kJournalSegmentEntries);
        auto entries = device().store()->journalAfter(0);
        // Equality counts as past the end: if the journal holds exactly two full segments, segment
        // 3 would start at its size and be empty. Returning here avoids an empty file and keeps
        // the iterator arithmetic below within range.
        if (static_cast<std::int64_t>(entries.size()) <= first) {
            return CallResult::failure(ExecutionCode::NoMoreData);
        }
        const auto begin = entries.begin() + first;
        // The end is capped at the journal's size, so the last segment may be shorter than the
        // others. The type is given to std::min explicitly because both arguments have to be the
        // same type.
        const auto end = entries.begin() +
                         std::min<std::int64_t>(static_cast<std::int64_t>(entries.size()),
                                                first + static_cast<std::int64_t>(kJournalSegmentEntries));
        const OutputPath path{{kSegmentFolder}, "segmento_" + zeroPadded(segment, 6) + ".txt"};
        // Copies only the chosen range into the text. A failed write is reported without a field,
        // as no argument named the file.
        return OutputFolder(device().folder()).write(path, journalText({begin, end}))
                   ? CallResult::success()
                   : CallResult::failure(ExecutionCode::InternalProcessError);
    }));
}

}  // extern "C"
