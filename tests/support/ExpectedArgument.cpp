/*
 * Builds descriptions of the arguments a library call should receive and compares a recorded call
 * with them. Tests list the expected arguments with the small factory functions and pass the list
 * to expectArguments, which matches by position and hands each pair to expectArgument. The kind
 * decides which members are compared, so a factory fills in just those its kind needs.
 */
#include "ExpectedArgument.h"

#include <gtest/gtest.h>

#include <QString>
#include <utility>

#include "FormTest.h"

using recording::ArgumentKind;

ExpectedArgument text(std::u16string characters) {
    return {.kind = ArgumentKind::Text, .text = std::move(characters)};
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

ExpectedArgument statusBuffer() {
    return {.kind = ArgumentKind::StatusBuffer, .size = 20};
}

// Carries no value, because the handle to compare with comes separately, through the windowHandle
// argument of expectArguments.
ExpectedArgument formWindowHandle() {
    return {.kind = ArgumentKind::Handle};
}

namespace {

void expectBlankBuffer(const recording::Argument& actual, std::size_t size) {
    EXPECT_EQ(actual.size, size);
    EXPECT_TRUE(actual.arrivedBlank) << "buffer arrived as \"" << q(actual.text).toStdString() << "\"";
}

void expectHandle(const recording::Argument& actual, std::optional<std::intptr_t> windowHandle) {
    // An expected handle with nothing to compare counts as a failure, not a pass, and the return
    // keeps the empty optional from being read below.
    if (!windowHandle) {
        ADD_FAILURE() << "a window handle arrived but the test gave none to compare with";
        return;
    }
    EXPECT_EQ(actual.integer, *windowHandle);
}

void expectArgument(const recording::Argument& actual, const ExpectedArgument& expected,
                    std::optional<std::intptr_t> windowHandle) {
    // Fatal, because the switch below picks the members to compare by the expected kind, and they
    // would say nothing about an argument of another kind.
    ASSERT_EQ(actual.kind, expected.kind);
    EXPECT_FALSE(actual.isNull) << "a null pointer reached the library";
    switch (expected.kind) {
        case ArgumentKind::Text:
            EXPECT_EQ(actual.text, expected.text)
                << "text arrived as \"" << q(actual.text).toStdString() << "\"";
            break;
        case ArgumentKind::Integer:
        case ArgumentKind::OutInteger:
            EXPECT_EQ(actual.integer, expected.integer);
            break;
        case ArgumentKind::Buffer:
        case ArgumentKind::StatusBuffer:
            expectBlankBuffer(actual, expected.size);
            break;
        case ArgumentKind::Handle:
            expectHandle(actual, windowHandle);
            break;
    }
}

}  // namespace

void expectArguments(const recording::Call& call, const std::vector<ExpectedArgument>& expected,
                     std::optional<std::intptr_t> windowHandle) {
    // Guards the indexing in the loop, which runs over the expected list.
    ASSERT_EQ(call.arguments.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "argument " << i + 1);
        // A fatal failure inside ends the check of this argument alone, so the rest are still
        // compared, each under its position counted from 1.
        expectArgument(call.arguments[i], expected[i], windowHandle);
    }
}
