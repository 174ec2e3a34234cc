#include "ExportTable.h"

#include <algorithm>
#include <tuple>

#include "UnitDeclaracoesZavro.h"

namespace fuzzing {
namespace {

template <typename... Args>
std::int32_t callWith(std::int32_t (*function)(Args...), CallArguments& arguments) {
    // A braced list builds the arguments left to right, in the order of the line's fields.
    std::tuple<Args...> values{arguments.next<Args>()...};
    return std::apply(function, values);
}

template <auto Function>
std::int32_t invoke(CallArguments& arguments) {
    return callWith(Function, arguments);
}

// Waiting for a file sleeps for real, up to ten minutes: an input would spend its time asleep
// and trip the fuzzer's timeout. A wait asked for is made no wait at all (a negative one is
// still refused); the rest of the call runs as given.
template <>
std::int32_t invoke<&ZAVRO_Sys_Aguardar_Arquivo>(CallArguments& arguments) {
    const char16_t* name = arguments.next<const char16_t*>();
    const std::int32_t seconds = std::min(arguments.next<std::int32_t>(), 0);
    const std::int32_t pollSeconds = arguments.next<std::int32_t>();
    const std::int32_t removeFound = arguments.next<std::int32_t>();
    return ZAVRO_Sys_Aguardar_Arquivo(name, seconds, pollSeconds, removeFound);
}

#define ZAVRO_FUNCTION(name, parameters, arguments) ExportEntry{#name, &invoke<&name>},

// The library's 148 functions, in the order the declarations list them (generated from the header).
constexpr ExportEntry kExports[] = {
#include "DeclaredFunctions.inc"
};

#undef ZAVRO_FUNCTION

}  // namespace

std::span<const ExportEntry> exportTable() {
    return kExports;
}

}  // namespace fuzzing
