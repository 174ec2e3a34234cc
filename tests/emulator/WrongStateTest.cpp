// Calls made in a state that does not take them, for the fiscal and the non-fiscal receipt: each is
// refused with its execution code and leaves the counters, the open document and the tape as they were.
#include <functional>
#include <ostream>
#include <string>

#include "InterfaceFixture.h"

namespace {

// Selects which set of steps builds the receipt. It matters from the Opened stage on; the earlier
// stages are reached by the same calls for both kinds.
enum class Kind { Fiscal, NonFiscal };

// How far the day has got before the call under test.
enum class Stage { PortOnly, DayOpen, ReportOpen, Opened, WithItem, Totalled, PartlyPaid, Paid };

// The steps that bring each kind of receipt to a stage.
struct KindSteps {
    std::function<int32_t()> open;
    std::function<int32_t()> sell;
    // The one step that takes an argument, the buffer for its answer, which reach supplies.
    int32_t (*subtotal)(char16_t*);
    // Pays less than the total, so the receipt stays short: 1,00 of 3,50 on the fiscal one, 5,00
    // of 15,00 on the non-fiscal one.
    std::function<int32_t()> payPart;
    // Pays 20,00 (20000 with three decimals), more than either total, so this single payment is
    // enough.
    std::function<int32_t()> payAll;
};

// Serves both as the set-up's selling step and as the call under test in two rows. The same
// arguments that succeed on an open receipt are refused there, so the refusal comes from the state
// and not from the arguments. Quantity and price carry three decimals: 1000 is 1 unit and 3500 is
// 3,50.
int32_t sellFiscalSample() {
    return ZAVRO_Fiscal_Vender_Item(u"78912341234", u"Produto XYZ", u"1000", 3, u"Cx", u"3500", 3, u"Ta", 1);
}

// R$ 3,50 of goods on the fiscal receipt, R$ 15,00 on totalizer 3 of the non-fiscal one.
const KindSteps& steps(Kind kind) {
    // Both sets are built on the first call and live until the program ends, so callers may keep
    // the returned reference.
    static const KindSteps fiscal{
        [] { return ZAVRO_Fiscal_Abrir_Cupom(u"", u"", u"", u"", 1); },
        sellFiscalSample,
        ZAVRO_Fiscal_Obter_SubTotal,
        [] { return ZAVRO_Fiscal_Pagamento(u"1", u"100", 2, u"", u""); },
        [] { return ZAVRO_Fiscal_Pagamento(u"1", u"20000", 3, u"", u""); },
    };
    static const KindSteps nonFiscal{
        [] { return ZAVRO_NaoFiscal_Abrir_Comprovante(u"", u"", u"", u"", 1); },
        [] { return ZAVRO_NaoFiscal_Vender_Item(u"3", u"15000", 3); },
        ZAVRO_NaoFiscal_Obter_SubTotal,
        [] { return ZAVRO_NaoFiscal_Pagamento(u"1", u"5000", 3, u"", u""); },
        [] { return ZAVRO_NaoFiscal_Pagamento(u"1", u"20000", 3, u"", u""); },
    };
    return kind == Kind::Fiscal ? fiscal : nonFiscal;
}

// One refused call. The set-up goes to the given stage with the steps of the given kind, then the
// call runs once and must leave the given execution code in the printer's status.
struct WrongStateCase {
    // Names the test and is what a failure message prints for the row.
    const char* name;
    Kind kind;
    Stage stage;
    // Runs only after the set-up has succeeded. It returns the library's own result, so the test
    // can tell a refusal from a success.
    std::function<int32_t()> call;
    unsigned execution;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WrongStateCase. Without it a failure would show the struct's raw bytes.
void PrintTo(const WrongStateCase& c, std::ostream* out) {
    *out << c.name;
}

constexpr Kind F = Kind::Fiscal;
constexpr Kind N = Kind::NonFiscal;

// Every row gets its set-up anew from reach, so rows do not build on each other. Some are refused
// for an amount measured against what the set-up sold: a partial cancel of 2000 with three
// decimals asks for 2 units of an item sold as 1, a discount of 400 with two decimals is 4,00 on a
// 3,50 item, and 15000 with three decimals is the whole 15,00 of the non-fiscal receipt.
const WrongStateCase kWrongStates[] = {
    // The fiscal receipt.
    {"fiscal_sell_with_day_closed", F, Stage::PortOnly, sellFiscalSample, 0x0801},
    {"fiscal_open_with_day_closed", F, Stage::PortOnly,
     [] { return ZAVRO_Fiscal_Abrir_Cupom(u"", u"", u"", u"", 1); }, 0x0801},
    {"fiscal_z_with_day_closed", F, Stage::PortOnly, [] { return ZAVRO_RelatorioFiscal_RZEx(2); }, 0x0801},
    {"fiscal_open_day_twice", F, Stage::DayOpen, [] { return ZAVRO_RelatorioFiscal_Abrir_Dia(); }, 0x0802},
    {"fiscal_cancel_item_without_receipt", F, Stage::DayOpen, [] { return ZAVRO_Fiscal_Cancelar_Item(u"1"); },
     0x0A1D},
    {"fiscal_cancel_without_last_receipt", F, Stage::DayOpen, [] { return ZAVRO_Fiscal_Cancelar_Cupom(); },
     0x0A13},
    {"fiscal_close_without_receipt", F, Stage::DayOpen, [] { return ZAVRO_Fiscal_Fechar_Cupom(1, 0); },
     0x0101},
    {"fiscal_second_receipt", F, Stage::Opened,
     [] { return ZAVRO_Fiscal_Abrir_Cupom(u"", u"", u"", u"", 1); }, 0x0102},
    {"fiscal_cancel_last_item_without_items", F, Stage::Opened,
     [] { return ZAVRO_Fiscal_Cancelar_Ultimo_Item(); }, 0x0A1D},
    {"fiscal_subtotal_without_items", F, Stage::Opened,
     [] { return ZAVRO_Fiscal_Obter_SubTotal(Buffer(20).data()); }, 0x0A0F},
    {"fiscal_unknown_tax_rate", F, Stage::Opened,
     [] { return ZAVRO_Fiscal_Vender_Item(u"1", u"Item", u"1", 0, u"un", u"100", 2, u"Zz", 1); }, 0x090F},
    {"fiscal_pay_before_subtotal", F, Stage::WithItem,
     [] { return ZAVRO_Fiscal_Pagamento(u"1", u"20000", 3, u"", u""); }, 0x0A17},
    {"fiscal_subtotal_discount_before_subtotal", F, Stage::WithItem,
     [] { return ZAVRO_Fiscal_Desconto_Acrescimo_Subtotal(u"250", 3, 1, 0); }, 0x0A17},
    {"fiscal_z_with_receipt_open", F, Stage::WithItem, [] { return ZAVRO_RelatorioFiscal_RZEx(2); }, 0x0102},
    {"fiscal_cancel_unknown_item", F, Stage::WithItem, [] { return ZAVRO_Fiscal_Cancelar_Item(u"5"); },
     0x0A16},
    {"fiscal_cancel_surcharge_never_made", F, Stage::WithItem,
     [] { return ZAVRO_Fiscal_Cancelar_Desconto_Acrescimo_Item(0); }, 0x0A1C},
    {"fiscal_partial_cancel_beyond_quantity", F, Stage::WithItem,
     [] { return ZAVRO_Fiscal_Cancelar_Item_Parcial(u"1", u"2000", 3); }, 0x0A06},
    {"fiscal_discount_larger_than_item", F, Stage::WithItem,
     [] { return ZAVRO_Fiscal_Desconto_Acrescimo_Item(u"400", 2, 1, 0); }, 0x0A0C},
    {"fiscal_sell_after_subtotal", F, Stage::Totalled, sellFiscalSample, 0x0A18},
    {"fiscal_close_before_payment", F, Stage::Totalled, [] { return ZAVRO_Fiscal_Fechar_Cupom(1, 0); },
     0x0A08},
    {"fiscal_unknown_payment_method", F, Stage::Totalled,
     [] { return ZAVRO_Fiscal_Pagamento(u"9", u"100", 2, u"", u""); }, 0x0908},
    {"fiscal_close_with_partial_payment", F, Stage::PartlyPaid,
     [] { return ZAVRO_Fiscal_Fechar_Cupom(1, 0); }, 0x0A09},
    {"fiscal_item_discount_after_payment", F, Stage::Paid,
     [] { return ZAVRO_Fiscal_Desconto_Acrescimo_Item(u"250", 3, 1, 0); }, 0x0A02},
    {"fiscal_cancel_receipt_after_full_payment", F, Stage::Paid, [] { return ZAVRO_Fiscal_Cancelar_Cupom(); },
     0x0A0A},
    {"fiscal_pay_after_full_payment", F, Stage::Paid,
     [] { return ZAVRO_Fiscal_Pagamento(u"1", u"100", 2, u"", u""); }, 0x0A0A},

    // The non-fiscal receipt and the other non-fiscal documents.
    {"nonfiscal_receipt_with_day_closed", N, Stage::PortOnly,
     [] { return ZAVRO_NaoFiscal_Abrir_Comprovante(u"", u"", u"", u"", 1); }, 0x0801},
    {"nonfiscal_withdrawal_with_day_closed", N, Stage::PortOnly,
     [] { return ZAVRO_NaoFiscal_Sangria(u"35000", 3); }, 0x0801},
    {"nonfiscal_line_without_document", N, Stage::DayOpen,
     [] { return ZAVRO_NaoFiscal_Imprimir_Linha(u"x"); }, 0x0101},
    {"nonfiscal_close_report_not_open", N, Stage::DayOpen,
     [] { return ZAVRO_NaoFiscal_Fechar_Relatorio_Gerencial(1); }, 0x0101},
    {"nonfiscal_unknown_report", N, Stage::DayOpen,
     [] { return ZAVRO_NaoFiscal_Abrir_Relatorio_Gerencial(u"9"); }, 0x0E17},
    {"nonfiscal_voucher_without_receipt", N, Stage::DayOpen,
     [] { return ZAVRO_NaoFiscal_Abrir_CCD(u"3", u"1000", 2, u"1"); }, 0x0A13},
    {"nonfiscal_instalment_without_voucher", N, Stage::DayOpen,
     [] { return ZAVRO_NaoFiscal_Nova_Parcela_CCD(); }, 0x0E0E},
    {"nonfiscal_cancel_without_any_receipt", N, Stage::DayOpen,
     [] { return ZAVRO_NaoFiscal_Cancelar_Comprovante(); }, 0x0E0A},
    {"nonfiscal_zero_withdrawal", N, Stage::DayOpen, [] { return ZAVRO_NaoFiscal_Sangria(u"0", 2); }, 0x0E04},
    {"nonfiscal_bad_ean13_data", N, Stage::DayOpen,
     [] { return ZAVRO_NaoFiscal_Imprimir_Codigo_Barras(2, 100, 4, 2, 0, u"12AB"); }, 0x0212},
    {"nonfiscal_close_voucher_in_report", N, Stage::ReportOpen, [] { return ZAVRO_NaoFiscal_Fechar_CCD(1); },
     0x0102},
    {"nonfiscal_withdrawal_in_report", N, Stage::ReportOpen,
     [] { return ZAVRO_NaoFiscal_Fundo_Troco(u"100", 2); }, 0x0102},
    {"nonfiscal_sell_on_cash_totalizer", N, Stage::WithItem,
     [] { return ZAVRO_NaoFiscal_Vender_Item(u"1", u"100", 2); }, 0x0E19},
    {"nonfiscal_sell_on_unknown_totalizer", N, Stage::WithItem,
     [] { return ZAVRO_NaoFiscal_Vender_Item(u"12", u"100", 2); }, 0x0E15},
    {"nonfiscal_pay_before_subtotal", N, Stage::WithItem,
     [] { return ZAVRO_NaoFiscal_Pagamento(u"1", u"5000", 3, u"", u""); }, 0x0E07},
    {"nonfiscal_print_line_in_receipt", N, Stage::WithItem,
     [] { return ZAVRO_NaoFiscal_Imprimir_Linha(u"x"); }, 0x0102},
    {"nonfiscal_cancel_discount_never_made", N, Stage::WithItem,
     [] { return ZAVRO_NaoFiscal_Cancelar_Desconto_Acrescimo_Item(1); }, 0x0E05},
    {"nonfiscal_item_discount_after_subtotal", N, Stage::Totalled,
     [] { return ZAVRO_NaoFiscal_Desconto_Acrescimo_Item(u"9000", 3, 1, 0); }, 0x0E08},
    {"nonfiscal_subtotal_discount_whole_amount", N, Stage::Totalled,
     [] { return ZAVRO_NaoFiscal_Desconto_Acrescimo_Subtotal(u"15000", 3, 1, 0); }, 0x0E12},
    {"nonfiscal_unknown_payment_method", N, Stage::Totalled,
     [] { return ZAVRO_NaoFiscal_Pagamento(u"9", u"5000", 3, u"", u""); }, 0x0E0B},
    {"nonfiscal_close_while_short", N, Stage::PartlyPaid,
     [] { return ZAVRO_NaoFiscal_Fechar_Comprovante(1); }, 0x0A09},
    {"nonfiscal_cancel_item_after_payment", N, Stage::PartlyPaid,
     [] { return ZAVRO_NaoFiscal_Cancelar_Item(u"1"); }, 0x0A02},
};

// InterfaceTest already brings the GoogleTest base class, so the parameter comes from
// WithParamInterface; TestWithParam would add that base a second time.
class WrongStateTest : public InterfaceTest, public ::testing::WithParamInterface<WrongStateCase> {
  protected:
    // Stages add up: the >= comparisons run every step before the wanted one, so WithItem opens
    // the port, the day and the receipt and then sells. This relies on the order of the
    // enumerators in Stage, and a new stage has to be placed with that in mind.
    void reach(Kind kind, Stage stage) {
        const KindSteps& kindSteps = steps(kind);
        openPort();
        if (stage >= Stage::DayOpen) {
            ASSERT_EQ(ZAVRO_RelatorioFiscal_Abrir_Dia(), 0);
        }
        // Compared with == because an open report is a side branch: the receipt stages come later
        // in the enumeration but must not pass through it.
        if (stage == Stage::ReportOpen) {
            ASSERT_EQ(ZAVRO_NaoFiscal_Abrir_Relatorio_Gerencial(u"1"), 0);
        }
        if (stage >= Stage::Opened) {
            ASSERT_EQ(kindSteps.open(), 0);
        }
        if (stage >= Stage::WithItem) {
            ASSERT_EQ(kindSteps.sell(), 0);
        }
        // Payment is accepted only after the subtotal; the rows that pay before it expect a
        // refusal. Leaving this out would make both payment steps below fail.
        if (stage >= Stage::Totalled) {
            ASSERT_EQ(kindSteps.subtotal(Buffer(20).data()), 0);
        }
        // Also an exact match, since Paid comes after PartlyPaid in the enumeration and would
        // otherwise make the partial payment before the full one.
        if (stage == Stage::PartlyPaid) {
            ASSERT_EQ(kindSteps.payPart(), 0);
        }
        if (stage == Stage::Paid) {
            ASSERT_EQ(kindSteps.payAll(), 0);
        }
    }
};

TEST_P(WrongStateTest, RefusedWithItsExecutionCodeAndChangesNothing) {
    const WrongStateCase& c = GetParam();
    // A failed ASSERT inside reach ends only reach. This stops the test as well, so the call is
    // not judged from a stage that was never reached.
    ASSERT_NO_FATAL_FAILURE(reach(c.kind, c.stage));
    // The three snapshots are taken after the set-up, whose own calls change them, and before the
    // call under test. What differs afterwards is therefore that call's doing.
    const std::string counters = query(ZAVRO_Obter_Contadores, 100);
    const std::string document = query(ZAVRO_Obter_Estado_Cupom, 57);
    const std::string tape = readFile("tape.txt");
    EXPECT_EQ(c.call(), 1);
    // Read straight after the refused call and before the queries below, so that no other library
    // call comes between the refusal and its code.
    const Status status = readStatus();
    EXPECT_EQ(status.execution, c.execution);
    // Expected to be 0 in every row, including those refused for an argument's value, such as
    // payment method 9.
    EXPECT_EQ(status.parameter, 0);
    EXPECT_EQ(query(ZAVRO_Obter_Contadores, 100), counters);
    EXPECT_EQ(query(ZAVRO_Obter_Estado_Cupom, 57), document);
    EXPECT_EQ(readFile("tape.txt"), tape);
}

// GoogleTest needs these names to be unique and made of letters, digits and underscores, which
// binds the name given to each new row.
INSTANTIATE_TEST_SUITE_P(Calls, WrongStateTest, ::testing::ValuesIn(kWrongStates),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
