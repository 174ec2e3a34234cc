// The two yes/no items: only the flag's first byte, and only the value 1, selects the first text.
#include <gtest/gtest.h>

#include <QString>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "RecordingFormTest.h"

namespace {

// One value left in the flag and the text the item must then show.
struct FlagCase {
    const char* name;
    const char* component;
    std::optional<std::int32_t> stored;  // nullopt: the library leaves the flag alone
    const char16_t* shown;
};

void PrintTo(const FlagCase& c, std::ostream* out) {
    *out << c.name;
}

// Each case gets its own fixture, so a flag scripted for one cannot leak into the next.
class YesNoItemTest : public RecordingFormTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(YesNoItemTest, ShowsTheTextTheFlagSelects) {
    // Scripts a whole 32-bit value although the item looks at one byte of it, which lets a case
    // set the higher bytes separately. With nullopt the flag keeps the value it had before the
    // call.
    recording::script().outInteger = GetParam().stored;
    click(GetParam().component);

    // The box count is settled first because the next line indexes the list.
    ASSERT_EQ(dialogs->boxes.size(), 1U);
    EXPECT_EQ(dialogs->boxes[0].text, q(GetParam().shown));
}

// The value 2 shows that being non-zero is not enough. 0x0101 is 257, whose low byte is 1, so it
// reads as enabled; 0x0100 is 256, whose low byte is 0, so it reads as disabled although the whole
// integer is not zero. The untouched cases require the flag to start as something other than 1.
INSTANTIATE_TEST_SUITE_P(
    Flags, YesNoItemTest,
    ::testing::Values(
        FlagCase{"CorteOne", "ZAVROObterEstadoCortePapel1", 1, u"Corte do papel habilitado"},
        FlagCase{"CorteZero", "ZAVROObterEstadoCortePapel1", 0, u"Corte do papel desabilitado"},
        FlagCase{"CorteTwo", "ZAVROObterEstadoCortePapel1", 2, u"Corte do papel desabilitado"},
        FlagCase{"CorteUntouched", "ZAVROObterEstadoCortePapel1", std::nullopt,
                 u"Corte do papel desabilitado"},
        FlagCase{"CorteFirstByteOne", "ZAVROObterEstadoCortePapel1", 0x0101, u"Corte do papel habilitado"},
        FlagCase{"CorteFirstByteZero", "ZAVROObterEstadoCortePapel1", 0x0100, u"Corte do papel desabilitado"},
        FlagCase{"VeraoOne", "ZAVROObterEstadoHorarioVerao1", 1, u"Horário de verão habilitado"},
        FlagCase{"VeraoZero", "ZAVROObterEstadoHorarioVerao1", 0, u"Horário de verão desabilitado"},
        FlagCase{"VeraoTwo", "ZAVROObterEstadoHorarioVerao1", 2, u"Horário de verão desabilitado"},
        FlagCase{"VeraoUntouched", "ZAVROObterEstadoHorarioVerao1", std::nullopt,
                 u"Horário de verão desabilitado"},
        FlagCase{"VeraoFirstByteOne", "ZAVROObterEstadoHorarioVerao1", 0x0101,
                 u"Horário de verão habilitado"}),
    [](const ::testing::TestParamInfo<FlagCase>& info) { return info.param.name; });

}  // namespace
