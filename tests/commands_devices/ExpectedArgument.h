// What a test expects one recorded library argument to be.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "RecordingLibrary.h"

struct ExpectedArgument {
    recording::ArgumentKind kind;
    std::u16string text{};     // Text
    std::int64_t integer = 0;  // Integer; OutInteger: the value it must hold on arrival
    std::size_t size = 0;      // Buffer: its length in characters, arriving blank
};

ExpectedArgument text(std::u16string value);
ExpectedArgument integer(std::int64_t value);
ExpectedArgument blankBuffer(std::size_t size);
ExpectedArgument outIntegerAtZero();
// The form's native window handle, known only once the form exists.
ExpectedArgument formWindowHandle();

// Checks every argument of the call in order; a Handle must equal windowHandle.
void expectArguments(const recording::Call& call, const std::vector<ExpectedArgument>& expected,
                     std::intptr_t windowHandle);
