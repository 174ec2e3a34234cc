// A state and one command's change over it, as the device hands them to a core command.
#pragma once

#include <optional>

#include "model/DeviceState.h"
#include "runtime/device/Change.h"

namespace zavro::emu {

struct CommandFixture {
    DeviceState state = DeviceState::factory();
    Change change{state, 0};
};

// Every document the printer can have open, for tables of what each allows.
inline constexpr OpenDocument kOpenDocuments[] = {
    OpenDocument::FiscalReceipt,    OpenDocument::CreditDebitVoucher, OpenDocument::VoucherReversal,
    OpenDocument::ManagementReport, OpenDocument::NonFiscalReceipt,   OpenDocument::ChequeOrAuthentication,
};

}  // namespace zavro::emu
