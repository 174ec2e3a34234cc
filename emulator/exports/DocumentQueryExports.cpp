// Queries of the receipt's items and of the last document.
#include <string>

#include "Answers.h"
#include "Arguments.h"
#include "ClockDigits.h"
#include "CommandHelpers.h"
#include "DecimalText.h"
#include "DeviceInstance.h"
#include "TapeLayout.h"
#include "UnitDeclaracoesZavro.h"

using namespace zavro::emu;
using namespace zavro::emu::exports;

namespace {

constexpr std::size_t kCodeColumns = 20;
constexpr std::size_t kDescriptionColumns = 11;

// The receipt being issued, else the one closed last.
const Receipt* latestReceipt(const DeviceState& state) {
    if (state.receipt) {
        return &*state.receipt;
    }
    return state.closedReceipt ? &*state.closedReceipt : nullptr;
}

// 0 sold, 1 cancelled, 2 partly cancelled.
int itemStatus(const ReceiptItem& item) {
    if (item.fullyCancelled()) {
        return 1;
    }
    return item.cancelledQuantityMilli > 0 ? 2 : 0;
}

// "001;code;description(11);qty(7, 3 dec);unit;price(11, 3 dec);tax;net total(14);status".
std::string itemAnswer(const ReceiptItem& item) {
    return zeroPadded(item.number, 3) + ";" + fitColumns(item.code, kCodeColumns) + ";" +
           fitColumns(item.description, kDescriptionColumns) + ";" + zeroPadded(item.quantityMilli, 7) + ";" +
           fitColumns(item.unit, 3) + ";" + zeroPadded(item.unitPriceMilli, 11) + ";" +
           fitColumns(item.taxId, 2) + ";" + zeroPadded(item.netCents(), kAmountWidth) + ";" +
           std::to_string(itemStatus(item));
}

}  // namespace

extern "C" {

int32_t ZAVRO_Obter_Numero_Ultimo_Item(char16_t* out) {
    return answerQuery(out, 1, [](const DeviceState& s) {
        const Receipt* receipt = latestReceipt(s);
        return zeroPadded(receipt ? static_cast<std::int64_t>(receipt->items.size()) : 0, 3);
    });
}

int32_t ZAVRO_Obter_Informacao_Item(const char16_t* item, char16_t* out) {
    Arguments args;
    const int number = wholeOrFail(args, 1, args.required(1, item), 3, ExecutionCode::InvalidItemNumber);
    return answerQueryOrFail(args, out, 2, [number](const DeviceState& s, std::string& text) {
        const Receipt* receipt = latestReceipt(s);
        if (receipt == nullptr || number < 1 || static_cast<std::size_t>(number) > receipt->items.size()) {
            return CallResult::badField(1, ExecutionCode::InvalidItemNumber);
        }
        text = itemAnswer(receipt->items[static_cast<std::size_t>(number) - 1]);
        return CallResult::success();
    });
}

int32_t ZAVRO_Obter_Informacao_Ultimo_Documento(char16_t* out) {
    return answerQueryOrFail(out, 1, [](const DeviceState& s, std::string& text) {
        const LastDocument& last = s.lastDocument;
        if (last.coo == 0) {
            return CallResult::failure(ExecutionCode::NoMoreData);
        }
        text = last.kind + "," + zeroPadded(last.coo, 6) + "," + clockDigits(last.at);
        return CallResult::success();
    });
}

}  // extern "C"
