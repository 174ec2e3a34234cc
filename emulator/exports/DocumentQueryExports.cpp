// Queries of the receipt's items and of the last document.
#include <string>

#include "Answers.h"
#include "Arguments.h"
#include "ClockDigits.h"
#include "CommandHelpers.h"
#include "DecimalText.h"
#include "DeviceInstance.h"
#include "ReceiptQueries.h"
#include "TapeLayout.h"
#include "UnitDeclaracoesZavro.h"

using namespace zavro::emu;
using namespace zavro::emu::exports;

namespace {

// These widths belong to the answer's layout, which callers take apart, so changing one changes
// the exported format.
constexpr std::size_t kCodeColumns = 20;
constexpr std::size_t kDescriptionColumns = 11;

// "001;code;description(11);qty(7, 3 dec);unit;price(11, 3 dec);tax;net total(14);status".
std::string itemAnswer(const ReceiptItem& item) {
    // Quantity and unit price are in thousandths, the net total in cents. Item 7 with 1.5 units at
    // 2.50 starts with 007 and carries 0001500 and 00000002500. The status is the enumerator's
    // number without padding, so renumbering the enum would change the answer.
    return zeroPadded(item.number, 3) + ";" + fitColumns(item.code, kCodeColumns) + ";" +
           fitColumns(item.description, kDescriptionColumns) + ";" + zeroPadded(item.quantityMilli, 7) + ";" +
           fitColumns(item.unit, 3) + ";" + zeroPadded(item.unitPriceMilli, 11) + ";" +
           fitColumns(item.taxId, 2) + ";" + zeroPadded(item.netCents(), kAmountWidth) + ";" +
           std::to_string(static_cast<int>(itemStatus(item)));
}

}  // namespace

extern "C" {

int32_t ZAVRO_Obter_Numero_Ultimo_Item(char16_t* out) {
    return answerQuery(out, 1, [](const DeviceState& s) {
        const Receipt* receipt = latestReceipt(s);
        // With no receipt the answer is 000 and not an error; a receipt with three items gives
        // 003.
        return zeroPadded(receipt ? static_cast<std::int64_t>(receipt->items.size()) : 0, 3);
    });
}

int32_t ZAVRO_Obter_Informacao_Item(const char16_t* item, char16_t* out) {
    Arguments args;
    const int number = wholeOrFail(args, 1, args.required(1, item), 3, ExecutionCode::InvalidItemNumber);
    return answerQueryOrFail(args, out, 2, [number](const DeviceState& s, std::string& text) {
        // This pointer hides the text parameter of the same name. findItem fills it, and it is
        // dereferenced only when the search succeeded; otherwise the text is emptied and the
        // failure returned.
        const ReceiptItem* item = nullptr;
        const CallResult found = findItem(s, number, item);
        text = found.ok() ? itemAnswer(*item) : std::string();
        return found;
    });
}

int32_t ZAVRO_Obter_Informacao_Ultimo_Documento(char16_t* out) {
    return answerQueryOrFail(out, 1, [](const DeviceState& s, std::string& text) {
        const LastDocument& last = s.lastDocument;
        // A COO of 0 marks that there is no last document, so the call fails with NoMoreData
        // before any text is built. Otherwise a COO of 42 is answered as 000042, between the kind
        // and the clock digits.
        if (last.coo == 0) {
            return CallResult::failure(ExecutionCode::NoMoreData);
        }
        text = last.kind + "," + zeroPadded(last.coo, 6) + "," + clockDigits(last.at);
        return CallResult::success();
    });
}

}  // extern "C"
