// What the export families share: refusing bad arguments, running a command, reading common arguments.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Arguments.h"
#include "runtime/device/Device.h"
#include "runtime/documents/ReceiptCommands.h"
#include "runtime/files/OutputFolder.h"

namespace zavro::emu::exports {

// One file a command writes into the output folder, and the argument that named it (0: none).
struct FileWrite {
    OutputPath path;
    std::string bytes;
    int field;
};

// Writes each file in turn; the first that fails is reported with 0003 on its argument.
CallResult writeFiles(const std::vector<FileWrite>& files);

// Reports the first bad argument and returns the failure result.
std::int32_t refuse(const Arguments& args);
// A command that prints: it needs the paper, the cover closed and the printer online.
std::int32_t printing(const Device::Mutation& mutation);
// A command that only changes the printer's memory.
std::int32_t storing(const Device::Mutation& mutation);
// As above, unless an argument was refused: then the first bad one is reported and nothing runs.
std::int32_t printing(const Arguments& args, const Device::Mutation& mutation);
std::int32_t storing(const Arguments& args, const Device::Mutation& mutation);
// Where a command that prints answers its number: the caller's buffer (argument `field`), zero-padded to
// `width` digits. A buffer that is not `required` may be null and then gets nothing.
struct NumberAnswer {
    char16_t* buffer;
    int field;
    std::size_t width;
    bool required;
};
using Counting = std::function<CallResult(Change&, std::int64_t&)>;
// The buffer is checked first, then the arguments; the number is written only when the command succeeds.
std::int32_t printingNumber(const Arguments& args, const NumberAnswer& answer, const Counting& command);
// A command that only reads the printer, unless an argument was refused.
std::int32_t reading(const Arguments& args, const Device::Reading& reading);

// The most digits an amount has.
inline constexpr std::size_t kMaxAmountDigits = 13;
// The decimal places a number given as digits is returned with.
enum class Scale { Cents = 2, Thousandths = 3 };
// The argument that gives a number's digits: its text, its place in the call, the code a bad text is
// refused with, and at most how many digits it has.
struct DigitsArgument {
    std::string_view text;
    int field;
    ExecutionCode bad;
    std::size_t maxDigits = kMaxAmountDigits;
};
// The argument that says how many of those digits are decimals (0 to 3), and its refusal.
struct DecimalsArgument {
    std::int32_t value;
    int field;
    ExecutionCode bad = ExecutionCode::InvalidNumericField;
};
// The number the two arguments give, at `scale`; a bad argument is refused and gives 0.
std::int64_t scaledOrFail(Arguments& args, Scale scale, const DigitsArgument& digits,
                          const DecimalsArgument& decimals);
// An amount in cents.
std::int64_t centsOrFail(Arguments& args, const DigitsArgument& digits, const DecimalsArgument& decimals);
// A whole number of at most `maxDigits` digits.
int wholeOrFail(Arguments& args, int field, const std::string& digits, std::size_t maxDigits,
                ExecutionCode invalid);
// A discount or surcharge (arguments 1 to 4); a bad value is refused with `badValue`, which differs
// between the fiscal and the non-fiscal receipt.
AdjustmentRequest adjustmentOrFail(Arguments& args, const char16_t* value, std::int32_t decimals,
                                   std::int32_t discount, std::int32_t percentage, ExecutionCode badValue);
// A payment's note: the description, then the extra description after a blank.
std::string joinedNote(Arguments& args, int field, const char16_t* description, const char16_t* extra);
// The consumer block of a receipt: CPF/CNPJ or nothing, a name of at most 48 columns, an address.
Consumer consumerOrFail(Arguments& args, const char16_t* id, const char16_t* name, const char16_t* address,
                        const char16_t* complement, std::int32_t printConsumer);
// Refuses a text wider than `maxColumns` with 0210.
void limitColumns(Arguments& args, int field, const std::string& text, std::size_t maxColumns);

}  // namespace zavro::emu::exports
