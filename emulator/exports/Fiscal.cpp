// The fiscal receipt family: arguments are checked and converted here, the receipt itself lives in the core.
#include <array>
#include <string>
#include <vector>

#include "Answers.h"
#include "Arguments.h"
#include "CommandHelpers.h"
#include "DeviceInstance.h"
#include "UnitDeclaracoesZavro.h"
#include "model/DecimalText.h"
#include "runtime/configuration/SettingsCommands.h"
#include "runtime/documents/DocumentEngine.h"
#include "runtime/documents/ReceiptCommands.h"
#include "runtime/paper/TapeLayout.h"

using namespace zavro::emu;
using namespace zavro::emu::exports;

namespace {

// Lengths in characters of the text, checked here before the sale reaches the core.
constexpr std::size_t kMaxCodeLength = 20;
constexpr std::size_t kMaxUnitLength = 3;
// The most digits of a quantity, a unit price and a payment.
constexpr std::size_t kQuantityDigits = 7;
// The limits count digits, not value: how much a text of 11 digits is worth depends on the
// decimals passed with it.
constexpr std::size_t kUnitPriceDigits = 11;
constexpr std::size_t kPaymentDigits = 15;

// Three digits at most, so 999 is the highest item. Cancelling a whole item and cancelling part of
// one share this, and so refuse a bad number with the same code.
int itemNumberOrFail(Arguments& args, const char16_t* item) {
    return wholeOrFail(args, 1, args.required(1, item), 3, ExecutionCode::InvalidItemNumber);
}

}  // namespace

extern "C" {

int32_t ZAVRO_Fiscal_Abrir_Cupom(const char16_t* consumerId, const char16_t* name, const char16_t* address,
                                 const char16_t* complement, int32_t printConsumer) {
    Arguments args;
    // Takes all five parameters in one step; the non-fiscal receipt uses the same helper, so a
    // change to the consumer rules reaches both.
    const Consumer consumer = consumerOrFail(args, consumerId, name, address, complement, printConsumer);
    return printing(args, [&](Change& change) { return receipt::open(change, consumer); });
}

int32_t ZAVRO_Fiscal_Vender_Item(const char16_t* code, const char16_t* description, const char16_t* quantity,
                                 int32_t quantityDecimals, const char16_t* unit, const char16_t* unitPrice,
                                 int32_t priceDecimals, const char16_t* taxId, int32_t truncate) {
    Arguments args;
    ItemSale sale;
    sale.code = args.text(1, code);
    // Only a code that was given is judged here; a null pointer is left to args.text above. A code
    // of 20 characters passes and one of 21 fails.
    if (code != nullptr && (sale.code.empty() || sale.code.size() > kMaxCodeLength)) {
        // The same execution code serves both faults, and the parameter status tells them apart:
        // EmptyText for an empty code, NoError for one that is too long.
        args.fail(
            CallResult::badField(1, ExecutionCode::InvalidItemCode,
                                 sale.code.empty() ? ParameterStatus::EmptyText : ParameterStatus::NoError));
    }
    sale.description = args.text(2, description);
    // A blank description has its own execution code. As with the code, null is excluded so that
    // it is not reported as blank.
    if (description != nullptr && sale.description.empty()) {
        args.fail(CallResult::badField(2, ExecutionCode::BlankDescription, ParameterStatus::EmptyText));
    }
    // The quantity and the price are only fetched at this stage and converted after field 9. A
    // failure in a later text or in the truncate flag therefore reaches args before a malformed
    // number does; moving the conversions up would change that order.
    const std::string quantityText = args.text(3, quantity);
    sale.unit = args.text(5, unit);
    limitColumns(args, 5, sale.unit, kMaxUnitLength);
    const std::string priceText = args.text(6, unitPrice);
    sale.taxId = args.required(8, taxId);
    sale.truncate = args.number(9, truncate, 0, 1, ExecutionCode::InvalidNumericField) == 1;
    // Text and decimals are two parameters with separate field numbers and codes, so a failure can
    // point at the one that is wrong. A quantity of 1.5 ends up as 1500.
    sale.quantityMilli =
        scaledOrFail(args, Scale::Thousandths,
                     {.text = quantityText,
                      .field = 3,
                      .bad = ExecutionCode::InvalidQuantity,
                      .maxDigits = kQuantityDigits},
                     {.value = quantityDecimals, .field = 4, .bad = ExecutionCode::InvalidQuantityDigits});
    // Kept beside the scaled value because scaling loses it: 1.5 given with one decimal and 1.500
    // given with three are both 1500 thousandths.
    sale.quantityDecimals = quantityDecimals;
    // The price is held in thousandths too, not in cents, so a unit price of 0.125 stays exact as
    // 125.
    sale.unitPriceMilli =
        scaledOrFail(args, Scale::Thousandths,
                     {.text = priceText,
                      .field = 6,
                      .bad = ExecutionCode::InvalidUnitPrice,
                      .maxDigits = kUnitPriceDigits},
                     {.value = priceDecimals, .field = 7, .bad = ExecutionCode::InvalidPriceDigits});
    return printing(args, [&](Change& change) { return receipt::sellItem(change, sale); });
}

int32_t ZAVRO_Fiscal_Obter_SubTotal(char16_t* subtotalOut) {
    // The empty first argument means there is nothing to check. The braces hold the output buffer,
    // its field number, its width and a flag that is true where the caller supplies a buffer;
    // compare ZAVRO_Fiscal_Fechar_Cupom, which has none.
    return printingNumber({}, {subtotalOut, 1, kAmountWidth, true}, [](Change& change, std::int64_t& total) {
        return document::subtotal(change, kFiscalReceiptRules, total);
    });
}

int32_t ZAVRO_Fiscal_Pagamento(const char16_t* method, const char16_t* amount, int32_t decimals,
                               const char16_t* description, const char16_t* extraDescription) {
    Arguments args;
    const std::string methodText = args.required(1, method);
    const auto methodIndex = parseWholeNumber(methodText, 2);
    // A null or empty method is left to required() above, so only a given text that is not a
    // number of at most two digits becomes PaymentMethodNotFound.
    if (method != nullptr && !methodText.empty() && !methodIndex) {
        args.fail(CallResult::badField(1, ExecutionCode::PaymentMethodNotFound));
    }
    const std::string amountText = args.text(2, amount);
    // The 4 is the first of two neighbouring fields, 4 and 5, that make up the note. It is joined
    // before the amount is converted, so its failures come first.
    const std::string note = joinedNote(args, 4, description, extraDescription);
    // No code is named for the decimals in field 3, so the default of that structure applies.
    const std::int64_t cents = centsOrFail(
        args,
        {.text = amountText, .field = 2, .bad = ExecutionCode::InvalidPaidValue, .maxDigits = kPaymentDigits},
        {.value = decimals, .field = 3});
    return printing(args, [&](Change& change) {
        // The 0 only stands in for a method that could not be read. A non-empty one has already
        // failed above, and a missing one was put through required().
        return document::pay(change, kFiscalReceiptRules, methodIndex.value_or(0), cents, note);
    });
}

int32_t ZAVRO_Fiscal_Desconto_Acrescimo_Item(const char16_t* value, int32_t decimals, int32_t discount,
                                             int32_t percentage) {
    Arguments args;
    // The four parameters become one request, in the same way as for the subtotal. The execution
    // code is passed in because the non-fiscal receipt reports InvalidNonFiscalAdjustment instead.
    const AdjustmentRequest request =
        adjustmentOrFail(args, value, decimals, discount, percentage, ExecutionCode::AdjustmentNotAllowed);
    // The rules argument is what ties the shared document functions to the fiscal receipt. The
    // non-fiscal family calls the same functions with kNonFiscalReceiptRules, so a change in them
    // affects both.
    return printing(
        args, [&](Change& change) { return document::adjustItem(change, kFiscalReceiptRules, request); });
}

int32_t ZAVRO_Fiscal_Desconto_Acrescimo_Subtotal(const char16_t* value, int32_t decimals, int32_t discount,
                                                 int32_t percentage) {
    Arguments args;
    const AdjustmentRequest request =
        adjustmentOrFail(args, value, decimals, discount, percentage, ExecutionCode::AdjustmentNotAllowed);
    return printing(
        args, [&](Change& change) { return document::adjustSubtotal(change, kFiscalReceiptRules, request); });
}

int32_t ZAVRO_Fiscal_Cancelar_Cupom(void) {
    // There are no arguments to check, so the command itself is handed over as the callback.
    return printing(receipt::cancel);
}

int32_t ZAVRO_Fiscal_Cancelar_Item(const char16_t* item) {
    Arguments args;
    const int number = itemNumberOrFail(args, item);
    return printing(
        args, [&](Change& change) { return document::cancelItem(change, kFiscalReceiptRules, number); });
}

int32_t ZAVRO_Fiscal_Cancelar_Ultimo_Item(void) {
    // No item number is passed on; which item counts as the last is decided in the document code,
    // not here.
    return printing([](Change& change) { return document::cancelLastItem(change, kFiscalReceiptRules); });
}

int32_t ZAVRO_Fiscal_Cancelar_Desconto_Acrescimo_Item(int32_t discount) {
    Arguments args;
    // 1 asks for the discount to be cancelled and 0 for the increase; any other number is refused,
    // not treated as true.
    const bool isDiscount = args.number(1, discount, 0, 1, ExecutionCode::InvalidNumericField) == 1;
    return printing(args, [&](Change& change) {
        return document::cancelItemAdjustment(change, kFiscalReceiptRules, isDiscount);
    });
}

int32_t ZAVRO_Fiscal_Cancelar_Acrescimo_Desconto_Subtotal(int32_t discount) {
    Arguments args;
    const bool isDiscount = args.number(1, discount, 0, 1, ExecutionCode::InvalidNumericField) == 1;
    return printing(args, [&](Change& change) {
        return document::cancelSubtotalAdjustment(change, kFiscalReceiptRules, isDiscount);
    });
}

int32_t ZAVRO_Fiscal_Cancelar_Item_Parcial(const char16_t* item, const char16_t* quantity, int32_t decimals) {
    Arguments args;
    const int number = itemNumberOrFail(args, item);
    const std::string quantityText = args.text(2, quantity);
    // Uses the unit and digit limit of the sale, so the two quantities can be compared directly:
    // cancelling 0.5 passes 500 against an item sold as 1500.
    const std::int64_t milli =
        scaledOrFail(args, Scale::Thousandths,
                     {.text = quantityText,
                      .field = 2,
                      .bad = ExecutionCode::InvalidQuantity,
                      .maxDigits = kQuantityDigits},
                     {.value = decimals, .field = 3, .bad = ExecutionCode::InvalidQuantityDigits});
    return printing(args, [&](Change& change) { return receipt::cancelPartOfItem(change, number, milli); });
}

int32_t ZAVRO_Fiscal_Imprimir_Mensagem(const char16_t* line1, const char16_t* line2, const char16_t* line3,
                                       const char16_t* line4, const char16_t* line5, const char16_t* line6,
                                       const char16_t* line7, const char16_t* line8) {
    Arguments args;
    // The position in this array gives the field number, so the order must follow the parameter
    // list: index 0 is field 1 and index 7 is field 8.
    const std::array raw{line1, line2, line3, line4, line5, line6, line7, line8};
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const int field = static_cast<int>(i) + 1;
        // Every line is added, whatever it holds, so setMessage receives eight entries and
        // positions are not shifted by unused lines.
        lines.push_back(args.text(field, raw[i]));
        // Each line is measured by itself against the tape width, and the failure names that
        // line's field.
        limitColumns(args, field, lines.back(), kTapeColumns);
    }
    return storing(args, [&](Change& change) { return receipt::setMessage(change, lines); });
}

int32_t ZAVRO_Fiscal_Configurar_Codigo_Barras_Mensagem(int32_t symbology, int32_t moduleWidth, int32_t height,
                                                       int32_t textPosition, int32_t textFont,
                                                       int32_t enabled) {
    Arguments args;
    constexpr ExecutionCode bad = ExecutionCode::InvalidBarcodeSetting;
    // Inside braces the calls run from left to right, so the fields are checked in order from 1 to
    // 6; parentheses would not guarantee that. Module width comes before height here, the reverse
    // of ZAVRO_NaoFiscal_Imprimir_Codigo_Barras.
    BarcodeSetting setting{args.number(1, symbology, 0, 8, bad), args.number(2, moduleWidth, 1, 6, bad),
                           args.number(3, height, 1, 255, bad),  args.number(4, textPosition, 0, 4, bad),
                           args.number(5, textFont, 0, 2, bad),  args.number(6, enabled, 0, 1, bad) == 1};
    return storing(args, [&](Change& change) { return settings::setMessageBarcode(change, setting); });
}

int32_t ZAVRO_Fiscal_Fechar_CupomEx(char16_t* totalOut) {
    // Runs the same close command as ZAVRO_Fiscal_Fechar_Cupom, but hands the total to the caller.
    return printingNumber({}, {totalOut, 1, kAmountWidth, true}, receipt::close);
}

int32_t ZAVRO_Fiscal_Fechar_Cupom(int32_t cutPaper, int32_t feedLines) {
    Arguments args;
    // Both calls are made for their range checks alone: a feed of 11 lines refuses the call, while
    // accepted values are not passed to receipt::close.
    args.number(1, cutPaper, 0, 1, ExecutionCode::InvalidNumericField);
    args.number(2, feedLines, 0, 10, ExecutionCode::InvalidNumericField);
    // receipt::close produces a total, but this export has no parameter for it, hence the null
    // buffer and the false flag.
    return printingNumber(args, {nullptr, 1, kAmountWidth, false}, receipt::close);
}

int32_t ZAVRO_Fiscal_Mensagem_Aplicacao(const char16_t* program, const char16_t* version) {
    Arguments args;
    const std::string name = args.text(1, program);
    const std::string versionText = args.text(2, version);
    // Both texts are fetched before either is measured, so a failure in fetching the version
    // reaches args ahead of a program name that is too wide.
    limitColumns(args, 1, name, kTapeColumns);
    limitColumns(args, 2, versionText, kTapeColumns);
    return storing(args, [&](Change& change) { return settings::setApplication(change, name, versionText); });
}

}  // extern "C"
