// What a test expects one recorded library argument to be, and the check that compares a
// recorded call with a list of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "RecordingLibrary.h"

struct ExpectedArgument {
    recording::ArgumentKind kind;
    std::u16string text{};     // Text: its exact characters
    std::int64_t integer = 0;  // Integer: its value; OutInteger: the value it holds on arrival
    std::size_t size = 0;      // Buffer and StatusBuffer: the blanks it holds on arrival
};

ExpectedArgument text(std::u16string characters);
ExpectedArgument integer(std::int64_t value);
ExpectedArgument blankBuffer(std::size_t size);
ExpectedArgument outIntegerAtZero();
// The 20-character buffer the printer status is written into.
ExpectedArgument statusBuffer();
// The form's native window handle, known only once the form exists.
ExpectedArgument formWindowHandle();

// Checks every argument of the call in order; a Handle must equal windowHandle, which only
// a caller whose items pass the handle gives.
void expectArguments(const recording::Call& call, const std::vector<ExpectedArgument>& expected,
                     std::optional<std::intptr_t> windowHandle = std::nullopt);
