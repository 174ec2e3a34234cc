/*
 * Validates the arguments of one call and converts texts to UTF-8. A fault is recorded, not
 * thrown, and the reader still returns a value, so a command can read all its arguments and check
 * ok() before using them.
 */
#include "Arguments.h"

#include <string_view>

#include "Utf16.h"
#include "runtime/paper/CodePage.h"

namespace zavro::emu::exports {

void Arguments::fail(const CallResult& failure) {
    if (!failure_) {
        failure_ = failure;  // the first argument at fault is the one reported
    }
}

namespace {

bool isLineBreak(char16_t c) {
    return c == u'\r' || c == u'\n';
}

}  // namespace

std::string Arguments::text(int field, const char16_t* value) {
    return read(field, value, false);
}

std::string Arguments::lines(int field, const char16_t* value) {
    return read(field, value, true);
}

std::string Arguments::read(int field, const char16_t* value, bool lineBreaks) {
    if (value == nullptr) {
        fail(CallResult::badField(field, ExecutionCode::MissingField, ParameterStatus::NotAPointer));
        return {};
    }
    std::size_t length = 0;
    // The limit is tested before the character is read. A text of 4096 units passes, with its NUL
    // at index 4096; a longer one stops at 4097 and is refused.
    while (length <= kMaxTextLength && value[length] != u'\0') {
        ++length;
    }
    if (length > kMaxTextLength) {
        fail(CallResult::badField(field, ExecutionCode::FieldTooLong));
        return {};
    }
    const std::u16string_view raw(value, length);
    for (const char16_t c : raw) {
        // Every character of the code page is a single UTF-16 unit, so a surrogate is refused too.
        if (!printsOnTheRoll(c) && !(lineBreaks && isLineBreak(c))) {
            fail(CallResult::badField(field, ExecutionCode::InvalidPrintableField));
            return {};
        }
    }
    return toUtf8(raw);
}

std::string Arguments::required(int field, const char16_t* value) {
    std::string result = text(field, value);
    // A text refused for another reason also comes back empty, but its failure was recorded first
    // and stays.
    if (value != nullptr && result.empty()) {
        fail(CallResult::badField(field, ExecutionCode::RequiredField, ParameterStatus::EmptyText));
    }
    return result;
}

// Returns the value even when it is out of range; only the recorded failure tells.
int Arguments::number(int field, std::int32_t value, int low, int high, ExecutionCode invalid) {
    if (value < low || value > high) {
        fail(CallResult::badField(field, invalid));
    }
    return value;
}

}  // namespace zavro::emu::exports
