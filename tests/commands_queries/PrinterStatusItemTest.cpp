// "ZAVRO_Obter_Estado_Impressora" as a menu item: its own 8-bit buffer, shown raw.
#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "RecordingFormTest.h"

namespace {

using PrinterStatusItemTest = RecordingFormTest;

constexpr const char* kItem = "ZAVROObterEstadoImpressora1";

// Bytes above 0x7F sit in the free-text field (positions 3-4) so the refresh still decodes.
TEST_F(PrinterStatusItemTest, ShowsItsBytesAsWindows1252) {
    recording::script().statusText = std::string("00\x80\xE9") + std::string(16, '0');
    click(kItem);

    ASSERT_EQ(dialogs->messages().size(), 1U);
    EXPECT_EQ(dialogs->messages()[0], QStringLiteral("Estado da impressora: 00€é0000000000000000"));
    EXPECT_EQ(row(2), QStringLiteral("Campos sem erro."));
}

// The item's query and the refresh's each get a buffer of their own, 20 blanks on arrival.
TEST_F(PrinterStatusItemTest, QueriesTwiceWithFreshBuffers) {
    click(kItem);

    const std::vector<recording::Call> calls = recording::commandCalls(true);
    ASSERT_EQ(calls.size(), 2U);
    for (const recording::Call& call : calls) {
        EXPECT_EQ(call.function, "ZAVRO_Obter_Estado_Impressora");
        ASSERT_EQ(call.arguments.size(), 1U);
        EXPECT_EQ(call.arguments[0].kind, recording::ArgumentKind::StatusBuffer);
        EXPECT_EQ(call.arguments[0].size, 20U);
        EXPECT_TRUE(call.arguments[0].arrivedBlank);
    }
}

}  // namespace
