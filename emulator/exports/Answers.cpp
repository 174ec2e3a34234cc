/*
 * Runs the answering commands: check the arguments, check the buffer, get the text, write it, and
 * turn the outcome into a result code. answerQuery goes through answerQueryOrFail, which reads the
 * device state; answerLocally takes a finished text and settles the call without reading that
 * state. The overloads with Arguments stop at a refused argument before touching the buffer.
 */
#include "Answers.h"

#include "CommandHelpers.h"
#include "DeviceInstance.h"
#include "model/DecimalText.h"

namespace zavro::emu::exports {
namespace {

constexpr std::size_t kCountWidth = 6;

}  // namespace

bool checkBuffer(const AnswerWriter& buffer, int field, std::size_t needed, CallResult& refusal) {
    if (!buffer.valid()) {
        refusal = CallResult::badField(field, ExecutionCode::MissingField, ParameterStatus::NotAPointer);
        return false;
    }
    // With needed at 0 this never refuses, so callers that don't know the length yet check only
    // the pointer and leave the fit to write.
    if (buffer.capacity() < needed) {
        refusal = CallResult::badField(field, ExecutionCode::FieldTooLong);
        return false;
    }
    return true;
}

std::int32_t answerQuery(char16_t* buffer, int field,
                         const std::function<std::string(const DeviceState&)>& answer) {
    return answerQueryOrFail(buffer, field, [&](const DeviceState& state, std::string& text) {
        text = answer(state);
        return CallResult::success();
    });
}

std::int32_t answerQueryOrFail(char16_t* buffer, int field,
                               const std::function<CallResult(const DeviceState&, std::string&)>& answer) {
    AnswerWriter out(buffer);
    CallResult refusal;
    if (!checkBuffer(out, field, 0, refusal)) {
        return resultCode(device().reject(refusal));
    }
    return resultCode(device().read([&](const DeviceState& state) {
        std::string text;
        // A failed answer returns before the write, so the caller's buffer keeps its blanks.
        if (const CallResult found = answer(state, text); !found.ok()) {
            return found;
        }
        // The length is known only now: a 14-character answer in a buffer of 13 blanks is refused
        // whole, not cut.
        return out.write(text) ? CallResult::success()
                               : CallResult::badField(field, ExecutionCode::FieldTooLong);
    }));
}

std::int32_t answerLocally(char16_t* buffer, int field, const std::string& answer) {
    AnswerWriter out(buffer);
    CallResult refusal;
    if (!checkBuffer(out, field, 0, refusal)) {
        return resultCode(device().reject(refusal));
    }
    return resultCode(device().settle(out.write(answer)
                                          ? CallResult::success()
                                          : CallResult::badField(field, ExecutionCode::FieldTooLong)));
}

std::int32_t answerQuery(const Arguments& args, char16_t* buffer, int field,
                         const std::function<std::string(const DeviceState&)>& answer) {
    return args.ok() ? answerQuery(buffer, field, answer) : refuse(args);
}

std::int32_t answerQueryOrFail(const Arguments& args, char16_t* buffer, int field,
                               const std::function<CallResult(const DeviceState&, std::string&)>& answer) {
    return args.ok() ? answerQueryOrFail(buffer, field, answer) : refuse(args);
}

// Takes a function rather than a text, so the answer isn't even computed when an argument was
// refused.
std::int32_t answerLocally(const Arguments& args, char16_t* buffer, int field,
                           const std::function<std::string()>& answer) {
    return args.ok() ? answerLocally(buffer, field, answer()) : refuse(args);
}

// The buffer is the command's first argument, hence field 1; a count of 42 goes out as 000042.
std::int32_t answerCount(char16_t* buffer, std::int64_t (*read)(const DeviceState&)) {
    return answerQuery(buffer, 1, [read](const DeviceState& s) { return zeroPadded(read(s), kCountWidth); });
}

}  // namespace zavro::emu::exports
