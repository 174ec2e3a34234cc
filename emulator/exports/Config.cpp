// The configuration family: tables, paper and spacing, logo, operator, serial speed, company data,
// and the segmented journal download.
#include <array>
#include <string>

#include "CommandHelpers.h"
#include "DeviceInstance.h"
#include "UnitDeclaracoesZavro.h"
#include "model/DecimalText.h"
#include "runtime/configuration/CompanyDataCheck.h"
#include "runtime/configuration/Logo.h"
#include "runtime/configuration/SettingsCommands.h"
#include "runtime/configuration/TableCommands.h"
#include "runtime/device/SerialPort.h"
#include "runtime/files/OutputFolder.h"
#include "runtime/reports/JournalExport.h"
#include "runtime/reports/MemoryRange.h"

using namespace zavro::emu;
using namespace zavro::emu::exports;

namespace {

constexpr std::size_t kOperatorColumns = 20;
constexpr int kMaxDocumentSpacing = 99;
constexpr int kMaxLineSpacing = 255;
constexpr int kMaxCashDesk = 999;
constexpr const char* kSegmentFolder = "mfd";

// A name: not blank, at most `maxColumns` columns.
std::string nameOrFail(Arguments& args, int field, const char16_t* value, ExecutionCode invalid,
                       std::size_t maxColumns) {
    // The name is returned as given: blanks around it are kept and count towards the width.
    const std::string name = args.required(field, value);
    // Skipped once an argument has been refused, so a missing name is not also reported as a blank
    // one.
    if (args.ok() && name.find_first_not_of(' ') == std::string::npos) {
        args.fail(CallResult::badField(field, invalid));
    }
    limitColumns(args, field, name, maxColumns);
    return name;
}

// A name for a table entry.
std::string entryNameOrFail(Arguments& args, int field, const char16_t* value, ExecutionCode invalid) {
    return nameOrFail(args, field, value, invalid, tables::kMaxNameColumns);
}

using SpacingCommand = CallResult (*)(Change&, int);

std::int32_t spacing(const char16_t* value, SpacingCommand command, int maximum) {
    Arguments args;
    const int amount = wholeOrFail(args, 1, args.required(1, value), 3, ExecutionCode::InvalidNumericField);
    // Three digits allow values up to 999, so the limit needs its own test: "256" parses but is
    // over the 255 allowed between lines. Zero is accepted.
    if (args.ok() && amount > maximum) {
        args.fail(CallResult::badField(1, ExecutionCode::InvalidNumericField));
    }
    return storing(args, [&](Change& change) { return command(change, amount); });
}

// Takes the caller's Arguments instead of making its own, so a cash desk refused earlier still
// stops the command here.
std::int32_t setOperator(Arguments& args, const char16_t* name, int cashDesk) {
    const std::string operatorName =
        nameOrFail(args, 1, name, ExecutionCode::InvalidOperatorName, kOperatorColumns);
    return storing(args,
                   [&](Change& change) { return settings::setOperator(change, operatorName, cashDesk); });
}

}  // namespace

extern "C" {

int32_t ZAVRO_Config_Aliquota(const char16_t* rate, int32_t service) {
    Arguments args;
    // The rate has no decimals argument: "1800" arrives as 1800 basis points, which is 18.00
    // percent.
    const int basisPoints = wholeOrFail(args, 1, args.required(1, rate), 4, ExecutionCode::InvalidTaxRate);
    const bool isService = args.number(2, service, 0, 1, ExecutionCode::InvalidNumericField) == 1;
    return storing(args, [&](Change& change) { return tables::addTaxRate(change, basisPoints, isService); });
}

int32_t ZAVRO_Config_Relatorio_Gerencial(const char16_t* name) {
    Arguments args;
    const std::string report = entryNameOrFail(args, 1, name, ExecutionCode::InvalidAlphanumericField);
    return storing(args, [&](Change& change) { return tables::addReport(change, report); });
}

int32_t ZAVRO_Config_Forma_Pagamento(int32_t allowsVoucher, const char16_t* index,
                                     const char16_t* description) {
    Arguments args;
    const bool voucher = args.number(1, allowsVoucher, 0, 1, ExecutionCode::InvalidNumericField) == 1;
    // Read as text of at most two digits, so 99 is the highest index that can reach the table.
    const int number = wholeOrFail(args, 2, args.required(2, index), 2, ExecutionCode::InvalidPaymentMethod);
    const std::string text = entryNameOrFail(args, 3, description, ExecutionCode::InvalidPaymentDescription);
    return storing(args,
                   [&](Change& change) { return tables::addPaymentMethod(change, number, text, voucher); });
}

int32_t ZAVRO_Config_Totalizador_NaoFiscal(const char16_t* name, int32_t* indexOut) {
    Arguments args;
    const std::string totalizer = entryNameOrFail(args, 1, name, ExecutionCode::InvalidAlphanumericField);
    // Refused before the command runs; otherwise the totalizer could be added with nowhere to put
    // its index.
    if (indexOut == nullptr) {
        args.fail(CallResult::badField(2, ExecutionCode::MissingField, ParameterStatus::NotAPointer));
    }
    // The command fills this local, not the caller's variable. If it ends without setting an
    // index, the caller gets 0.
    int index = 0;
    const std::int32_t result =
        storing(args, [&](Change& change) { return tables::addTotalizer(change, totalizer, index); });
    // This test also covers the pointer, because a null one was refused above.
    if (args.ok()) {
        *indexOut = index;  // also on a failure of the printer, never on a refused argument
    }
    return result;
}

int32_t ZAVRO_Config_Corte_Papel(int32_t enabled) {
    Arguments args;
    const bool on = args.number(1, enabled, 0, 1, ExecutionCode::InvalidNumericField) == 1;
    return storing(args, [&](Change& change) { return settings::setPaperCut(change, on); });
}

int32_t ZAVRO_Config_Horario_Verao(void) {
    // There are no arguments to refuse, so the settings function itself is passed as the mutation.
    return storing(settings::toggleDaylightSaving);
}

int32_t ZAVRO_Config_Espaco_Entre_Documentos(const char16_t* lines) {
    return spacing(lines, settings::setDocumentSpacing, kMaxDocumentSpacing);
}

int32_t ZAVRO_Config_Espaco_Entre_Linhas(const char16_t* dots) {
    return spacing(dots, settings::setLineSpacing, kMaxLineSpacing);
}

int32_t ZAVRO_Config_Logotipo(const char16_t* hex, int32_t length, const char16_t* quality) {
    Arguments args;
    const std::string digits = args.required(1, hex);
    const std::string qualityText = args.required(3, quality);
    // checkLogo runs even when an argument was already refused, because the initialiser comes
    // before the condition. Its verdict is recorded only if nothing was refused earlier. The
    // length is not read through `args`; this check is where it is used.
    if (const CallResult valid = checkLogo(digits, length, qualityText); args.ok() && !valid.ok()) {
        args.fail(valid);
    }
    // Anything other than "2" becomes level 1. After a refusal the value is still computed, but
    // storing does not run the command.
    const int level = qualityText == "2" ? 2 : 1;
    return storing(args, [&](Change& change) { return settings::loadLogo(change, digits, level); });
}

int32_t ZAVRO_Config_Habilita_Logotipo(int32_t enabled) {
    Arguments args;
    const bool on = args.number(1, enabled, 0, 1, ExecutionCode::InvalidNumericField) == 1;
    return storing(args, [&](Change& change) { return settings::enableLogo(change, on); });
}

int32_t ZAVRO_Config_Operador(const char16_t* name) {
    Arguments args;
    // Has no cash desk argument and passes 0, the same as calling ZAVRO_Config_OperadorEX with
    // desk 0.
    return setOperator(args, name, 0);
}

int32_t ZAVRO_Config_OperadorEX(const char16_t* name, int32_t cashDesk) {
    Arguments args;
    const int desk = args.number(2, cashDesk, 0, kMaxCashDesk, ExecutionCode::InvalidCashDesk);
    return setOperator(args, name, desk);
}

int32_t ZAVRO_Config_Serial_Impressora(const char16_t* speed) {
    Arguments args;
    const int baud = wholeOrFail(args, 1, args.required(1, speed), 6, ExecutionCode::InvalidNumericField);
    // The six digits only limit the length, enough for a speed such as 115200. Whether the number
    // is a usable speed is decided here.
    if (args.ok() && !SerialPort::supportedSpeed(baud)) {
        args.fail(CallResult::badField(1, ExecutionCode::InvalidNumericField));
    }
    return storing(args, [&](Change& change) { return settings::setPrinterSpeed(change, baud); });
}

int32_t ZAVRO_Config_Dados_Sintegra(const char16_t* name, const char16_t* street, const char16_t* number,
                                    const char16_t* complement, const char16_t* district,
                                    const char16_t* city, const char16_t* postalCode, const char16_t* state,
                                    const char16_t* phone, const char16_t* fax, const char16_t* contact) {
    Arguments args;
    // The values are matched to the members by position, so their order has to follow CompanyData.
    // Braced initialisation evaluates left to right, which means the arguments are also read in
    // order from 1 to 11.
    CompanyData data{args.text(1, name),       args.text(2, street),   args.text(3, number),
                     args.text(4, complement), args.text(5, district), args.text(6, city),
                     args.text(7, postalCode), args.text(8, state),    args.text(9, phone),
                     args.text(10, fax),       args.text(11, contact)};
    // The texts above are read as optional, so which of them must be filled in is left to this
    // check. Its refusal is recorded only when reading found no fault.
    if (const CallResult valid = checkCompanyData(data); args.ok() && !valid.ok()) {
        args.fail(valid);
    }
    return storing(args, [&](Change& change) { return settings::setCompanyData(change, data); });
}

int32_t ZAVRO_Download_Segmentado_MFD(int32_t segment) {
    Arguments args;
    // Called only for the range check; the code below uses `segment` itself. Segments count from
    // 1.
    args.number(1, segment, 1, 999'999, ExecutionCode::InvalidNumericField);
    return reading(args, [&](const DeviceState&) {
        std::vector<JournalEntry> entries;
        // Returning here comes before any writing, so a segment that cannot be selected leaves no
        // file behind.
        if (auto found = selectJournalSegment(*device().store(), segment, entries); !found.ok()) {
            return found;
        }
        // Six digits hold the highest segment allowed, 999999, so names have one length and sort
        // in order: segment 7 gives segmento_000007.txt.
        const OutputPath path{{kSegmentFolder}, "segmento_" + zeroPadded(segment, 6) + ".txt"};
        // Field 0, because no argument names the file and a failed write cannot be blamed on one.
        return writeFiles({{path, journalText(entries), 0}});
    });
}

}  // extern "C"
