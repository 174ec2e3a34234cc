// The first part of the query family, in menu order: the user, the programmed tables, the day's
// totals, the printer and its clock, the counters, the status text and the lines printed.
#include <cstring>
#include <string>

#include "Answers.h"
#include "DeviceInstance.h"
#include "RateTotals.h"
#include "UnitDeclaracoesZavro.h"
#include "model/ClockDigits.h"
#include "model/DecimalText.h"
#include "runtime/configuration/PrinterIdentity.h"
#include "runtime/device/DeviceStatus.h"

using namespace zavro::emu;
using namespace zavro::emu::exports;

namespace {

// Turns the printer's state into fixed-layout text for C callers. Most exports pass answerQuery
// the output buffer, that buffer's argument position and a function from DeviceState to a string;
// tables, header lines and counters have helpers here, while short answers are lambdas. The rate
// totals go through answerRateTotals and the printed lines through answerCount. The status query
// stands apart: it takes a plain char buffer, checks it itself and returns only 0 or 1.
constexpr const char* kDecimals = "3,3";  // quantity, unit price
constexpr const char* kLineBreak = "\r\n";
constexpr std::size_t kCounterWidth = 6;

std::string amount(std::int64_t cents) {
    return zeroPadded(cents, kAmountWidth);
}

// Walks the list from counterFields and reads each value through its pointer to member, so a
// counter added to that list appears in the answer unless its name is skipped below. A counter
// holding 12 is written as its name, a colon and 000012.
std::string countersAnswer(const Counters& counters) {
    std::string answer;
    for (const auto& field : counterFields()) {
        const std::string name = field.name;
        if (name == "GT" || name == "CFC" || name == "LX") {
            continue;  // GT and the extra counters have queries of their own
        }
        // The blank goes before a field only when something is already written, so skipped fields
        // leave no double or leading blank.
        answer +=
            (answer.empty() ? "" : " ") + name + ":" + zeroPadded(counters.*field.member, kCounterWidth);
    }
    return answer;
}

std::string index2(int index) {
    return zeroPadded(index, 2);
}

// "Ta:T:1800;Sa:S:0500;...": id, T (ICMS) or S (ISS), rate in hundredths of a percent.
std::string taxRateTable(const DeviceState& state) {
    // Each entry closes with its own semicolon, the last one too, and with no rates programmed the
    // answer is an empty string.
    std::string table;
    for (const auto& rate : state.settings.taxRates) {
        table += rate.id + ":" + (rate.service ? "S" : "T") + ":" + zeroPadded(rate.basisPoints, 4) + ";";
    }
    return table;
}

std::string paymentTable(const DeviceState& state) {
    std::string table;
    for (const auto& method : state.settings.paymentMethods) {
        // A method with index 1, description Dinheiro and no voucher becomes "01:Dinheiro:0;".
        table +=
            index2(method.index) + ":" + method.description + ":" + (method.allowsVoucher ? "1" : "0") + ";";
    }
    return table;
}

// Lists the programmed totalizers, not the day's amounts, and looks each one up by index in the
// day's map.
std::string totalizerTable(const DeviceState& state) {
    std::string table;
    const auto& totals = state.day.totals.byTotalizerCents;
    for (const auto& totalizer : state.settings.nonFiscalTotalizers) {
        const auto found = totals.find(totalizer.index);
        // A totalizer without an entry for the day is still listed, with an amount of zeros, so
        // the table always has one entry per programmed totalizer.
        table += index2(totalizer.index) + ":" + totalizer.name + ":" +
                 zeroPadded(found == totals.end() ? 0 : found->second, kAmountWidth) + ";";
    }
    return table;
}

std::string reportTable(const DeviceState& state) {
    std::string table;
    for (const auto& report : state.settings.managementReports) {
        table += index2(report.index) + ":" + report.name + ";";
    }
    return table;
}

std::string cliche(const DeviceState& state) {
    std::string text;
    for (const auto& line : state.settings.headerLines) {
        // The break goes before a line once there is text, so the answer does not end in a line
        // break.
        text += (text.empty() ? "" : kLineBreak) + line;
    }
    return text;
}

// The caller must offer 20 characters before any NUL; reading stops at the first NUL found.
bool roomForStatus(const char* statusText) {
    if (statusText == nullptr) {
        return false;
    }
    // No size is passed in, so the caller shows the room by filling the buffer with characters
    // other than NUL. A buffer holding "ABC" is refused at index 3, and nothing beyond that NUL is
    // read.
    for (std::size_t i = 0; i < kStatusTextLength; ++i) {
        if (statusText[i] == '\0') {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" {

int32_t ZAVRO_Obter_Dados_Usuario(char16_t* out) {
    return answerQuery(out, 1, [](const DeviceState&) {
        return std::string("CNPJ:") + identity::kUserCnpj + " IE:" + identity::kUserStateRegistration +
               " USUARIO:" + zeroPadded(identity::kUserNumber, 2);
    });
}

int32_t ZAVRO_Obter_Tabela_Aliquotas(char16_t* out) {
    return answerQuery(out, 1, taxRateTable);
}

// Shares answerRateTotals with ZAVRO_Obter_Total_JornadaEX; the last argument, false here and true
// there, is what separates the two.
int32_t ZAVRO_Obter_Total_Jornada(const char16_t* kind, const char16_t* count, char16_t* out) {
    return answerRateTotals(kind, count, out, false);
}

int32_t ZAVRO_Obter_Tabela_Pagamentos(char16_t* out) {
    return answerQuery(out, 1, paymentTable);
}

int32_t ZAVRO_Obter_Tabela_NaoFiscais(char16_t* out) {
    return answerQuery(out, 1, totalizerTable);
}

int32_t ZAVRO_Obter_Tabela_Relatorios_Gerenciais(char16_t* out) {
    return answerQuery(out, 1, reportTable);
}

int32_t ZAVRO_Obter_Total_Cancelado(char16_t* out) {
    return answerQuery(out, 1, [](const DeviceState& s) { return amount(s.day.totals.cancelledCents); });
}

int32_t ZAVRO_Obter_Total_Aliquotas(char16_t* out) {
    return answerQuery(out, 1, [](const DeviceState& s) {
        // Adds up the cents of the day's rates whatever the rate. 1000 under one and 250 under
        // another give 1250, padded to the amount width; a day with no entries gives zeros.
        std::int64_t sum = 0;
        for (const auto& [rate, cents] : s.day.totals.byTaxRateCents) {
            sum += cents;
        }
        return zeroPadded(sum, kAmountWidth);
    });
}

int32_t ZAVRO_Obter_Total_Bruto(char16_t* out) {
    return answerQuery(out, 1, [](const DeviceState& s) { return amount(s.day.totals.grossCents); });
}

int32_t ZAVRO_Obter_Total_Descontos(char16_t* out) {
    return answerQuery(out, 1, [](const DeviceState& s) { return amount(s.day.totals.discountCents); });
}

int32_t ZAVRO_Obter_Total_Troco(char16_t* out) {
    return answerQuery(out, 1, [](const DeviceState& s) { return amount(s.day.totals.changeCents); });
}

int32_t ZAVRO_Obter_Total_Acrescimos(char16_t* out) {
    return answerQuery(out, 1, [](const DeviceState& s) { return amount(s.day.totals.surchargeCents); });
}

int32_t ZAVRO_Obter_Dados_Impressora(char16_t* out) {
    return answerQuery(out, 1, [](const DeviceState&) {
        return std::string("MARCA:") + identity::kBrand + " MODELO:" + identity::kModel +
               " FIRMWARE:" + identity::kFirmware + " SERIE:" + identity::kSerial;
    });
}

int32_t ZAVRO_Obter_Cliche_Usuario(char16_t* out) {
    return answerQuery(out, 1, cliche);
}

int32_t ZAVRO_Obter_Data_Hora_Jornada(char16_t* out) {
    return answerQuery(out, 1, [](const DeviceState& s) {
        // With no day open the answer is fourteen zeros instead of a refusal, and openedAt is not
        // read.
        return s.day.open ? clockDigits(s.day.openedAt) : std::string(14, '0');
    });
}

int32_t ZAVRO_Obter_Numero_ECF_Loja(char16_t* out) {
    return answerQuery(out, 1, [](const DeviceState& s) {
        // ECF 1 in store 12 gives "001/0012".
        return zeroPadded(s.settings.ecfNumber, 3) + "/" + zeroPadded(s.settings.storeNumber, 4);
    });
}

int32_t ZAVRO_Obter_Hora_Relogio(char16_t* out) {
    // The time comes from the device, not from the state handed in, so now() has to be callable
    // while a query is running.
    return answerQuery(out, 1, [](const DeviceState&) { return clockDigits(device().now()); });
}

int32_t ZAVRO_Obter_Simbolo_Moeda(char16_t* out) {
    return answerQuery(out, 1, [](const DeviceState& s) { return s.settings.currencySymbol; });
}

int32_t ZAVRO_Obter_Casas_Decimais(char16_t* out) {
    return answerQuery(out, 1, [](const DeviceState&) { return std::string(kDecimals); });
}

int32_t ZAVRO_Obter_Contadores(char16_t* out) {
    return answerQuery(out, 1, [](const DeviceState& s) { return countersAnswer(s.counters); });
}

// Changes nothing, not even the last outcome: the program calls it to look, never to act.
int32_t ZAVRO_Obter_Estado_Impressora(char* statusText) {
    if (!roomForStatus(statusText)) {
        return 1;
    }
    // No fields means the status could not be had; the caller gets 1 and the buffer stays as it
    // was.
    const auto fields = device().status();
    if (!fields) {
        return 1;
    }
    const auto text = formatStatusText(*fields);
    // Copies the text and adds no terminator. Only kStatusTextLength characters were checked
    // above, so the formatted text must never be longer than that.
    std::memcpy(statusText, text.data(), text.size());
    return 0;
}

int32_t ZAVRO_Obter_GT(char16_t* out) {
    return answerQuery(out, 1, [](const DeviceState& s) {
        // The grand total has a width of its own, kGrandTotalWidth, not the one used for the day's
        // amounts.
        return zeroPadded(s.counters.grandTotalCents, kGrandTotalWidth);
    });
}

int32_t ZAVRO_Obter_Linhas_Impressas(char16_t* out) {
    return answerCount(out, [](const DeviceState& s) { return s.day.totals.lines.total; });
}

}  // extern "C"
