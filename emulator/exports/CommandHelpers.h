// What the export families share: refusing bad arguments, running a command, reading common arguments.
#pragma once

#include <cstdint>
#include <string>

#include "Arguments.h"
#include "Device.h"
#include "ReceiptCommands.h"

namespace zavro::emu::exports {

// Reports the first bad argument and returns the failure result.
std::int32_t refuse(const Arguments& args);
// A command that prints: it needs the paper, the cover closed and the printer online.
std::int32_t printing(const Device::Mutation& mutation);
// A command that only changes the printer's memory.
std::int32_t storing(const Device::Mutation& mutation);

// An amount given as digits with `decimals` decimal places (0 to 3), in cents.
std::int64_t centsOrFail(Arguments& args, const std::string& digits, int decimals, int digitsField,
                         ExecutionCode badDigits, int decimalsField);
// A whole number of at most `maxDigits` digits.
int wholeOrFail(Arguments& args, int field, const std::string& digits, std::size_t maxDigits,
                ExecutionCode invalid);
AdjustmentRequest adjustmentOrFail(Arguments& args, const char16_t* value, std::int32_t decimals,
                                   std::int32_t discount, std::int32_t percentage);
// The consumer block of a receipt: CPF/CNPJ or nothing, a name of at most 48 columns, an address.
Consumer consumerOrFail(Arguments& args, const char16_t* id, const char16_t* name, const char16_t* address,
                        const char16_t* complement, std::int32_t printConsumer);
// Refuses a text wider than `maxColumns` with 0210.
void limitColumns(Arguments& args, int field, const std::string& text, std::size_t maxColumns);

}  // namespace zavro::emu::exports
