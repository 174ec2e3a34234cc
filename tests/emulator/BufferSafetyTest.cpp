// Output buffers: answers stay within the blanks the caller gave, and too small a buffer is refused whole.
#include <cstring>

#include "InterfaceFixture.h"

namespace {

// Calls the query functions with buffers that are too short and long enough, then checks the
// caller's text, the memory past it and the status code. A table pairs each simple query with its
// answer length and one loop drives them; the fiscal memory reading, the printer status and the
// refused subtotal need other arguments or a follow-up call and have tests of their own. The
// blanks in a buffer tell the function how much room it has, so they must be in place before the
// call.
struct QueryCase {
    const char* name;
    int32_t (*function)(char16_t*);
    std::size_t answerLength;
};

const QueryCase kQueries[] = {
    {"subtotal", ZAVRO_Fiscal_Obter_SubTotal, 14},     {"gross", ZAVRO_Obter_Total_Bruto, 14},
    {"change", ZAVRO_Obter_Total_Troco, 14},           {"grand_total", ZAVRO_Obter_GT, 18},
    {"counters", ZAVRO_Obter_Contadores, 76},          {"clock", ZAVRO_Obter_Hora_Relogio, 14},
    {"day_opened", ZAVRO_Obter_Data_Hora_Jornada, 14}, {"receipt_state", ZAVRO_Obter_Estado_Cupom, 53},
};

class BufferSafetyTest : public InterfaceTest {};

TEST_F(BufferSafetyTest, AnswersFitExactlyAndOneLessIsRefused) {
    openReceiptWithItem();
    for (const auto& c : kQueries) {
        SCOPED_TRACE(c.name);
        // For the 14-character subtotal this gives 13 blanks. The answer must not be cut to fit,
        // so all 13 have to survive.
        Buffer tooSmall(c.answerLength - 1);
        EXPECT_NE(c.function(tooSmall.data()), 0);
        EXPECT_EQ(tooSmall.text(), std::string(c.answerLength - 1, ' '));
        EXPECT_TRUE(tooSmall.guardIntact());
        EXPECT_EQ(readStatus().execution, 0x0210u);
        Buffer exact(c.answerLength);
        EXPECT_EQ(c.function(exact.data()), 0);
        // An answer with no blank left in it has filled its whole length; counters is exempt from
        // this check.
        EXPECT_EQ(exact.text().find(' ') == std::string::npos || std::string(c.name) == "counters", true);
        EXPECT_TRUE(exact.guardIntact());
    }
}

TEST_F(BufferSafetyTest, FiscalMemoryReadingStopsAtTheSmallerOfBufferAndDeclaredSize) {
    openPortAndDay();
    ASSERT_EQ(ZAVRO_RelatorioFiscal_RZEx(2), 0);
    // A day passes, 86,400 seconds, between the first closing and the next opening, so the reading
    // below has two records to return.
    advanceClock(24 * 3600);
    ASSERT_EQ(ZAVRO_RelatorioFiscal_Abrir_Dia(), 0);
    ASSERT_EQ(ZAVRO_RelatorioFiscal_RZEx(2), 0);
    Buffer data(250);
    int32_t size = 0;
    // Declares more room than it has: the blanks win.
    EXPECT_NE(ZAVRO_RelatorioFiscal_Leitura_MF(u"1", u"2", 8, data.data(), u"", &size, 10000), 0);
    EXPECT_EQ(readStatus().execution, 0x0809u);  // one record fits, the other waits
    EXPECT_TRUE(data.guardIntact());
    EXPECT_GT(size, 0);
    EXPECT_LE(size, 250);
    // Declares less room than it has: the declared size wins.
    Buffer big(1000);
    EXPECT_NE(ZAVRO_RelatorioFiscal_Leitura_MF(u"1", u"2", 8, big.data(), u"", &size, 50), 0);
    // Not even one record fits in 50, so size comes back as 0 and does not keep the count from the
    // reading above.
    EXPECT_EQ(size, 0);
    EXPECT_EQ(big.text(), std::string(1000, ' '));
}

TEST_F(BufferSafetyTest, StatusQueryNeedsTwentyCharactersAndWritesNoMore) {
    char text[32];
    std::memset(text, 'G', sizeof text);
    // Twenty blanks and a terminator inside 32 bytes of G: the answer may use positions 0 to 19,
    // and the G at 21 would show a write past the terminator.
    std::memset(text, ' ', 20);
    text[20] = '\0';
    EXPECT_EQ(ZAVRO_Obter_Estado_Impressora(text), 0);
    EXPECT_EQ(text[20], '\0');
    EXPECT_EQ(text[21], 'G');
    // Ten blanks are half of what the answer needs, so they must come back untouched.
    char shortText[11] = "          ";
    EXPECT_NE(ZAVRO_Obter_Estado_Impressora(shortText), 0);
    EXPECT_STREQ(shortText, "          ");
    EXPECT_NE(ZAVRO_Obter_Estado_Impressora(nullptr), 0);
}

TEST_F(BufferSafetyTest, RefusedSubtotalLeavesTheReceiptSelling) {
    openReceiptWithItem();
    Buffer tooSmall(5);
    EXPECT_NE(ZAVRO_Fiscal_Obter_SubTotal(tooSmall.data()), 0);
    // Still in the item phase: another sale is accepted.
    EXPECT_EQ(ZAVRO_Fiscal_Vender_Item(u"1", u"Item", u"1", 0, u"un", u"100", 2, u"Ta", 1), 0);
}

}  // namespace
