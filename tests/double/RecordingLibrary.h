// A recording stand-in for the printer library: it logs every call with its arguments
// and answers as the test scripted it (results, status text, data for buffers).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace recording {

enum class ArgumentKind { Text, Integer, Buffer, StatusBuffer, OutInteger, Handle };

struct Argument {
    ArgumentKind kind;
    std::u16string text{};      // Text: its characters; Buffer: what arrived before the call
    bool isNull = false;        // a null pointer arrived
    std::int64_t integer = 0;   // Integer and Handle; OutInteger: the value it held on arrival
    std::size_t size = 0;       // Buffer and StatusBuffer: characters before the NUL
    bool arrivedBlank = false;  // Buffer and StatusBuffer: nothing but blanks arrived
};

struct Call {
    std::string function;
    std::vector<Argument> arguments;
};

using BufferFiller = std::function<void(std::string_view function, std::size_t argumentIndex,
                                        char16_t* buffer, std::size_t size)>;

struct Script {
    std::map<std::string, std::int32_t, std::less<>> results;  // by function name; 0 when absent
    // Written into every 8-bit status buffer (at most its size); nullopt leaves the blanks.
    std::optional<std::string> statusText = std::string(20, '0');
    std::int32_t statusQueryResult = 0;      // what ZAVRO_Obter_Estado_Impressora returns
    BufferFiller fillBuffer;                 // writes into UTF-16 output buffers; none by default
    std::optional<std::int32_t> outInteger;  // stored through every int32_t* argument
};

Script& script();
const std::vector<Call>& calls();
// The calls other than the refresh's status queries: every ZAVRO_Obter_Estado_Impressora
// call is left out unless includeStatusQueries.
std::vector<Call> commandCalls(bool includeStatusQueries = false);
std::size_t statusQueryCount();
// Forgets the calls and restores the default script.
void reset();

// Fills a buffer with the repeated pattern, up to its size.
BufferFiller fillWithPattern(std::u16string pattern);

Argument capture(std::string_view function, std::size_t index, const char16_t* text);
Argument capture(std::string_view function, std::size_t index, char16_t* buffer);
Argument capture(std::string_view function, std::size_t index, std::int32_t value);
Argument capture(std::string_view function, std::size_t index, std::int32_t* output);
Argument capture(std::string_view function, std::size_t index, char* statusBuffer);
Argument capture(std::string_view function, std::size_t index, std::intptr_t handle);
std::int32_t finish(Call call);

template <typename... Args>
std::int32_t record(const char* function, Args... args) {
    Call call{function, {}};
    std::size_t index = 0;
    (call.arguments.push_back(capture(function, index++, args)), ...);
    return finish(std::move(call));
}

}  // namespace recording
