// Walks the 42 items: each click makes its one call, refreshes the panel, then shows its boxes.
#include <QString>
#include <cstdint>
#include <ostream>

#include "DeviceItems.h"
#include "FormTest.h"
#include "Retorno.h"

// Names a failing case by its component rather than by its bytes.
void PrintTo(const DeviceItem& item, std::ostream* out) {
    *out << item.component;
}

namespace {

class DeviceItemTest : public FormTest, public testing::WithParamInterface<DeviceItem> {};

TEST_P(DeviceItemTest, CallsItsFunctionThenRefreshesThenShowsItsMessages) {
    const DeviceItem& item = GetParam();
    recording::script().fillBuffer = recording::fillWithPattern(kBufferPattern);
    recording::script().outInteger = kStoredIndex;

    click(item.component);

    const std::vector<recording::Call> calls = recording::commandCalls(true);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].function, item.function);
    expectArguments(calls[0], item.arguments, static_cast<std::intptr_t>(form->winId()));
    EXPECT_EQ(calls[1].function, "ZAVRO_Obter_Estado_Impressora");
    EXPECT_EQ(row(1), q(item.reportedName));
    EXPECT_EQ(row(7), QStringLiteral("SUCESSO"));
    EXPECT_EQ(dialogs->messages(), item.messages);
    for (const ShownBox& box : dialogs->boxes)
        EXPECT_EQ(box.panel[0], q(item.reportedName)) << "the box opened before the refresh ended";
}

// Every item keeps the library's result, the three Sys window items included: a failed
// call must never read as success.
TEST_P(DeviceItemTest, NonZeroResultIsKeptAndReadsErro) {
    const DeviceItem& item = GetParam();
    recording::script().results[item.function] = 5;

    click(item.component);

    EXPECT_EQ(Retorno, 5);
    EXPECT_EQ(row(7), QStringLiteral("ERRO"));
    EXPECT_EQ(row(1), q(item.reportedName));
}

INSTANTIATE_TEST_SUITE_P(Devices, DeviceItemTest, testing::ValuesIn(deviceItems()),
                         [](const testing::TestParamInfo<DeviceItem>& info) { return info.param.component; });

}  // namespace
