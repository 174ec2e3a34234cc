// Receipt scenarios run call by call through the auditor's identities, then a Z reduction.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "FiguresAudit.h"
#include "InterfaceFixture.h"

namespace {

// One call of a scenario with the outcome expected. The result is held as a std::function so that
// library functions and lambdas can stand side by side in the tables.
struct Step {
    const char* what;
    std::function<std::int32_t()> call;
    unsigned execution = 0;  // the code expected; 0 for success
};

// The quantity is "1000" with 3 decimals, that is 1,000 unit, so the price with its 2 decimals is
// also the item's amount: u"1000" sells for 10,00.
std::int32_t sell(const char16_t* price, const char16_t* rate) {
    return ZAVRO_Fiscal_Vender_Item(u"1", u"Produto", u"1000", 3, u"un", price, 2, rate, 1);
}

// The amount is thrown away; the call is made because payment must follow a subtotal.
std::int32_t subtotal() {
    Buffer buffer(20);
    return ZAVRO_Fiscal_Obter_SubTotal(buffer.data());
}

std::int32_t open() {
    return ZAVRO_Fiscal_Abrir_Cupom(u"", u"", u"", u"", 0);
}

std::int32_t close() {
    return ZAVRO_Fiscal_Fechar_Cupom(1, 0);
}

std::int32_t reduce() {
    return ZAVRO_RelatorioFiscal_RZEx(2);
}

// 10,00 and 20,00 on two rates, paid exactly with 30,00. The scenarios with several receipts are
// built from copies of it.
const std::vector<Step> kWholeSale = {
    {"open", open},
    {"sell Ta", [] { return sell(u"1000", u"Ta"); }},
    {"sell Tb", [] { return sell(u"2000", u"Tb"); }},
    {"subtotal", subtotal},
    {"pay", [] { return ZAVRO_Fiscal_Pagamento(u"1", u"3000", 2, u"", u""); }},
    {"close", close}};

// Sold 10,00, 2,00 off the item, 1,00 off the subtotal (7,00 due), cancelled before any payment.
const std::vector<Step> kCancelledWhileOpen = {
    {"open", open},
    {"sell", [] { return sell(u"1000", u"Ta"); }},
    {"item discount", [] { return ZAVRO_Fiscal_Desconto_Acrescimo_Item(u"200", 2, 1, 0); }},
    {"subtotal", subtotal},
    {"subtotal discount", [] { return ZAVRO_Fiscal_Desconto_Acrescimo_Subtotal(u"100", 2, 1, 0); }},
    {"cancel", ZAVRO_Fiscal_Cancelar_Cupom}};

// Puts the parts one after another in a single list, so whole receipts can be repeated with single
// calls between them.
std::vector<Step> join(std::vector<std::vector<Step>> parts) {
    std::vector<Step> steps;
    for (auto& part : parts) {
        steps.insert(steps.end(), part.begin(), part.end());
    }
    return steps;
}

struct Scenario {
    const char* name;
    std::vector<Step> steps;
};

// Copies kWholeSale and kCancelledWhileOpen at start-up, so both must be defined above it. In
// item_cancelled the third sale is item 3 although the first two were cancelled, and cancelling
// 0,500 of it leaves 3,50 due. After the cancelled surcharge, 3,33 + 6,67 + 0,01 + 0,07 = 10,08 is
// paid exactly.
const Scenario kScenarios[] = {
    {"item_cancelled",
     {{"open", open},
      {"sell", [] { return sell(u"1000", u"Ta"); }},
      {"sell", [] { return sell(u"500", u"Tb"); }},
      {"cancel item 1", [] { return ZAVRO_Fiscal_Cancelar_Item(u"1"); }},
      {"cancel last item", ZAVRO_Fiscal_Cancelar_Ultimo_Item},
      {"sell", [] { return sell(u"700", u"Tc"); }},
      {"partial cancel", [] { return ZAVRO_Fiscal_Cancelar_Item_Parcial(u"3", u"0500", 3); }},
      {"subtotal", subtotal},
      {"pay", [] { return ZAVRO_Fiscal_Pagamento(u"1", u"1000", 2, u"", u""); }},
      {"close", close}}},
    {"open_receipt_cancelled", kCancelledWhileOpen},
    {"open_receipt_with_surcharge_and_partial_cancel_cancelled",
     {{"open", open},
      {"sell", [] { return sell(u"1000", u"Ta"); }},
      {"partial cancel", [] { return ZAVRO_Fiscal_Cancelar_Item_Parcial(u"1", u"0250", 3); }},
      {"sell", [] { return sell(u"400", u"Tb"); }},
      {"item surcharge", [] { return ZAVRO_Fiscal_Desconto_Acrescimo_Item(u"50", 2, 0, 0); }},
      {"cancel", ZAVRO_Fiscal_Cancelar_Cupom}}},
    {"closed_receipt_cancelled",
     {{"open", open},
      {"sell", [] { return sell(u"1000", u"Ta"); }},
      {"item discount", [] { return ZAVRO_Fiscal_Desconto_Acrescimo_Item(u"100", 2, 1, 0); }},
      {"subtotal", subtotal},
      {"pay", [] { return ZAVRO_Fiscal_Pagamento(u"1", u"900", 2, u"", u""); }},
      {"close", close},
      {"cancel", ZAVRO_Fiscal_Cancelar_Cupom},
      {"cancel again", ZAVRO_Fiscal_Cancelar_Cupom, 0x0A13}}},
    {"adjustments_on_two_rates",
     {{"open", open},
      {"sell Ta", [] { return sell(u"2479", u"Ta"); }},
      {"item surcharge", [] { return ZAVRO_Fiscal_Desconto_Acrescimo_Item(u"1000", 2, 0, 1); }},
      {"sell Tb", [] { return sell(u"4211", u"Tb"); }},
      {"item discount", [] { return ZAVRO_Fiscal_Desconto_Acrescimo_Item(u"311", 2, 1, 0); }},
      {"subtotal", subtotal},
      {"subtotal discount", [] { return ZAVRO_Fiscal_Desconto_Acrescimo_Subtotal(u"500", 2, 1, 0); }},
      {"pay", [] { return ZAVRO_Fiscal_Pagamento(u"1", u"10000", 2, u"", u""); }},
      {"close", close}}},
    {"subtotal_surcharge_and_cancelled_adjustment",
     {{"open", open},
      {"sell Ta", [] { return sell(u"333", u"Ta"); }},
      {"sell Tb", [] { return sell(u"667", u"Tb"); }},
      {"sell Sa", [] { return sell(u"1", u"Sa"); }},
      {"subtotal", subtotal},
      {"subtotal surcharge", [] { return ZAVRO_Fiscal_Desconto_Acrescimo_Subtotal(u"1000", 2, 0, 1); }},
      {"cancel it", [] { return ZAVRO_Fiscal_Cancelar_Acrescimo_Desconto_Subtotal(0); }},
      {"subtotal surcharge", [] { return ZAVRO_Fiscal_Desconto_Acrescimo_Subtotal(u"7", 2, 0, 0); }},
      {"pay", [] { return ZAVRO_Fiscal_Pagamento(u"1", u"1008", 2, u"", u""); }},
      {"close", close}}},
    {"several_payments_with_change",
     {{"open", open},
      {"sell", [] { return sell(u"1990", u"Ta"); }},
      {"subtotal", subtotal},
      {"pay cheque", [] { return ZAVRO_Fiscal_Pagamento(u"2", u"1000", 2, u"", u""); }},
      {"pay card", [] { return ZAVRO_Fiscal_Pagamento(u"3", u"500", 2, u"", u""); }},
      {"pay cash", [] { return ZAVRO_Fiscal_Pagamento(u"1", u"5000", 2, u"", u""); }},
      {"close", close}}},
    {"cancelled_after_other_receipts",
     join({kWholeSale, kWholeSale, {{"cancel", ZAVRO_Fiscal_Cancelar_Cupom}}})},
    {"x_reading_between_receipts", join({kWholeSale, {{"X", ZAVRO_RelatorioFiscal_LeituraX}}, kWholeSale})},
};

// InterfaceTest is already a GoogleTest fixture, so just the parameter interface is added;
// TestWithParam would bring in a second Test base.
class FiguresAuditTest : public InterfaceTest, public ::testing::WithParamInterface<Scenario> {
  protected:
    void step(const char* what, const std::function<std::int32_t()>& call, unsigned execution) {
        const std::int32_t result = call();
        // The return value tells success (0) from refusal (1); which refusal it was is read from
        // the status on the next line.
        EXPECT_EQ(result, execution == 0 ? 0 : 1) << what;
        EXPECT_EQ(readStatus().execution, execution) << what;
        // Asked after refused calls as well, since a refusal must not upset the figures either.
        // Each failure is tied to the step that caused it.
        for (const auto& failure : audit_.observe()) {
            ADD_FAILURE() << what << ": " << failure;
        }
    }

    // One auditor for the whole test, so it sees the calls in the order they were made.
    zavro::emu::audit::FiguresAudit audit_;
};

TEST_P(FiguresAuditTest, IdentitiesHoldAfterEveryCallAndInTheReduction) {
    openPort();
    // Run as a step, so the figures are audited from the opening of the day and not just from the
    // first receipt.
    step("open day", ZAVRO_RelatorioFiscal_Abrir_Dia, 0);
    for (const Step& s : GetParam().steps) {
        step(s.what, s.call, s.execution);
    }
    // The reduction comes last and is audited like the other calls, with whatever the scenario
    // left in the day.
    step("Z", reduce, 0);
}

INSTANTIATE_TEST_SUITE_P(Receipts, FiguresAuditTest, ::testing::ValuesIn(kScenarios),
                         [](const auto& info) { return std::string(info.param.name); });

// The figures an auditor read wrong before: a cancelled receipt keeps its discount in the day's
// discounts, and a subtotal discount is spread over the rates.
class AuditedFiguresTest : public InterfaceTest {};

TEST_F(AuditedFiguresTest, CancelledReceiptAddsToCancelledAndKeepsItsDiscount) {
    openPortAndDay();
    // Reuses the scenario by its name, which must stay the same in the table.
    const auto& scenario = *std::find_if(std::begin(kScenarios), std::end(kScenarios), [](const Scenario& s) {
        return std::string(s.name) == "closed_receipt_cancelled";
    });
    for (const Step& s : scenario.steps) {
        // The result is not checked here: the last step, a second cancellation, is meant to be
        // refused.
        s.call();
    }
    ASSERT_EQ(reduce(), 0);
    Buffer line(200);
    ASSERT_EQ(ZAVRO_Obter_Dados_Ultima_RZ(line.data()), 0);
    // Sold 10,00 with 1,00 off: the cancellation adds the 9,00 that was paid, and the discount
    // stays. Gross 1000 - 900 - 100 leaves net sales of 0.
    EXPECT_NE(line.text().find("VB:00000000001000 CANC:00000000000900 DESC:00000000000100 "
                               "ACRE:00000000000000 VL:00000000000000"),
              std::string::npos)
        << line.text();
}

// The tape, the day's cancellations and the Z name one amount: what the items put in gross sales.
// The receipt's adjustments never entered the day, so they neither print nor count.
TEST_F(AuditedFiguresTest, ReceiptCancelledWhileOpenPrintsWhatTheDayCounts) {
    openPortAndDay();
    for (const Step& s : kCancelledWhileOpen) {
        ASSERT_EQ(s.call(), 0) << s.what;
    }
    const std::string tape = readFile("tape.txt");
    // The heading is found first and the total is searched for from there, so an earlier line of
    // the tape cannot be taken for it.
    const auto cancelled = tape.find("CUPOM FISCAL CANCELADO");
    ASSERT_NE(cancelled, std::string::npos) << tape;
    const auto total = tape.find("TOTAL CANCELADO R$", cancelled);
    ASSERT_NE(total, std::string::npos) << tape.substr(cancelled);
    // Cut at the end of the line, so that ends_with below looks at this line's amount.
    const std::string line = tape.substr(total, tape.find('\n', total) - total);
    // The full 10,00 of the item, not the 7,00 due after the two discounts.
    EXPECT_TRUE(line.ends_with(" 10,00")) << line;
    EXPECT_EQ(query(ZAVRO_Obter_Total_Cancelado, 14), "00000000001000");
    ASSERT_EQ(reduce(), 0);
    Buffer record(200);
    ASSERT_EQ(ZAVRO_Obter_Dados_Ultima_RZ(record.data()), 0);
    // Unlike the receipt cancelled after its close, here the whole 1000 is cancelled and the
    // discounts stay at 0. Net sales are 0 in both cases.
    EXPECT_NE(record.text().find("VB:00000000001000 CANC:00000000001000 DESC:00000000000000 "
                                 "ACRE:00000000000000 VL:00000000000000"),
              std::string::npos)
        << record.text();
}

TEST_F(AuditedFiguresTest, SubtotalDiscountIsSpreadOverTheRates) {
    openPortAndDay();
    ASSERT_EQ(open(), 0);
    ASSERT_EQ(sell(u"2479", u"Ta"), 0);
    ASSERT_EQ(sell(u"4211", u"Tb"), 0);
    ASSERT_EQ(subtotal(), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Desconto_Acrescimo_Subtotal(u"500", 2, 1, 0), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Pagamento(u"1", u"6190", 2, u"", u""), 0);
    ASSERT_EQ(close(), 0);
    // 500 × 2479 / 6690 = 185,27… → 185 off Ta; 500 × 4211 / 6690 = 314,7… → 314 off Tb; the cent
    // left over goes to Tb, the larger share.
    Buffer rates(100);
    ASSERT_EQ(ZAVRO_Obter_Total_Jornada(u"T", u"2", rates.data()), 0);
    // 2479 - 185 = 2294 and 4211 - 315 = 3896. Together they make 6190, which is 6690 less the
    // discount of 500, so no cent is lost in the spreading.
    EXPECT_EQ(rates.text().substr(0, 40), "Ta:00000000002294;Tb:00000000003896;    ");
    EXPECT_EQ(query(ZAVRO_Obter_Total_Aliquotas, 20).substr(0, 14), "00000000006190");
}

}  // namespace

namespace {

// What happens between a receipt's close and the attempt to cancel it.
struct Between {
    const char* name;
    std::function<void()> steps;
    unsigned execution;  // of the cancellation; 0 when it is accepted
};

void printVoucher() {
    // Refers to payment method 3 and 3,50, the same method the test uses to pay the receipt being
    // cancelled.
    ASSERT_EQ(ZAVRO_NaoFiscal_Abrir_CCD(u"3", u"350", 2, u"1"), 0);
    ASSERT_EQ(ZAVRO_NaoFiscal_Fechar_CCD(1), 0);
}

// Reading the status prints nothing and does no harm, while even a paper feed takes away the right
// to cancel. The codes differ: the voucher has its own, and a receipt cancelled in between gives
// 0x0A13, the same answer as cancelling twice.
const Between kBetween[] = {
    {"nothing", [] {}, 0},
    {"status_and_queries", [] { readStatus(); }, 0},
    {"credit_debit_voucher", printVoucher, 0x0A15},
    {"x_reading", [] { ASSERT_EQ(ZAVRO_RelatorioFiscal_LeituraX(), 0); }, 0x0A12},
    {"withdrawal", [] { ASSERT_EQ(ZAVRO_NaoFiscal_Sangria(u"100", 2), 0); }, 0x0A12},
    {"paper_feed", [] { ASSERT_EQ(ZAVRO_Impressora_Avancar_Papel(2), 0); }, 0x0A12},
    {"open_receipt_cancelled",
     [] {
         ASSERT_EQ(open(), 0);
         ASSERT_EQ(ZAVRO_Fiscal_Cancelar_Cupom(), 0);
     },
     0x0A13},
};

class CancelLastReceiptTest : public InterfaceTest, public ::testing::WithParamInterface<Between> {};

TEST_P(CancelLastReceiptTest, OnlyWhileItIsTheLastDocumentPrinted) {
    // Paid with method 3 because the voucher row needs a payment of that kind to refer to.
    closedReceiptPaidWith(u"3");
    zavro::emu::audit::FiguresAudit audit;
    GetParam().steps();
    // Brings the auditor up to the moment before the cancellation; the loop at the end reports
    // what it finds afterwards.
    audit.observe();
    // Read after the steps, because they may move these figures themselves: a receipt cancelled in
    // between already adds to the cancelled total or the counters.
    const std::string cancelledBefore = query(ZAVRO_Obter_Total_Cancelado, 14);
    const std::string countersBefore = query(ZAVRO_Obter_Contadores, 76);
    const std::int32_t result = ZAVRO_Fiscal_Cancelar_Cupom();
    EXPECT_EQ(readStatus().execution, GetParam().execution);
    if (GetParam().execution != 0) {
        EXPECT_NE(result, 0);
        // A refused cancellation must leave the cancelled total and the counters exactly as they
        // were.
        EXPECT_EQ(query(ZAVRO_Obter_Total_Cancelado, 14), cancelledBefore);
        EXPECT_EQ(query(ZAVRO_Obter_Contadores, 76), countersBefore);
    } else {
        EXPECT_EQ(result, 0);
        // The receipt's whole 3,50, and nothing else was cancelled that day.
        EXPECT_EQ(query(ZAVRO_Obter_Total_Cancelado, 14), "00000000000350");
    }
    for (const auto& failure : audit.observe()) {
        ADD_FAILURE() << failure;
    }
}

INSTANTIATE_TEST_SUITE_P(After, CancelLastReceiptTest, ::testing::ValuesIn(kBetween),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AuditedFiguresTest, OneReductionADateOnThePrintersClock) {
    openPortAndDay();
    // Ends the day, and with it the date: the opening below is refused although no day is open.
    ASSERT_EQ(reduce(), 0);
    EXPECT_NE(ZAVRO_RelatorioFiscal_Abrir_Dia(), 0);
    EXPECT_EQ(readStatus().execution, 0x080Fu);
    advanceClock(-48 * 3600);  // a clock set back must be put right before the day opens
    EXPECT_NE(ZAVRO_RelatorioFiscal_Abrir_Dia(), 0);
    EXPECT_EQ(readStatus().execution, 0x0503u);
    // 72 hours forward after 48 back puts the clock 24 hours past the first reduction, on a new
    // date, so the day may open.
    advanceClock(72 * 3600);
    ASSERT_EQ(ZAVRO_RelatorioFiscal_Abrir_Dia(), 0);
    ASSERT_EQ(reduce(), 0);
    // The count stands at 0002 for the two reductions that succeeded; the refused openings added
    // nothing.
    EXPECT_EQ(query(ZAVRO_Obter_Estado_Memoria_Fiscal, 20).substr(0, 6), "0,0002");
}

}  // namespace
