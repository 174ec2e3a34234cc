// The state of the stations and of the documents around the receipt, as one stored section.
#pragma once

#include "DeviceState.h"
#include "KeyValueText.h"

namespace zavro::emu {

// Voucher, management report, last document, authentication, cheque station and customer display.
KeyValueText encodeStations(const DeviceState& state);
void decodeStations(const KeyValueText& in, DeviceState& state);

}  // namespace zavro::emu
