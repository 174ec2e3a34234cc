/*
 * Builds descriptions of expected library arguments and compares a recorded call with them. Each
 * builder sets just the fields its kind is judged by and leaves the others at their defaults.
 * expectArguments settles the count first, then hands each pair to expectArgument, which picks its
 * comparison by the expected kind.
 */
#include "ExpectedArgument.h"

#include <gtest/gtest.h>

#include <utility>

using recording::ArgumentKind;

ExpectedArgument text(std::u16string value) {
    return {.kind = ArgumentKind::Text, .text = std::move(value)};
}

ExpectedArgument integer(std::int64_t value) {
    return {.kind = ArgumentKind::Integer, .integer = value};
}

ExpectedArgument blankBuffer(std::size_t size) {
    return {.kind = ArgumentKind::Buffer, .size = size};
}

ExpectedArgument outIntegerAtZero() {
    return {.kind = ArgumentKind::OutInteger, .integer = 0};
}

// Carries no value: the comparison for this kind uses the windowHandle parameter and ignores the
// integer field.
ExpectedArgument formWindowHandle() {
    return {.kind = ArgumentKind::Handle};
}

namespace {

void expectArgument(const recording::Argument& actual, const ExpectedArgument& expected,
                    std::intptr_t windowHandle) {
    // A fatal failure returns from this helper alone, so a wrong kind skips the value checks of
    // this argument while the caller's loop goes on to the next one.
    ASSERT_EQ(actual.kind, expected.kind);
    EXPECT_FALSE(actual.isNull);
    switch (expected.kind) {
        case ArgumentKind::Text:
            EXPECT_EQ(actual.text, expected.text);
            break;
        case ArgumentKind::Integer:
        case ArgumentKind::OutInteger:
            EXPECT_EQ(actual.integer, expected.integer);
            break;
        case ArgumentKind::Buffer:
            EXPECT_EQ(actual.size, expected.size);
            EXPECT_TRUE(actual.arrivedBlank);
            break;
        case ArgumentKind::Handle:
            EXPECT_EQ(actual.integer, windowHandle);
            break;
        case ArgumentKind::StatusBuffer:
            ADD_FAILURE() << "a command never passes a status buffer";
            break;
    }
}

}  // namespace

void expectArguments(const recording::Call& call, const std::vector<ExpectedArgument>& expected,
                     std::intptr_t windowHandle) {
    // Leaves before the loop when the counts differ, since the loop indexes both lists by the same
    // i.
    ASSERT_EQ(call.arguments.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "argument " << i + 1);
        expectArgument(call.arguments[i], expected[i], windowHandle);
    }
}
