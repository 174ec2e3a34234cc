// The non-fiscal family: non-fiscal receipt, credit/debit voucher, management report, free text, bar code,
// cash withdrawal and change fund.
#include <array>
#include <string>
#include <vector>

#include "Answers.h"
#include "CommandHelpers.h"
#include "DeviceInstance.h"
#include "UnitDeclaracoesZavro.h"
#include "model/DecimalText.h"
#include "runtime/documents/CashMovementCommands.h"
#include "runtime/documents/DocumentEngine.h"
#include "runtime/documents/FreeTextCommands.h"
#include "runtime/documents/ManagementReportCommands.h"
#include "runtime/documents/NonFiscalCommands.h"
#include "runtime/documents/VoucherCommands.h"
#include "runtime/paper/BarcodeCommands.h"
#include "runtime/paper/FreeText.h"

using namespace zavro::emu;
using namespace zavro::emu::exports;

namespace {

// Two digits hold every index of this family, and the instalment count as well, so 99 is the
// highest value that can be given.
constexpr std::size_t kIndexDigits = 2;
// Matches the six digits with which ZAVRO_Obter_Informacao_Ultimo_Documento answers a COO, so that
// part of its answer fits here.
constexpr std::size_t kCooDigits = 6;

// The field number is fixed at 1, so this suits only exports whose first parameter is the cut
// flag. The three close functions call it for the check and ignore the value.
int cutFlagOrFail(Arguments& args, std::int32_t cut) {
    return args.number(1, cut, 0, 1, ExecutionCode::InvalidNumericField);
}

// Reads fields 1 to 4, which opening and reversing a voucher have in common. Both exports must
// keep these parameters first and in this order, or failures would name the wrong field.
voucher::VoucherRequest voucherOrFail(Arguments& args, const char16_t* method, const char16_t* value,
                                      std::int32_t decimals, const char16_t* instalments) {
    voucher::VoucherRequest request;
    request.method =
        wholeOrFail(args, 1, args.required(1, method), kIndexDigits, ExecutionCode::NonFiscalPaymentNotFound);
    // The text is fetched while the argument is being built, so a failure in fetching it is
    // recorded before the conversion starts. No digit limit is given, so the structure's default
    // applies, unlike the 15 digits set for a fiscal payment.
    request.cents = centsOrFail(
        args, {.text = args.text(2, value), .field = 2, .bad = ExecutionCode::InvalidNumericField},
        {.value = decimals, .field = 3});
    // The instalments come as text and have their own execution code, apart from the one for the
    // method.
    request.instalments = wholeOrFail(args, 4, args.required(4, instalments), kIndexDigits,
                                      ExecutionCode::InvalidInstalmentCount);
    return request;
}

// The common end of the three free-text exports. They differ only in how they gather the lines, so
// a change to printing belongs here.
std::int32_t printText(const Arguments& args, const std::vector<std::string>& lines) {
    return printing(args, [&](Change& change) { return freetext::print(change, lines); });
}

// Withdrawal and change fund take the same two parameters and differ only in the command passed
// in. An amount of 10.00 reaches either one as 1000 cents.
std::int32_t cashDocument(const char16_t* value, std::int32_t decimals,
                          CallResult (*command)(Change&, std::int64_t)) {
    Arguments args;
    const std::int64_t cents = centsOrFail(
        args, {.text = args.text(1, value), .field = 1, .bad = ExecutionCode::InvalidNumericField},
        {.value = decimals, .field = 2});
    return printing(args, [&](Change& change) { return command(change, cents); });
}

}  // namespace

extern "C" {

int32_t ZAVRO_NaoFiscal_Abrir_Comprovante(const char16_t* consumerId, const char16_t* name,
                                          const char16_t* address, const char16_t* complement,
                                          int32_t printConsumer) {
    Arguments args;
    // The helper of the fiscal receipt is reused, so a consumer is accepted or refused by the same
    // rules in both families.
    const Consumer consumer = consumerOrFail(args, consumerId, name, address, complement, printConsumer);
    return printing(args, [&](Change& change) { return nonfiscal::open(change, consumer); });
}

int32_t ZAVRO_NaoFiscal_Vender_Item(const char16_t* totalizer, const char16_t* value, int32_t decimals) {
    Arguments args;
    // The totalizer is chosen by its number, so text that is not a number of up to two digits
    // already fails with NonFiscalNotRegistered. Whether the number is in use is not checked at
    // this point.
    const int index = wholeOrFail(args, 1, args.required(1, totalizer), kIndexDigits,
                                  ExecutionCode::NonFiscalNotRegistered);
    const std::int64_t cents = centsOrFail(
        args, {.text = args.text(2, value), .field = 2, .bad = ExecutionCode::InvalidNumericField},
        {.value = decimals, .field = 3});
    return printing(args, [&](Change& change) { return nonfiscal::sellItem(change, index, cents); });
}

int32_t ZAVRO_NaoFiscal_Obter_SubTotal(char16_t* subtotalOut) {
    // The fiscal subtotal with other rules: buffer, field, width and flag are the same, so callers
    // of both families read the total in one format.
    return printingNumber({}, {subtotalOut, 1, kAmountWidth, true}, [](Change& change, std::int64_t& total) {
        return document::subtotal(change, kNonFiscalReceiptRules, total);
    });
}

int32_t ZAVRO_NaoFiscal_Desconto_Acrescimo_Item(const char16_t* value, int32_t decimals, int32_t discount,
                                                int32_t percentage) {
    Arguments args;
    // The conversion is shared with the fiscal receipt; only the execution code for a refused
    // adjustment differs.
    const AdjustmentRequest request = adjustmentOrFail(args, value, decimals, discount, percentage,
                                                       ExecutionCode::InvalidNonFiscalAdjustment);
    return printing(
        args, [&](Change& change) { return document::adjustItem(change, kNonFiscalReceiptRules, request); });
}

int32_t ZAVRO_NaoFiscal_Desconto_Acrescimo_Subtotal(const char16_t* value, int32_t decimals, int32_t discount,
                                                    int32_t percentage) {
    Arguments args;
    const AdjustmentRequest request = adjustmentOrFail(args, value, decimals, discount, percentage,
                                                       ExecutionCode::InvalidNonFiscalAdjustment);
    return printing(args, [&](Change& change) {
        return document::adjustSubtotal(change, kNonFiscalReceiptRules, request);
    });
}

int32_t ZAVRO_NaoFiscal_Pagamento(const char16_t* method, const char16_t* amount, int32_t decimals,
                                  const char16_t* description, const char16_t* extraDescription) {
    Arguments args;
    // The execution code differs from the fiscal payment's PaymentMethodNotFound. As wholeOrFail
    // returns a plain number, no fallback is needed when the payment is made.
    const int index =
        wholeOrFail(args, 1, args.required(1, method), kIndexDigits, ExecutionCode::NonFiscalPaymentNotFound);
    const std::int64_t cents =
        centsOrFail(args, {.text = args.text(2, amount), .field = 2, .bad = ExecutionCode::InvalidPaidValue},
                    {.value = decimals, .field = 3});
    // Joined after the amount is converted, the reverse of the fiscal payment, so here a bad
    // amount reaches args before a bad note.
    const std::string note = joinedNote(args, 4, description, extraDescription);
    return printing(args, [&](Change& change) {
        return document::pay(change, kNonFiscalReceiptRules, index, cents, note);
    });
}

int32_t ZAVRO_NaoFiscal_Cancelar_Item(const char16_t* item) {
    Arguments args;
    // Same three digits and same code as itemNumberOrFail in the fiscal family; keep the two in
    // step.
    const int number = wholeOrFail(args, 1, args.required(1, item), 3, ExecutionCode::InvalidItemNumber);
    return printing(
        args, [&](Change& change) { return document::cancelItem(change, kNonFiscalReceiptRules, number); });
}

int32_t ZAVRO_NaoFiscal_Cancelar_Ultimo_Item(void) {
    return printing([](Change& change) { return document::cancelLastItem(change, kNonFiscalReceiptRules); });
}

int32_t ZAVRO_NaoFiscal_Cancelar_Desconto_Acrescimo_Item(int32_t discount) {
    Arguments args;
    // As in the fiscal family, 1 selects the discount and 0 the increase. The flag is needed
    // because the call names no amount to tell them apart.
    const bool isDiscount = args.number(1, discount, 0, 1, ExecutionCode::InvalidNumericField) == 1;
    return printing(args, [&](Change& change) {
        return document::cancelItemAdjustment(change, kNonFiscalReceiptRules, isDiscount);
    });
}

int32_t ZAVRO_NaoFiscal_Cancelar_Desconto_Acrescimo_Subtotal(int32_t discount) {
    Arguments args;
    // Same flag as for the item, but it concerns the adjustment of the whole receipt, so no item
    // is involved.
    const bool isDiscount = args.number(1, discount, 0, 1, ExecutionCode::InvalidNumericField) == 1;
    return printing(args, [&](Change& change) {
        return document::cancelSubtotalAdjustment(change, kNonFiscalReceiptRules, isDiscount);
    });
}

int32_t ZAVRO_NaoFiscal_Cancelar_Comprovante(void) {
    return printing(nonfiscal::cancel);
}

int32_t ZAVRO_NaoFiscal_Fechar_Comprovante(int32_t cutPaper) {
    Arguments args;
    // Called for its check: a flag of 2 refuses the close, while 0 and 1 lead to the same
    // nonfiscal::close call.
    cutFlagOrFail(args, cutPaper);
    return printing(args, [](Change& change) { return nonfiscal::close(change); });
}

int32_t ZAVRO_NaoFiscal_Abrir_CCD(const char16_t* method, const char16_t* value, int32_t decimals,
                                  const char16_t* instalments) {
    Arguments args;
    // Method, amount and instalments travel as one request, so voucher::open and voucher::reverse
    // receive them in the same form.
    const voucher::VoucherRequest request = voucherOrFail(args, method, value, decimals, instalments);
    return printing(args, [&](Change& change) { return voucher::open(change, request); });
}

int32_t ZAVRO_NaoFiscal_Abrir_Relatorio_Gerencial(const char16_t* report) {
    Arguments args;
    // The report is picked by an index of up to two digits; text that does not fit fails with
    // InvalidReportNumber before management::open is reached.
    const int index =
        wholeOrFail(args, 1, args.required(1, report), kIndexDigits, ExecutionCode::InvalidReportNumber);
    return printing(args, [&](Change& change) { return management::open(change, index); });
}

int32_t ZAVRO_NaoFiscal_Imprimir_LinhaEX(const char16_t* text) {
    Arguments args;
    // One parameter can hold several lines, so it is read with args.lines and then split.
    // ZAVRO_NaoFiscal_Imprimir_Linha reads with args.text and passes exactly one entry.
    const std::string lines = args.lines(1, text);
    return printText(args, splitTextLines(lines));
}

int32_t ZAVRO_NaoFiscal_Imprimir_Linha(const char16_t* text) {
    Arguments args;
    const std::string line = args.text(1, text);
    return printText(args, {line});
}

int32_t ZAVRO_NaoFiscal_Imprimir_15Linhas(const char16_t* line1, const char16_t* line2, const char16_t* line3,
                                          const char16_t* line4, const char16_t* line5, const char16_t* line6,
                                          const char16_t* line7, const char16_t* line8, const char16_t* line9,
                                          const char16_t* line10, const char16_t* line11,
                                          const char16_t* line12, const char16_t* line13,
                                          const char16_t* line14, const char16_t* line15) {
    // As with the fiscal message, the position decides the field number: line1 is field 1 and
    // line15 is field 15. The loop takes its bound from the array, so a line left out here would
    // be dropped without an error.
    const std::array raw{line1, line2,  line3,  line4,  line5,  line6,  line7, line8,
                         line9, line10, line11, line12, line13, line14, line15};
    Arguments args;
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        // All fifteen entries are passed on in order, whatever they hold. Unlike the fiscal
        // message, no column limit is applied to them here.
        lines.push_back(args.text(static_cast<int>(i) + 1, raw[i]));
    }
    return printText(args, lines);
}

int32_t ZAVRO_NaoFiscal_Fechar_CCD(int32_t cutPaper) {
    Arguments args;
    // The voucher and the management report treat the flag as the receipt does: it can refuse the
    // call but is not handed to the close command.
    cutFlagOrFail(args, cutPaper);
    return printing(args, [](Change& change) { return voucher::close(change); });
}

int32_t ZAVRO_NaoFiscal_Fechar_Relatorio_Gerencial(int32_t cutPaper) {
    Arguments args;
    cutFlagOrFail(args, cutPaper);
    return printing(args, [](Change& change) { return management::close(change); });
}

int32_t ZAVRO_NaoFiscal_Cancelar_CCD(const char16_t* method, const char16_t* value, int32_t decimals,
                                     const char16_t* instalments, const char16_t* voucherCoo) {
    Arguments args;
    const voucher::VoucherRequest request = voucherOrFail(args, method, value, decimals, instalments);
    // Field 5 follows the four read by voucherOrFail. At most six digits means 999999 at the
    // highest, which fits an int without overflow.
    const int coo =
        wholeOrFail(args, 5, args.required(5, voucherCoo), kCooDigits, ExecutionCode::InvalidNumericField);
    return printing(args, [&](Change& change) { return voucher::reverse(change, request, coo); });
}

int32_t ZAVRO_NaoFiscal_Cancelar_Pagamento(const char16_t* fromMethod, const char16_t* toMethod,
                                           const char16_t* amount, int32_t decimals) {
    Arguments args;
    // Both methods fail with the same execution code, so only the field number, 1 or 2, shows
    // which one was wrong.
    const int from = wholeOrFail(args, 1, args.required(1, fromMethod), kIndexDigits,
                                 ExecutionCode::PaymentMethodNotFound);
    const int to =
        wholeOrFail(args, 2, args.required(2, toMethod), kIndexDigits, ExecutionCode::PaymentMethodNotFound);
    const std::int64_t cents =
        centsOrFail(args, {.text = args.text(3, amount), .field = 3, .bad = ExecutionCode::InvalidPaidValue},
                    {.value = decimals, .field = 4});
    // The two methods are both plain ints, so the compiler would not notice if they were swapped,
    // and the amount would move the other way.
    return printing(args, [&](Change& change) { return cash::movePayment(change, from, to, cents); });
}

int32_t ZAVRO_NaoFiscal_Nova_Parcela_CCD(void) {
    // Instalment, copy and reprint take no parameters, so whatever they act on must come from the
    // state that the command receives through its Change.
    return printing(voucher::newInstalment);
}

int32_t ZAVRO_NaoFiscal_Nova_Via_CCD(void) {
    return printing(voucher::newCopy);
}

int32_t ZAVRO_NaoFiscal_Reimprimir_CCD(void) {
    return printing(voucher::reprint);
}

int32_t ZAVRO_NaoFiscal_Sangria(const char16_t* value, int32_t decimals) {
    // Only the command separates this from the change fund; amounts and failures are handled alike
    // in cashDocument.
    return cashDocument(value, decimals, cash::withdraw);
}

int32_t ZAVRO_NaoFiscal_Fundo_Troco(const char16_t* value, int32_t decimals) {
    return cashDocument(value, decimals, cash::addChangeFund);
}

int32_t ZAVRO_NaoFiscal_Imprimir_Codigo_Barras(int32_t symbology, int32_t height, int32_t moduleWidth,
                                               int32_t textPosition, int32_t font, const char16_t* data) {
    Arguments args;
    constexpr ExecutionCode bad = ExecutionCode::InvalidBarcodeSetting;
    // Height is field 2 and module width field 3, while the message bar code has them the other
    // way round. Both are plain numbers, so copying one list to the other would compile and check
    // them against the wrong limits. The braces keep the checks in field order.
    BarcodeRequest request{args.number(1, symbology, 0, 8, bad),   args.number(2, height, 1, 255, bad),
                           args.number(3, moduleWidth, 1, 6, bad), args.number(4, textPosition, 0, 4, bad),
                           args.number(5, font, 0, 2, bad),        args.required(6, data)};
    // checkBarcode runs even when an argument has already failed, but its verdict counts only
    // while args is still good. A wrong field is thus reported as such, and not as a bar code that
    // was judged on unusable values.
    if (const CallResult valid = checkBarcode(request); args.ok() && !valid.ok()) {
        args.fail(valid);
    }
    return printing(args, [&](Change& change) { return barcode::print(change, request); });
}

}  // extern "C"
