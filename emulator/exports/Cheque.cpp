// The cheque family: currency names, layouts, printing, endorsement and the MICR reading.
#include <string>
#include <vector>

#include "Answers.h"
#include "CommandHelpers.h"
#include "DeviceInstance.h"
#include "UnitDeclaracoesZavro.h"
#include "model/DecimalText.h"
#include "runtime/configuration/SettingsCommands.h"
#include "runtime/stations/ChequeCommands.h"

using namespace zavro::emu;
using namespace zavro::emu::exports;

namespace {

// Digit widths for the numbers given as text, then column limits for the printed texts.
constexpr std::size_t kBankDigits = 3;
constexpr std::size_t kPositionDigits = 4;
constexpr std::size_t kNameColumns = 20;
constexpr std::size_t kChequeTextColumns = 48;

// Reads every argument in field order, then checks the widths, then prints. Both print commands
// come through here and differ only in where the layout is taken from.
std::int32_t printCheque(const char16_t* bank, const char16_t* value, int32_t decimals, const char16_t* payee,
                         const char16_t* city, const char16_t* date, const char16_t* note,
                         cheque::LayoutSource source) {
    Arguments args;
    cheque::ChequeRequest request;
    // required runs first, so an empty bank is reported as a missing required field rather than a
    // bad number.
    request.bank =
        wholeOrFail(args, 1, args.required(1, bank), kBankDigits, ExecutionCode::InvalidNumericField);
    // The amount spans two arguments, so each carries its own field number for the refusal.
    request.cents = centsOrFail(
        args, {.text = args.text(2, value), .field = 2, .bad = ExecutionCode::InvalidNumericField},
        {.value = decimals, .field = 3});
    // Payee and note may be empty, though not null; city and date must have text.
    request.payee = args.text(4, payee);
    request.city = args.required(5, city);
    // If the date was already refused as empty, the failure from readDate changes nothing, as the
    // first one stands.
    if (const CallResult read = cheque::readDate(args.required(6, date), 6, request.date); !read.ok()) {
        args.fail(read);
    }
    request.note = args.text(7, note);
    // These run after all the reads, so an empty date in field 6 is reported ahead of a payee of
    // 60 columns in field 4.
    limitColumns(args, 4, request.payee, kChequeTextColumns);
    // The city may take 30 columns, ten more than a currency name.
    limitColumns(args, 5, request.city, kNameColumns + 10);
    limitColumns(args, 7, request.note, kChequeTextColumns);
    return printing(args, [&](Change& change) { return cheque::print(change, request, source); });
}

// The bank code, then `count` position numbers.
std::int32_t setLayout(int form, const std::vector<const char16_t*>& texts) {
    // The size of the list decides how many positions are read: 6 for form 1 and 9 for form 2.
    Arguments args;
    ChequeLayout layout;
    layout.form = form;
    layout.bank =
        wholeOrFail(args, 1, args.required(1, texts[0]), kBankDigits, ExecutionCode::InvalidNumericField);
    for (std::size_t i = 1; i < texts.size(); ++i) {
        // Fields count from 1 and the bank is the first, so p3, at index 3, is field 4.
        const int field = static_cast<int>(i) + 1;
        layout.positions.push_back(wholeOrFail(args, field, args.required(field, texts[i]), kPositionDigits,
                                               ExecutionCode::InvalidNumericField));
    }
    return storing(args, [&](Change& change) { return cheque::setLayout(change, layout); });
}

// Shared by the two endorsement commands that take a position, which therefore must keep line,
// column and orientation as their arguments 1 to 3.
cheque::EndorsementPosition positionOrFail(Arguments& args, const char16_t* line, const char16_t* column,
                                           int32_t orientation) {
    cheque::EndorsementPosition position;
    position.line = wholeOrFail(args, 1, args.required(1, line), 3, ExecutionCode::InvalidNumericField);
    position.column = wholeOrFail(args, 2, args.required(2, column), 3, ExecutionCode::InvalidNumericField);
    // Only 0 and 1 are accepted.
    position.orientation = args.number(3, orientation, 0, 1, ExecutionCode::InvalidNumericField);
    return position;
}

}  // namespace

extern "C" {

int32_t ZAVRO_Cheque_Configurar_Moeda(const char16_t* singular, const char16_t* plural) {
    Arguments args;
    // Braces evaluate their items from left to right, so when both names are bad the singular,
    // field 1, is the one reported. Parentheses would not guarantee that order.
    const CurrencyNames names{args.required(1, singular), args.required(2, plural)};
    limitColumns(args, 1, names.singular, kNameColumns);
    limitColumns(args, 2, names.plural, kNameColumns);
    return storing(args, [&](Change& change) { return settings::setCurrency(change, names); });
}

// Form 1 carries six positions after the bank. Their order in the list is the order in which they
// are stored in the layout.
int32_t ZAVRO_Cheque_Configurar_Parametros1(const char16_t* bank, const char16_t* p1, const char16_t* p2,
                                            const char16_t* p3, const char16_t* p4, const char16_t* p5,
                                            const char16_t* p6) {
    return setLayout(1, {bank, p1, p2, p3, p4, p5, p6});
}

int32_t ZAVRO_Cheque_Configurar_Parametros2(const char16_t* bank, const char16_t* p1, const char16_t* p2,
                                            const char16_t* p3, const char16_t* p4, const char16_t* p5,
                                            const char16_t* p6, const char16_t* p7, const char16_t* p8,
                                            const char16_t* p9) {
    return setLayout(2, {bank, p1, p2, p3, p4, p5, p6, p7, p8, p9});
}

// Prints with the layout registered in the device.
int32_t ZAVRO_Cheque_Imprimir(const char16_t* bank, const char16_t* value, int32_t decimals,
                              const char16_t* payee, const char16_t* city, const char16_t* date,
                              const char16_t* note) {
    return printCheque(bank, value, decimals, payee, city, date, note, cheque::LayoutSource::Registered);
}

// Takes the same arguments and checks as ZAVRO_Cheque_Imprimir, but the layout comes from the bank
// table.
int32_t ZAVRO_Cheque_ImprimirEX(const char16_t* bank, const char16_t* value, int32_t decimals,
                                const char16_t* payee, const char16_t* city, const char16_t* date,
                                const char16_t* note) {
    return printCheque(bank, value, decimals, payee, city, date, note, cheque::LayoutSource::BankTable);
}

// The empty braces leave the position at its defaults; ZAVRO_Endosso_Estacao_Cheque is the variant
// that sets it.
int32_t ZAVRO_Cheque_Preparar_Endosso(void) {
    return storing([](Change& change) { return cheque::prepareEndorsement(change, {}); });
}

int32_t ZAVRO_Endosso_Estacao_Cheque(const char16_t* line, const char16_t* column, int32_t orientation) {
    Arguments args;
    const cheque::EndorsementPosition position = positionOrFail(args, line, column, orientation);
    return storing(args, [&](Change& change) { return cheque::prepareEndorsement(change, position); });
}

// Prints the text alone: the position is not an argument here, as it belongs to the preparing
// commands.
int32_t ZAVRO_Cheque_Imprimir_Endosso(const char16_t* text) {
    Arguments args;
    const std::string endorsement = args.required(1, text);
    return printing(args, [&](Change& change) { return cheque::printEndorsement(change, endorsement); });
}

int32_t ZAVRO_Cheque_Ejetar_Endosso(void) {
    return storing(cheque::ejectEndorsement);
}

int32_t ZAVRO_Cheque_Cancelar_Impressao(void) {
    return storing(cheque::cancel);
}

// Position and text come in one call, so the text is field 4 here and not field 1 as in
// ZAVRO_Cheque_Imprimir_Endosso.
int32_t ZAVRO_Endosso_Estacao_ChequeEX(const char16_t* line, const char16_t* column, int32_t orientation,
                                       const char16_t* text) {
    Arguments args;
    const cheque::EndorsementPosition position = positionOrFail(args, line, column, orientation);
    const std::string endorsement = args.required(4, text);
    return printing(args, [&](Change& change) { return cheque::endorse(change, position, endorsement); });
}

// Formats the identity of the last cheque held in the device state. As a query it stores nothing,
// and it refuses a buffer with fewer blanks than the line has characters.
int32_t ZAVRO_Cheque_Ler_MICR(char16_t* out) {
    return answerQuery(out, 1, [](const DeviceState& s) { return cmc7Line(cheque::lastChequeIdentity(s)); });
}

}  // extern "C"
