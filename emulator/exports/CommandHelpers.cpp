/*
 * Stands between the exported calls and the shared device. A call first reads its arguments into
 * an Arguments object; the helpers ending in OrFail record a refusal there and still return a
 * value, so reading can go on to the last argument. The wrappers then either reject the recorded
 * failure or hand the command to the device, stating whether it needs the printer ready to print,
 * needs just the port, or only reads. Read every argument before calling a wrapper, because that
 * is where the refusal is acted on.
 */
#include "CommandHelpers.h"

#include "Answers.h"
#include "DeviceInstance.h"
#include "model/DecimalText.h"
#include "runtime/paper/TapeLayout.h"

namespace zavro::emu::exports {

namespace {

constexpr std::size_t kMaxNameColumns = 48;

}  // namespace

// Stops at the first failure and leaves the files written before it in place. An empty list
// succeeds.
CallResult writeFiles(const std::vector<FileWrite>& files) {
    const OutputFolder folder(device().folder());
    for (const auto& file : files) {
        if (!folder.write(file.path, file.bytes)) {
            return CallResult::badField(file.field, ExecutionCode::InternalProcessError);
        }
    }
    return CallResult::success();
}

std::int32_t refuse(const Arguments& args) {
    return resultCode(device().reject(args.failure()));
}

std::int32_t printing(const Device::Mutation& mutation) {
    return resultCode(device().change(Needs::Printing, mutation));
}

std::int32_t storing(const Device::Mutation& mutation) {
    return resultCode(device().change(Needs::Port, mutation));
}

std::int32_t printing(const Arguments& args, const Device::Mutation& mutation) {
    return args.ok() ? printing(mutation) : refuse(args);
}

std::int32_t storing(const Arguments& args, const Device::Mutation& mutation) {
    return args.ok() ? storing(mutation) : refuse(args);
}

std::int32_t printingNumber(const Arguments& args, const NumberAnswer& answer, const Counting& command) {
    AnswerWriter out(answer.buffer);
    CallResult refusal;
    // A required buffer is always checked, so a missing one is refused. An optional one is checked
    // only when the caller passed it.
    if ((answer.required || out.valid()) && !checkBuffer(out, answer.field, answer.width, refusal)) {
        return resultCode(device().reject(refusal));
    }
    return printing(args, [&](Change& change) {
        std::int64_t number = 0;
        const CallResult done = command(change, number);
        // The validity test is repeated because an absent optional buffer gets this far.
        if (done.ok() && out.valid()) {
            out.write(zeroPadded(number, answer.width));
        }
        return done;
    });
}

std::int32_t reading(const Arguments& args, const Device::Reading& reading) {
    return args.ok() ? resultCode(device().read(reading)) : refuse(args);
}

std::int64_t scaledOrFail(Arguments& args, Scale scale, const DigitsArgument& digits,
                          const DecimalsArgument& decimals) {
    // Tested before parsing because parseScaled takes this value as its decimal count. The early
    // return leaves the digits unread, so only this argument is refused.
    if (decimals.value < 0 || decimals.value > 3) {
        args.fail(CallResult::badField(decimals.field, decimals.bad));
        return 0;
    }
    // The enumerator's value is the number of decimals in the result: "1234" with 1 decimal means
    // 123.4 and gives 12340 at Cents.
    const auto value = parseScaled(digits.text, decimals.value, static_cast<int>(scale), 3, digits.maxDigits);
    if (!value) {
        args.fail(CallResult::badField(digits.field, digits.bad));
    }
    // A 0 here can be a real zero or a refusal; only args.ok() tells them apart.
    return value.value_or(0);
}

std::int64_t centsOrFail(Arguments& args, const DigitsArgument& digits, const DecimalsArgument& decimals) {
    return scaledOrFail(args, Scale::Cents, digits, decimals);
}

int wholeOrFail(Arguments& args, int field, const std::string& digits, std::size_t maxDigits,
                ExecutionCode invalid) {
    const auto number = parseWholeNumber(digits, maxDigits);
    if (!number) {
        args.fail(CallResult::badField(field, invalid));
    }
    return number.value_or(0);
}

AdjustmentRequest adjustmentOrFail(Arguments& args, const char16_t* value, std::int32_t decimals,
                                   std::int32_t discount, std::int32_t percentage, ExecutionCode badValue) {
    const std::string text = args.text(1, value);
    AdjustmentRequest request;
    request.discount = args.number(3, discount, 0, 1, ExecutionCode::InvalidNumericField) == 1;
    request.percentage = args.number(4, percentage, 0, 1, ExecutionCode::InvalidNumericField) == 1;
    // Percentages use the same scale as amounts: "55" with 1 decimal becomes 550, which is 5.50
    // percent. The digits are passed as a view, so `text` has to stay alive during the call.
    request.value =
        centsOrFail(args, {.text = text, .field = 1, .bad = badValue}, {.value = decimals, .field = 2});
    return request;
}

std::string joinedNote(Arguments& args, int field, const char16_t* description, const char16_t* extra) {
    std::string note = args.text(field, description);
    // The extra description is taken to be the argument directly after `field`.
    const std::string more = args.text(field + 1, extra);
    if (!more.empty()) {
        // The blank goes in only between two texts, so an extra without a description does not
        // start with one.
        note += (note.empty() ? "" : " ") + more;
    }
    return note;
}

Consumer consumerOrFail(Arguments& args, const char16_t* id, const char16_t* name, const char16_t* address,
                        const char16_t* complement, std::int32_t printConsumer) {
    Consumer consumer{args.text(1, id), args.text(2, name), args.text(3, address)};
    const std::string extra = args.text(4, complement);
    args.number(5, printConsumer, 0, 1, ExecutionCode::InvalidNumericField);
    // Used only as a test for digits; the parsed number is dropped. The length is tested
    // separately: 12 digits parse but are refused, since only 11 or 14 will do. An empty id is
    // accepted.
    const bool digits = parseScaled(consumer.id, 0, 0, 0, 14).has_value();
    if (!consumer.id.empty() && (!digits || (consumer.id.size() != 11 && consumer.id.size() != 14))) {
        args.fail(CallResult::badField(1, ExecutionCode::InvalidNumericField));
    }
    limitColumns(args, 2, consumer.name, kMaxNameColumns);
    if (!extra.empty()) {
        consumer.address += (consumer.address.empty() ? "" : " ") + extra;
    }
    return consumer;
}

void limitColumns(Arguments& args, int field, const std::string& text, std::size_t maxColumns) {
    // Counts display columns, not bytes. A text of exactly maxColumns passes.
    if (displayWidth(text) > maxColumns) {
        args.fail(CallResult::badField(field, ExecutionCode::FieldTooLong));
    }
}

}  // namespace zavro::emu::exports
