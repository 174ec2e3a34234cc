// The printer's own clock and the fiscal day's date: a day belongs to the date it opened on, its Z
// may come after midnight, and nothing is issued dated before what the printer issued last.
#include <string>

#include "InterfaceFixture.h"
#include "runtime/device/ClockSetting.h"

namespace {

using zavro::emu::ClockOutcome;

class PrinterClockTest : public InterfaceTest {
  protected:
    // Sets the printer's clock as a technician does: with the port closed, through the store.
    ClockOutcome setClock(const char* text) {
        std::string error;
        auto panel = zavro::emu::ControlPanel::open(folder_.path(), error);
        EXPECT_TRUE(panel) << error;
        // The host's time goes in along with the new one, and afterwards the printer's clock keeps
        // moving with the host's: set to 23:59:00, it reads 00:01:00 after advanceClock(120). A
        // panel that could not be opened gives Failed instead of being dereferenced.
        return panel ? zavro::emu::setPrinterClock(*panel, zavro::emu::parseClockText(text), testClockTime())
                     : ClockOutcome::Failed;
    }
    void moveClockTo(const char* text) {
        // Closing succeeds only if the port was open, so the result tells whether to open it
        // again. The port has to be free while the clock is set, or the setting is refused with
        // PortHeld.
        const bool wasOpen = ZAVRO_Serial_Fechar_Porta() == 0;
        ASSERT_EQ(setClock(text), ClockOutcome::Done) << text;
        if (wasOpen) {
            openPort();
        }
    }
    // A receipt of 3,50 paid exactly, which takes one COO and puts 350 in the gross total of the
    // next Z.
    void sellAReceipt() {
        ASSERT_EQ(ZAVRO_Fiscal_Abrir_Cupom(u"", u"", u"", u"", 1), 0);
        ASSERT_EQ(ZAVRO_Fiscal_Vender_Item(u"1", u"Item", u"1", 0, u"un", u"350", 2, u"Ta", 1), 0);
        ASSERT_EQ(ZAVRO_Fiscal_Obter_SubTotal(Buffer(20).data()), 0);
        ASSERT_EQ(ZAVRO_Fiscal_Pagamento(u"1", u"350", 2, u"", u""), 0);
        ASSERT_EQ(ZAVRO_Fiscal_Fechar_Cupom(1, 0), 0);
    }
    std::string lastReduction() { return query(ZAVRO_Obter_Dados_Ultima_RZ, 200); }
    std::string counters() { return query(ZAVRO_Obter_Contadores, 76); }
    // The call is made while the arguments are evaluated, so the status read here is that of the
    // refused call, as long as no other command comes in between.
    void expectRefused(int result, unsigned code) {
        EXPECT_NE(result, 0);
        EXPECT_EQ(readStatus().execution, code);
    }
};

struct IssuingCall {
    const char* name;
    // A plain function pointer is enough, because none of the lambdas in the table captures
    // anything.
    int (*call)();
};

// Documents of every kind that a day past its date refuses.
const IssuingCall kIssuingCalls[] = {
    {"receipt", [] { return ZAVRO_Fiscal_Abrir_Cupom(u"", u"", u"", u"", 1); }},
    {"x_reading", [] { return ZAVRO_RelatorioFiscal_LeituraX(); }},
    {"non_fiscal_receipt", [] { return ZAVRO_NaoFiscal_Abrir_Comprovante(u"", u"", u"", u"", 1); }},
    {"withdrawal", [] { return ZAVRO_NaoFiscal_Sangria(u"100", 2); }},
    {"management_report", [] { return ZAVRO_NaoFiscal_Abrir_Relatorio_Gerencial(u"1"); }},
    {"paper_feed", [] { return ZAVRO_Impressora_Avancar_Papel(2); }},
};

TEST_F(PrinterClockTest, ADayPastMidnightTakesOnlyItsZWhichKeepsItsDate) {
    openPort();
    // The clock is set before the day opens, so the day is dated the 17th with one minute left.
    moveClockTo("2025-12-17 23:59:00");
    ASSERT_EQ(ZAVRO_RelatorioFiscal_Abrir_Dia(), 0);
    sellAReceipt();
    moveClockTo("2025-12-18 00:10:00");
    for (const auto& c : kIssuingCalls) {
        SCOPED_TRACE(c.name);
        const std::string before = counters();
        expectRefused(c.call(), 0x0804);
        // A refused document must not use up a number: the Z below still gets COO 2, right after
        // the receipt.
        EXPECT_EQ(counters(), before);
    }
    ASSERT_EQ(ZAVRO_RelatorioFiscal_RZEx(0), 0);
    // The Z carries two sources of time: the date is that of the day it closes, the 17th, while
    // 00:10:00 is the clock at the moment it was issued, already on the 18th.
    EXPECT_NE(lastReduction().find("CRZ:0001 COO:000002 DATA:17/12/2025 00:10:00 VB:00000000000350"),
              std::string::npos)
        << lastReduction();
    EXPECT_NE(readFile("tape.txt").find("DATA DO MOVIMENTO                     17/12/2025"),
              std::string::npos);
    // The date's own day then opens and sells as usual.
    ASSERT_EQ(ZAVRO_RelatorioFiscal_Abrir_Dia(), 0);
    sellAReceipt();
    // Left without its Z into the 19th, the 18th refuses sales, then its Z carries the 18th.
    moveClockTo("2025-12-19 08:00:00");
    expectRefused(ZAVRO_Fiscal_Abrir_Cupom(u"", u"", u"", u"", 1), 0x0804);
    ASSERT_EQ(ZAVRO_RelatorioFiscal_RZEx(0), 0);
    EXPECT_NE(lastReduction().find("DATA:18/12/2025 08:00:00"), std::string::npos) << lastReduction();
    // The fiscal memory by dates finds each Z under the day it closed.
    Buffer lines(400);
    int32_t size = 0;
    ASSERT_EQ(ZAVRO_RelatorioFiscal_Leitura_MF(u"17122025", u"17122025", 0, lines.data(), u"", &size, 400),
              0);
    // The search is for the 17th alone. It finds the first Z, although that was issued on the
    // 18th, and not the second, which closed the 18th.
    EXPECT_EQ(lines.text().substr(0, 9), "CRZ:0001 ");
    EXPECT_EQ(lines.text().find("CRZ:0002"), std::string::npos);
}

TEST_F(PrinterClockTest, AReceiptOpenAtMidnightMayBeFinishedButSellsNoMore) {
    openPort();
    moveClockTo("2025-12-17 23:59:00");
    ASSERT_EQ(ZAVRO_RelatorioFiscal_Abrir_Dia(), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Abrir_Cupom(u"", u"", u"", u"", 1), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Vender_Item(u"1", u"Item", u"1", 0, u"un", u"350", 2, u"Ta", 1), 0);
    advanceClock(120);  // the host's clock passes midnight while the receipt is open
    // Only the new item is refused. The subtotal, payment and closing that follow are accepted,
    // and the Z shows 350, the first item alone.
    expectRefused(ZAVRO_Fiscal_Vender_Item(u"2", u"Item", u"1", 0, u"un", u"350", 2, u"Ta", 1), 0x0804);
    ASSERT_EQ(ZAVRO_Fiscal_Obter_SubTotal(Buffer(20).data()), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Pagamento(u"1", u"350", 2, u"", u""), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Fechar_Cupom(1, 0), 0);
    ASSERT_EQ(ZAVRO_RelatorioFiscal_RZEx(0), 0);
    EXPECT_NE(lastReduction().find("DATA:17/12/2025 00:01:00 VB:00000000000350"), std::string::npos)
        << lastReduction();
}

TEST_F(PrinterClockTest, AClockBehindTheLastDocumentIssuesNothing) {
    openPortAndDay();
    sellAReceipt();
    ASSERT_EQ(ZAVRO_RelatorioFiscal_RZEx(0), 0);
    const std::string before = counters();
    const std::string fiscalMemory = lastReduction();
    // The clock is now three hours before the Z just issued, so even opening a day is refused.
    advanceClock(-3 * 3600);  // the host's clock set back
    expectRefused(ZAVRO_RelatorioFiscal_Abrir_Dia(), 0x0503);
    // Together with the step back this is 21 hours after the Z, which falls on the next date, so a
    // new day can open.
    advanceClock(24 * 3600);
    ASSERT_EQ(ZAVRO_RelatorioFiscal_Abrir_Dia(), 0);
    sellAReceipt();
    // Behind the receipt just sold but still on the day's own date, so the refusals give 0x0503
    // and not the 0x0804 of a day past its date.
    advanceClock(-3 * 3600);
    for (const auto& c : kIssuingCalls) {
        SCOPED_TRACE(c.name);
        const std::string now = counters();
        expectRefused(c.call(), 0x0503);
        EXPECT_EQ(counters(), now);
    }
    // A day past its date still takes its Z, but a clock that is behind refuses that too.
    expectRefused(ZAVRO_RelatorioFiscal_RZEx(0), 0x0503);
    // Without this check, two empty answers would pass the comparison that follows.
    EXPECT_NE(lastReduction(), "");
    EXPECT_EQ(lastReduction(), fiscalMemory);
    // Back at the exact moment of the last receipt: an equal time is accepted, and only an earlier
    // one is refused.
    advanceClock(3 * 3600);
    ASSERT_EQ(ZAVRO_RelatorioFiscal_RZEx(0), 0);
    EXPECT_NE(counters(), before);
}

TEST_F(PrinterClockTest, TheClockIsSetOnlyWithThePortFreeNoDocumentOpenAndNeverBackwards) {
    openPortAndDay();
    EXPECT_EQ(setClock("2030-01-01 00:00:00"), ClockOutcome::PortHeld);
    ASSERT_EQ(ZAVRO_Fiscal_Abrir_Cupom(u"", u"", u"", u"", 1), 0);
    ASSERT_EQ(ZAVRO_Serial_Fechar_Porta(), 0);
    // Closing the port does not close the receipt, so it still blocks the setting until it is
    // cancelled, which needs the port open again.
    EXPECT_EQ(setClock("2030-01-01 00:00:00"), ClockOutcome::DocumentOpen);
    openPort();
    ASSERT_EQ(ZAVRO_Fiscal_Cancelar_Cupom(), 0);
    ASSERT_EQ(ZAVRO_Serial_Fechar_Porta(), 0);
    // Earlier than the receipt just cancelled, while 18:30 on the same date is later and is
    // accepted.
    EXPECT_EQ(setClock("2025-12-16 14:00:00"), ClockOutcome::BeforeLastDocument);
    ASSERT_EQ(setClock("2025-12-16 18:30:00"), ClockOutcome::Done);
    openPort();
    // The answer is day, month, year, hour, minute and second without separators.
    EXPECT_EQ(query(ZAVRO_Obter_Hora_Relogio, 14), "16122025183000");
}

TEST(ClockTextTest, OnlyRealMomentsAreRead) {
    // In order: a day that February lacks, an hour past 23, no time, another date layout, a
    // character left over at the end, and nothing.
    for (const char* wrong : {"2025-02-31 10:00:00", "2025-12-17 24:00:00", "2025-12-17",
                              "17/12/2025 10:00:00", "2025-12-17 10:00:00x", ""}) {
        EXPECT_FALSE(zavro::emu::parseClockText(wrong)) << wrong;
    }
    const auto read = zavro::emu::parseClockText("2024-02-29 23:59:59");
    ASSERT_TRUE(read);
    // Writing the moment back must give the same text, here on a leap day and in its last second.
    EXPECT_EQ(zavro::emu::clockText(*read), "2024-02-29 23:59:59");
}

}  // namespace
