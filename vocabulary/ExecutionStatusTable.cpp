// The execution-status codes the printer reports and the text shown for each.
#include "ExecutionStatusTable.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::u16string_view kUnknownCode = u"Erro desconhecido";

// The shared table keeps its rows in ascending code order so a lookup can bisect it.
constexpr std::array kExecutionStatuses = std::to_array<ExecutionStatusEntry>({
#define ZAVRO_EXECUTION_CODE(code, name, text) {code, text},
#include "ExecutionCodes.def"
});

constexpr bool byCode(const ExecutionStatusEntry& left, const ExecutionStatusEntry& right) {
    return left.code < right.code;
}

constexpr bool strictlyAscending() {
    const auto outOfOrder = [](const ExecutionStatusEntry& left, const ExecutionStatusEntry& right) {
        return !byCode(left, right);
    };
    return std::adjacent_find(kExecutionStatuses.begin(), kExecutionStatuses.end(), outOfOrder) ==
           kExecutionStatuses.end();
}

// A repeated or misplaced code would make the bisecting lookup miss or pick the wrong text.
static_assert(strictlyAscending(), "execution codes must be unique and in ascending order");

}  // namespace

std::span<const ExecutionStatusEntry> executionStatusTable() {
    return kExecutionStatuses;
}

std::u16string_view executionStatusText(std::int32_t code) {
    // Codes are 16-bit; anything wider cannot be listed and must not be truncated into a match.
    if (code < 0 || code > 0xFFFF) {
        return kUnknownCode;
    }
    const ExecutionStatusEntry key{static_cast<std::uint16_t>(code), {}};
    const auto found = std::lower_bound(kExecutionStatuses.begin(), kExecutionStatuses.end(), key, byCode);
    if (found == kExecutionStatuses.end() || found->code != key.code) {
        return kUnknownCode;
    }
    return found->text;
}
