// The execution-status codes and their texts (row T6), for the program and the emulator alike.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

struct ExecutionStatusEntry {
    std::uint16_t code;
    std::u16string_view text;
};

// Every listed code in ascending order.
std::span<const ExecutionStatusEntry> executionStatusTable();

// The text for a code, or "Erro desconhecido" for any value not listed.
std::u16string_view executionStatusText(std::int32_t code);
