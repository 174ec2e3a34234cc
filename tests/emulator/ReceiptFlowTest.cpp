// The fiscal receipt through the C interface: valid flows to the cent and bad arguments.
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "InterfaceFixture.h"

namespace {

// Drives fiscal receipts through the C interface and checks the totals, status words, counters and
// printed tape that result. A flow row keeps its steps from the first sale to the payment as a
// function, and the parameterized test opens the receipt before them, closes it after them and
// reads seven amounts back. A second table sends one bad argument at a time and requires the
// receipt to stay as it was. The other tests follow a receipt through closing, cancelling and the
// Z reduction, and read the tape file line by line. Amounts read back are whole cents in
// fixed-width digits, while amounts sent carry their own count of decimals.
struct FlowCase {
    const char* name;
    // Returns void because the ASSERT macros inside the steps can only leave a function that
    // returns nothing.
    std::function<void()> steps;  // after the receipt is open, up to and including payment
    const char* total;
    const char* change;
    const char* gross;
    const char* cancelled;
    const char* discounts;
    const char* surcharges;
    // Eighteen digits, four more than the other amounts.
    const char* grandTotal;
};

void PrintTo(const FlowCase& flow, std::ostream* out) {
    *out << flow.name;
}

// The amounts follow the order of the fields. In each row the total is the gross less
// cancellations and discounts, with surcharges already inside the gross: 15.47 - 0.00 - 1.00 =
// 14.47 in the second flow. A new row should add up the same way.
const FlowCase kFlows[] = {
    {"menu_sample_arguments",
     [] {
         // Quantity 1000 and price 3500, both with three decimals, are 1.000 x 3.500 = 3.50. The
         // last argument chooses how fractions of a cent end: 1 cuts them and 0 rounds them, as
         // the flows below show.
         ASSERT_EQ(ZAVRO_Fiscal_Vender_Item(u"78912341234", u"Produto XYZ", u"1000", 3, u"Cx", u"3500", 3,
                                            u"Ta", 1),
                   0);
         Buffer subtotal(20);
         ASSERT_EQ(ZAVRO_Fiscal_Obter_SubTotal(subtotal.data()), 0);
         EXPECT_EQ(subtotal.text(), "00000000000350      ");
         ASSERT_EQ(ZAVRO_Fiscal_Pagamento(u"1", u"20000", 3, u"", u""), 0);
     },
     "00000000000350", "00000000001650", "00000000000350", "00000000000000", "00000000000000",
     "00000000000000", "000000000000000350"},
    {"truncation_percent_discount_surcharge_two_payments",
     [] {
         // 2.5 x 1.99 = 4.975, cut to 4.97; 10.00 less 10 % = 9.00; 0.50 added on the subtotal.
         ASSERT_EQ(ZAVRO_Fiscal_Vender_Item(u"1", u"Banana", u"2500", 3, u"kg", u"199", 2, u"Tb", 1), 0);
         ASSERT_EQ(ZAVRO_Fiscal_Vender_Item(u"2", u"Queijo", u"1", 0, u"un", u"1000", 2, u"Ta", 1), 0);
         // 1000 with two decimals is 10.00, here a percentage. It applies to the item sold last,
         // the cheese at 10.00, and so takes off 1.00; on the bananas it would be 0.49.
         ASSERT_EQ(ZAVRO_Fiscal_Desconto_Acrescimo_Item(u"1000", 2, 1, 1), 0);
         Buffer subtotal(20);
         ASSERT_EQ(ZAVRO_Fiscal_Obter_SubTotal(subtotal.data()), 0);
         // 4.97 + 9.00 = 13.97, before the surcharge brings the total to 14.47.
         EXPECT_EQ(subtotal.text().substr(0, 14), "00000000001397");
         ASSERT_EQ(ZAVRO_Fiscal_Desconto_Acrescimo_Subtotal(u"50", 2, 0, 0), 0);
         // Two payments cover the total together: 5.00 + 10.00 less 14.47 leaves 0.53 as change.
         ASSERT_EQ(ZAVRO_Fiscal_Pagamento(u"3", u"500", 2, u"", u""), 0);
         ASSERT_EQ(ZAVRO_Fiscal_Pagamento(u"1", u"1000", 2, u"", u""), 0);
     },
     // Gross sales hold the surcharge, as the GT does.
     "00000000001447", "00000000000053", "00000000001547", "00000000000000", "00000000000100",
     "00000000000050", "000000000000001547"},
    {"rounding_and_cancellations",
     [] {
         // 2.5 x 1.99 rounded = 4.98, then cancelled; 2 x 10.00 with one unit cancelled.
         ASSERT_EQ(ZAVRO_Fiscal_Vender_Item(u"1", u"Banana", u"2500", 3, u"kg", u"199", 2, u"Tb", 0), 0);
         ASSERT_EQ(ZAVRO_Fiscal_Vender_Item(u"2", u"Vinho", u"2", 0, u"un", u"10", 0, u"Ta", 1), 0);
         // Item 2 loses 10.00 here and item 1 its 4.98 on the next line, 14.98 in all. The gross
         // still counts what was cancelled: 4.98 + 20.00 = 24.98.
         ASSERT_EQ(ZAVRO_Fiscal_Cancelar_Item_Parcial(u"2", u"1", 0), 0);
         ASSERT_EQ(ZAVRO_Fiscal_Cancelar_Item(u"1"), 0);
         Buffer subtotal(20);
         ASSERT_EQ(ZAVRO_Fiscal_Obter_SubTotal(subtotal.data()), 0);
         ASSERT_EQ(ZAVRO_Fiscal_Pagamento(u"1", u"10", 0, u"", u""), 0);
     },
     "00000000001000", "00000000000000", "00000000002498", "00000000001498", "00000000000000",
     "00000000000000", "000000000000002498"},
    {"partial_cancel_rounded_as_its_item",
     [] {
         // 1.5 x 3.33 = 4.995 rounded to 5.00; 0.5 of it is 1.665, rounded to 1.67: 3.33 stay.
         ASSERT_EQ(ZAVRO_Fiscal_Vender_Item(u"1", u"Queijo", u"1500", 3, u"kg", u"333", 2, u"Ta", 0), 0);
         // The cancelled part must follow the rounding of its item. Cutting it would take 1.66
         // from 5.00 and leave 3.34, which the payment of 3.33 below would not cover.
         ASSERT_EQ(ZAVRO_Fiscal_Cancelar_Item_Parcial(u"1", u"500", 3), 0);
         ASSERT_EQ(ZAVRO_Fiscal_Obter_SubTotal(Buffer(20).data()), 0);
         ASSERT_EQ(ZAVRO_Fiscal_Pagamento(u"1", u"333", 2, u"", u""), 0);
     },
     "00000000000333", "00000000000000", "00000000000500", "00000000000167", "00000000000000",
     "00000000000000", "000000000000000500"},
    {"partial_cancel_cut_as_its_item",
     [] {
         // 1.5 x 3.33 = 4.995 cut to 4.99; 0.5 of it is 1.665, cut to 1.66: 3.33 stay.
         ASSERT_EQ(ZAVRO_Fiscal_Vender_Item(u"1", u"Queijo", u"1500", 3, u"kg", u"333", 2, u"Ta", 1), 0);
         // The reverse of the flow above: rounding this part to 1.67 would leave 3.32 of the 4.99.
         ASSERT_EQ(ZAVRO_Fiscal_Cancelar_Item_Parcial(u"1", u"500", 3), 0);
         ASSERT_EQ(ZAVRO_Fiscal_Obter_SubTotal(Buffer(20).data()), 0);
         ASSERT_EQ(ZAVRO_Fiscal_Pagamento(u"1", u"333", 2, u"", u""), 0);
     },
     "00000000000333", "00000000000000", "00000000000499", "00000000000166", "00000000000000",
     "00000000000000", "000000000000000499"},
    {"partial_cancels_take_off_no_more_than_the_item",
     [] {
         // 3 x 0.335 = 1.005 rounded to 1.01; each unit cancelled is 0.335, rounded to 0.34, and
         // the last one takes off the 0.33 left.
         ASSERT_EQ(ZAVRO_Fiscal_Vender_Item(u"1", u"Bala", u"3", 0, u"un", u"335", 3, u"Ta", 0), 0);
         // This second item keeps the receipt at 1.00 after the first is cancelled completely, so
         // that the payment still has something to cover.
         ASSERT_EQ(ZAVRO_Fiscal_Vender_Item(u"2", u"Pao", u"1", 0, u"un", u"100", 2, u"Ta", 0), 0);
         ASSERT_EQ(ZAVRO_Fiscal_Cancelar_Item_Parcial(u"1", u"1", 0), 0);
         ASSERT_EQ(ZAVRO_Fiscal_Cancelar_Item_Parcial(u"1", u"1", 0), 0);
         // 0.34 + 0.34 + 0.33 = 1.01, the whole item. A third 0.34 would cancel 1.02 and bring the
         // receipt down to 0.99, a cent less than the other item.
         ASSERT_EQ(ZAVRO_Fiscal_Cancelar_Item_Parcial(u"1", u"1", 0), 0);
         ASSERT_EQ(ZAVRO_Fiscal_Obter_SubTotal(Buffer(20).data()), 0);
         ASSERT_EQ(ZAVRO_Fiscal_Pagamento(u"1", u"100", 2, u"", u""), 0);
     },
     "00000000000100", "00000000000000", "00000000000201", "00000000000101", "00000000000000",
     "00000000000000", "000000000000000201"},
};

class ReceiptFlowTest : public InterfaceTest, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(ReceiptFlowTest, TotalsAndChangeAddUpToTheCent) {
    const FlowCase& flow = GetParam();
    openPortAndDay();
    ASSERT_EQ(ZAVRO_Fiscal_Abrir_Cupom(u"", u"", u"", u"", 1), 0);
    // A failed ASSERT inside the steps leaves only the steps, and the checks below still run, so
    // read the first failure reported: later ones may just follow from it.
    flow.steps();
    Buffer total(20);
    ASSERT_EQ(ZAVRO_Fiscal_Fechar_CupomEx(total.data()), 0);
    // The total fills 14 of the 20 cells, and the cut drops the padding. The change query needs no
    // cut, because its buffer is exactly 14 wide.
    EXPECT_EQ(total.text().substr(0, 14), flow.total);
    EXPECT_EQ(query(ZAVRO_Obter_Total_Troco, 14), flow.change);
    EXPECT_EQ(query(ZAVRO_Obter_Total_Bruto, 50).substr(0, 14), flow.gross);
    EXPECT_EQ(query(ZAVRO_Obter_Total_Cancelado, 51).substr(0, 14), flow.cancelled);
    EXPECT_EQ(query(ZAVRO_Obter_Total_Descontos, 51).substr(0, 14), flow.discounts);
    EXPECT_EQ(query(ZAVRO_Obter_Total_Acrescimos, 51).substr(0, 14), flow.surcharges);
    EXPECT_EQ(query(ZAVRO_Obter_GT, 20).substr(0, 18), flow.grandTotal);
}

INSTANTIATE_TEST_SUITE_P(Flows, ReceiptFlowTest, ::testing::ValuesIn(kFlows),
                         [](const auto& info) { return std::string(info.param.name); });

// The same sale of 3.50 as in the first flow. It returns the call's code so that the calling test
// can assert on it.
int32_t sellSample() {
    return ZAVRO_Fiscal_Vender_Item(u"78912341234", u"Produto XYZ", u"1000", 3, u"Cx", u"3500", 3, u"Ta", 1);
}

struct BadArgumentCase {
    const char* name;
    std::function<int32_t()> call;
    // In the rows below this is 1 for a null pointer, 6 for an empty text, and 0 when the argument
    // arrives but its value is refused.
    int parameter;
    // The position of the blamed argument, counted from one and written with two digits: the price
    // is the sixth argument of the item sale, so it reads "06".
    const char* field;
    unsigned execution;
};

void PrintTo(const BadArgumentCase& c, std::ostream* out) {
    *out << c.name;
}

// Each row spoils a single argument and leaves the others acceptable, so only one position can be
// blamed. A row with two bad arguments would depend on the order of the checks.
const BadArgumentCase kBadArguments[] = {
    {"null_item_code",
     [] { return ZAVRO_Fiscal_Vender_Item(nullptr, u"Item", u"1", 0, u"un", u"100", 2, u"Ta", 1); }, 1, "01",
     0x0204},
    {"empty_description",
     [] { return ZAVRO_Fiscal_Vender_Item(u"1", u"", u"1", 0, u"un", u"100", 2, u"Ta", 1); }, 6, "02",
     0x0A04},
    {"quantity_with_letters",
     [] { return ZAVRO_Fiscal_Vender_Item(u"1", u"Item", u"1x", 0, u"un", u"100", 2, u"Ta", 1); }, 0, "03",
     0x0A22},
    {"four_quantity_decimals",
     [] { return ZAVRO_Fiscal_Vender_Item(u"1", u"Item", u"1", 4, u"un", u"100", 2, u"Ta", 1); }, 0, "04",
     0x0A1A},
    {"price_with_comma",
     [] { return ZAVRO_Fiscal_Vender_Item(u"1", u"Item", u"1", 0, u"un", u"3,50", 2, u"Ta", 1); }, 0, "06",
     0x0A21},
    {"null_tax_rate",
     [] { return ZAVRO_Fiscal_Vender_Item(u"1", u"Item", u"1", 0, u"un", u"100", 2, nullptr, 1); }, 1, "08",
     0x0204},
    {"rounding_flag_out_of_range",
     [] { return ZAVRO_Fiscal_Vender_Item(u"1", u"Item", u"1", 0, u"un", u"100", 2, u"Ta", 7); }, 0, "09",
     0x0208},
    {"payment_amount_not_digits", [] { return ZAVRO_Fiscal_Pagamento(u"1", u"abc", 2, u"", u""); }, 0, "02",
     0x0A0B},
    {"payment_null_description", [] { return ZAVRO_Fiscal_Pagamento(u"1", u"100", 2, nullptr, u""); }, 1,
     "04", 0x0204},
    {"cancel_item_null", [] { return ZAVRO_Fiscal_Cancelar_Item(nullptr); }, 1, "01", 0x0204},
    {"cancel_item_empty", [] { return ZAVRO_Fiscal_Cancelar_Item(u""); }, 6, "01", 0x0205},
    {"message_line_too_long",
     [] {
         // The third text has 49 characters, one more than the 48 columns of the tape, hence field
         // 03.
         return ZAVRO_Fiscal_Imprimir_Mensagem(
             u"a", u"b", u"0123456789012345678901234567890123456789012345678", u"", u"", u"", u"", u"");
     },
     0, "03", 0x0210},
    {"null_subtotal_buffer", [] { return ZAVRO_Fiscal_Obter_SubTotal(nullptr); }, 1, "01", 0x0204},
};

class BadArgumentTest : public InterfaceTest, public ::testing::WithParamInterface<BadArgumentCase> {};

TEST_P(BadArgumentTest, ReportsParameterStatusAndField) {
    openReceiptWithItem();
    // Taken before the bad call and compared again at the end: a refused call must leave no trace
    // in the open receipt.
    const std::string receipt = query(ZAVRO_Obter_Estado_Cupom, 57);
    EXPECT_NE(GetParam().call(), 0);
    // One copy of the status is taken before the next query runs, so all three checks speak of the
    // refused call.
    const Status status = readStatus();
    EXPECT_EQ(status.parameter, GetParam().parameter);
    EXPECT_EQ(status.field, GetParam().field);
    EXPECT_EQ(status.execution, GetParam().execution);
    EXPECT_EQ(query(ZAVRO_Obter_Estado_Cupom, 57), receipt);
}

INSTANTIATE_TEST_SUITE_P(Arguments, BadArgumentTest, ::testing::ValuesIn(kBadArguments),
                         [](const auto& info) { return std::string(info.param.name); });

class ReceiptLifeTest : public InterfaceTest {};

TEST_F(ReceiptLifeTest, FiscalWordFollowsDayAndDocument) {
    openPort();
    // The word is built from bits: 0xC000 with just the port open, 0x0080 more while the day is
    // open and 0x0001 more while a receipt is open, together 0xC081. Closing the receipt and then
    // reducing the day take the two bits away again in turn.
    EXPECT_EQ(readStatus().fiscal, 0xC000u);
    ASSERT_EQ(ZAVRO_RelatorioFiscal_Abrir_Dia(), 0);
    EXPECT_EQ(readStatus().fiscal, 0xC080u);
    ASSERT_EQ(ZAVRO_Fiscal_Abrir_Cupom(u"", u"", u"", u"", 1), 0);
    EXPECT_EQ(readStatus().fiscal, 0xC081u);
    ASSERT_EQ(sellSample(), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Obter_SubTotal(Buffer(20).data()), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Pagamento(u"1", u"20000", 3, u"", u""), 0);
    // Payment alone does not end the receipt: the low bit stays until the receipt is closed.
    EXPECT_EQ(readStatus().fiscal, 0xC081u);
    ASSERT_EQ(ZAVRO_Fiscal_Fechar_Cupom(1, 0), 0);
    const Status closed = readStatus();
    EXPECT_EQ(closed.fiscal, 0xC080u);
    EXPECT_EQ(closed.execution, 0u);
    EXPECT_EQ(closed.communication, 0u);
    ASSERT_EQ(ZAVRO_RelatorioFiscal_RZEx(2), 0);
    EXPECT_EQ(readStatus().fiscal, 0xC000u);
}

TEST_F(ReceiptLifeTest, CancellingTheLastReceiptIsADocumentOfItsOwn) {
    openReceiptWithItem();
    ASSERT_EQ(ZAVRO_Fiscal_Obter_SubTotal(Buffer(20).data()), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Pagamento(u"1", u"20000", 3, u"", u""), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Fechar_Cupom(1, 0), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Cancelar_Cupom(), 0);
    // The cancellation takes the next COO, 000002, but CCF stays at 000001 because no further
    // receipt was made.
    EXPECT_EQ(query(ZAVRO_Obter_Contadores, 100).substr(0, 21), "COO:000002 CCF:000001");
    EXPECT_EQ(query(ZAVRO_Obter_Total_Cancelado, 51).substr(0, 14), "00000000000350");
    EXPECT_NE(ZAVRO_Fiscal_Cancelar_Cupom(), 0);  // only once
    EXPECT_EQ(readStatus().execution, 0x0A13u);
}

TEST_F(ReceiptLifeTest, ZReductionMovesTheDayIntoFiscalMemory) {
    openReceiptWithItem();
    ASSERT_EQ(ZAVRO_Fiscal_Obter_SubTotal(Buffer(20).data()), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Pagamento(u"1", u"20000", 3, u"", u""), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Fechar_Cupom(1, 0), 0);
    Buffer number(20);
    ASSERT_EQ(ZAVRO_RelatorioFiscal_RZ(0, 0, 2, number.data()), 0);
    // Compared at full width: four digits and sixteen blanks fill the 20 cells.
    EXPECT_EQ(number.text(), "0001                ");
    // The reduction sets the day's gross back to zero, while the GT checked next carries on across
    // days.
    EXPECT_EQ(query(ZAVRO_Obter_Total_Bruto, 50).substr(0, 14), "00000000000000");
    EXPECT_EQ(query(ZAVRO_Obter_GT, 20).substr(0, 18), "000000000000000350");
    EXPECT_NE(query(ZAVRO_Obter_Contadores, 100).find("CRZ:000001"), std::string::npos);

    Buffer data(10000);
    int32_t size = 0;
    // The buffer's size is passed again as the last argument, so the two values of 10000 must
    // change together.
    ASSERT_EQ(ZAVRO_RelatorioFiscal_Leitura_MF(u"1", u"10", 8, data.data(), u"teste.txt", &size, 10000), 0);
    EXPECT_TRUE(data.guardIntact());
    EXPECT_GT(size, 0);
    // The receipt was COO 1, so the reduction that closed its day is COO 2.
    EXPECT_EQ(data.text().substr(0, 20), "CRZ:0001 COO:000002 ");
    EXPECT_NE(data.text().find("VB:00000000000350"), std::string::npos);

    // One reduction a date: the day opens again only on the next date of the printer's clock.
    EXPECT_NE(ZAVRO_RelatorioFiscal_Abrir_Dia(), 0);
    EXPECT_EQ(readStatus().execution, 0x080Fu);
    // Ten hours lead to 00:03 only from a clock at 14:03, so this step depends on the time at
    // which the fixture starts.
    advanceClock(10 * 3600);  // 00:03 of the next day
    ASSERT_EQ(ZAVRO_RelatorioFiscal_Abrir_Dia(), 0);
    Buffer second(20);
    // A day without sales can be reduced too, and its reduction takes the next number.
    ASSERT_EQ(ZAVRO_RelatorioFiscal_RZ(0, 0, 2, second.data()), 0);
    EXPECT_EQ(second.text().substr(0, 4), "0002");
}

TEST_F(ReceiptLifeTest, TapeHoldsTheReceiptIn48Columns) {
    openReceiptWithItem();
    ASSERT_EQ(ZAVRO_Fiscal_Obter_SubTotal(Buffer(20).data()), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Pagamento(u"1", u"20000", 3, u"", u""), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Fechar_Cupom(1, 0), 0);
    std::ifstream tape(folder_.path() / "tape.txt");
    std::string line;
    std::string all;
    // getline drops the line end, so size() counts only what is printed in the columns.
    while (std::getline(tape, line)) {
        EXPECT_LE(line.size(), 48u) << line;  // the sample texts are plain ASCII
        // The line end is put back so that an expected text cannot match across two lines.
        all += line + "\n";
    }
    for (const char* expected :
         {"CUPOM FISCAL", "Produto XYZ", "TOTAL R$", "3,50", "TROCO R$", "16,50", "COO:000001"}) {
        EXPECT_NE(all.find(expected), std::string::npos) << expected;
    }
}

}  // namespace

namespace {

// The line number of the first tape line from `from` on that starts with `start`; npos when none.
std::size_t lineStarting(const std::vector<std::string>& lines, const std::string& start, std::size_t from) {
    // A start at or past the end finds nothing. A caller that adds 1 to a result must know it is
    // not npos, since npos + 1 wraps to 0 and the search would begin again at the top.
    for (std::size_t i = from; i < lines.size(); ++i) {
        // rfind with position 0 can match only at the start of the line, so "SUBTOTAL R$" does not
        // count as "TOTAL R$".
        if (lines[i].rfind(start, 0) == 0) {
            return i;
        }
    }
    return std::string::npos;
}

class TapeLayoutTest : public InterfaceTest {};

TEST_F(TapeLayoutTest, ReceiptReadsItemsSubtotalTotalPaymentsThenChange) {
    openReceiptWithItem();
    ASSERT_EQ(ZAVRO_Fiscal_Obter_SubTotal(Buffer(20).data()), 0);
    // Paid in this order so that the tape has to show Cheque before Dinheiro: 1.00 + 20.00 =
    // 21.00.
    ASSERT_EQ(ZAVRO_Fiscal_Pagamento(u"2", u"100", 2, u"", u""), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Pagamento(u"1", u"2000", 2, u"", u""), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Fechar_Cupom(1, 0), 0);
    std::istringstream tape(readFile("tape.txt"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(tape, line);) {
        lines.push_back(line);
    }
    // The day's opening is a piece of its own, ruled off like a document.
    const std::size_t opening = lineStarting(lines, "ABERTURA DO DIA", 0);
    ASSERT_NE(opening, std::string::npos);
    // at() throws on a bad index, so an opening on the first line, where opening - 1 wraps round,
    // fails the test instead of reading outside the vector.
    EXPECT_EQ(lines.at(opening - 1), std::string(48, '='));
    EXPECT_EQ(lines.at(opening + 1), std::string(48, '='));
    std::size_t at = opening;
    for (const char* start : {"001 78912341234", "1,000 Cx X 3,500 Ta 18,00%", "SUBTOTAL R$", "TOTAL R$",
                              "Cheque", "Dinheiro", "TROCO R$"}) {
        // Each search starts on the line after the last match, so the loop proves the order of the
        // lines and not just their presence.
        const std::size_t next = lineStarting(lines, start, at + 1);
        ASSERT_NE(next, std::string::npos) << start << " after line " << at << " of\n"
                                           << readFile("tape.txt");
        at = next;
    }
    EXPECT_NE(lines.at(at).find("17,50"), std::string::npos);  // 21,00 paid for 3,50
    // Searching on from the first total proves that the line is printed only once. The loop above
    // has already made sure that the first one exists.
    EXPECT_EQ(lineStarting(lines, "TOTAL R$", lineStarting(lines, "TOTAL R$", opening) + 1),
              std::string::npos);
}

}  // namespace
