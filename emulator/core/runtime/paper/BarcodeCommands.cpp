/*
 * Passes the lines of renderBarcode to the change once the open document allows them; a refusal
 * prints nothing. The symbology is not checked here, so checkBarcode must have passed before.
 */
#include "runtime/paper/BarcodeCommands.h"

namespace zavro::emu::barcode {

namespace {

bool allowsBarcode(OpenDocument document) {
    return document == OpenDocument::None || document == OpenDocument::ManagementReport ||
           document == OpenDocument::CreditDebitVoucher;
}

}  // namespace

CallResult print(Change& change, const BarcodeRequest& request) {
    if (!allowsBarcode(change.state.document)) {
        return CallResult::failure(ExecutionCode::InvalidForDocument);
    }
    for (auto& line : renderBarcode(request)) {
        change.print(std::move(line));
    }
    return CallResult::success();
}

}  // namespace zavro::emu::barcode
