// Printing a bar code on the tape, alone or inside the documents that allow one.
#pragma once

#include "model/CallResult.h"
#include "runtime/device/Change.h"
#include "runtime/paper/Barcode.h"

namespace zavro::emu::barcode {

// Allowed with no document open, in a management report or in a credit/debit voucher; inside any
// other document it is refused with 0102.
CallResult print(Change& change, const BarcodeRequest& request);

}  // namespace zavro::emu::barcode
