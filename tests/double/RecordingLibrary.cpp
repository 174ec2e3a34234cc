/*
 * Holds the log and the script behind the recorded calls. For each argument, the capture overload
 * chosen by its type notes what arrived and then writes any scripted output through the pointer;
 * finish then logs the call and picks its result. Log and script are shared by the whole process,
 * so whatever one test leaves there reaches the next until reset is called.
 */
#include "RecordingLibrary.h"

#include <algorithm>
#include <cstring>

namespace recording {
namespace {

constexpr std::string_view kStatusQuery = "ZAVRO_Obter_Estado_Impressora";

std::vector<Call>& mutableCalls() {
    static std::vector<Call> log;
    return log;
}

// Buffer sizes come from here, so a buffer must arrive filled and NUL-terminated; u"ab" gives 2.
// Callers check for null first.
template <typename Char>
std::size_t lengthBeforeNul(const Char* text) {
    std::size_t length = 0;
    while (text[length] != Char{0})
        ++length;
    return length;
}

}  // namespace

Script& script() {
    static Script current;
    return current;
}

// This is the live log, which later calls extend and reset empties; commandCalls returns copies
// instead.
const std::vector<Call>& calls() {
    return mutableCalls();
}

std::vector<Call> commandCalls(bool includeStatusQueries) {
    std::vector<Call> result;
    std::copy_if(
        mutableCalls().begin(), mutableCalls().end(), std::back_inserter(result),
        [includeStatusQueries](const Call& c) { return includeStatusQueries || c.function != kStatusQuery; });
    return result;
}

std::size_t statusQueryCount() {
    return static_cast<std::size_t>(std::count_if(mutableCalls().begin(), mutableCalls().end(),
                                                  [](const Call& c) { return c.function == kStatusQuery; }));
}

void reset() {
    mutableCalls().clear();
    script() = Script{};
}

// "ab" in a buffer of 5 gives "ababa". An empty pattern writes nothing, and testing for it also
// keeps the modulo from dividing by zero.
BufferFiller fillWithPattern(std::u16string pattern) {
    return [pattern = std::move(pattern)](std::string_view, std::size_t, char16_t* buffer, std::size_t size) {
        for (std::size_t i = 0; i < size && !pattern.empty(); ++i)
            buffer[i] = pattern[i % pattern.size()];
    };
}

Argument capture(std::string_view, std::size_t, const char16_t* text) {
    Argument argument{.kind = ArgumentKind::Text, .isNull = text == nullptr};
    if (text != nullptr)
        argument.text.assign(text, lengthBeforeNul(text));
    return argument;
}

// What arrived is copied before the filler overwrites it. A buffer of length 0 counts as blank,
// since all_of holds for an empty range.
Argument capture(std::string_view function, std::size_t index, char16_t* buffer) {
    Argument argument{.kind = ArgumentKind::Buffer, .isNull = buffer == nullptr};
    if (buffer == nullptr)
        return argument;
    argument.size = lengthBeforeNul(buffer);
    argument.text.assign(buffer, argument.size);
    argument.arrivedBlank =
        std::all_of(argument.text.begin(), argument.text.end(), [](char16_t c) { return c == u' '; });
    if (script().fillBuffer)
        script().fillBuffer(function, index, buffer, argument.size);
    return argument;
}

Argument capture(std::string_view, std::size_t, std::int32_t value) {
    return Argument{.kind = ArgumentKind::Integer, .integer = value};
}

Argument capture(std::string_view, std::size_t, std::int32_t* output) {
    Argument argument{.kind = ArgumentKind::OutInteger, .isNull = output == nullptr};
    if (output == nullptr)
        return argument;
    // Taken before the scripted value replaces it, so the log keeps what the caller passed in.
    argument.integer = *output;
    if (script().outInteger)
        *output = *script().outInteger;
    return argument;
}

Argument capture(std::string_view, std::size_t, char* statusBuffer) {
    Argument argument{.kind = ArgumentKind::StatusBuffer, .isNull = statusBuffer == nullptr};
    if (statusBuffer == nullptr)
        return argument;
    argument.size = lengthBeforeNul(statusBuffer);
    argument.arrivedBlank =
        std::all_of(statusBuffer, statusBuffer + argument.size, [](char c) { return c == ' '; });
    if (script().statusText) {
        const std::string& text = *script().statusText;
        // The shorter length wins: 20 scripted characters put 18 into a buffer of 18, while a
        // shorter text leaves the tail as it arrived. The NUL is not overwritten.
        std::memcpy(statusBuffer, text.data(), std::min(text.size(), argument.size));
    }
    return argument;
}

Argument capture(std::string_view, std::size_t, std::intptr_t handle) {
    return Argument{.kind = ArgumentKind::Handle, .integer = handle};
}

std::int32_t finish(Call call) {
    // The name is read here because the move below empties the call.
    const bool statusQuery = call.function == kStatusQuery;
    const auto found = script().results.find(call.function);
    mutableCalls().push_back(std::move(call));
    // Status queries answer from statusQueryResult even if results has an entry under their name.
    if (statusQuery)
        return script().statusQueryResult;
    return found != script().results.end() ? found->second : 0;
}

}  // namespace recording
