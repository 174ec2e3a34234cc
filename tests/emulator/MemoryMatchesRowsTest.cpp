// The printer keeps its state in memory between calls and writes only the rows a command says it
// edited. After every call, done or refused, what it holds in memory must be what its rows give
// when read afresh: a command that edits something it did not name loses it at the next start.
#include <functional>
#include <string>
#include <vector>

#include "DeviceInstance.h"
#include "InterfaceFixture.h"
#include "store/Store.h"

namespace {

using zavro::emu::DeviceState;
using zavro::emu::Store;

// One step of the script below. The callable is a std::function because subtotal() returns a
// lambda with a capture, which a plain function pointer could not hold.
struct Call {
    const char* name;
    std::function<std::int32_t()> run;
    // Compared exactly by the test, so a refusal must return 1 and not just something other than
    // 0. Entries that leave it out expect the call to be done.
    std::int32_t result = 0;  // 0 done, 1 refused
};

std::function<std::int32_t()> subtotal(std::int32_t (*query)(char16_t*)) {
    // The Buffer is a temporary that lives until the return expression is fully evaluated, so its
    // pointer stays valid for the whole call. The text it receives is dropped: what counts is the
    // query itself, made between the items and the payment.
    return [query] { return query(Buffer(20).data()); };
}

// Every kind of edit: settings and lists, the stations, each document kind and their lines, the day
// and its Z, and refusals that come after the command edited (the clock's), which must be undone.
const std::vector<Call>& everyKindOfEdit() {
    // The order is part of the data: each call starts from the state the earlier ones left, so an
    // entry added or moved must fit the document open at that point. The first receipt sells
    // 100,00, gives and takes back a discount of 5,00, adds 3 x 10,00 less one piece, and cancels
    // a third item of 2,00. That makes 120,00, or 120,50 with the surcharge; 60,00 by card and
    // 100,00 in cash leave 39,50 of change. The voucher then names the same 60,00 as the card
    // payment.
    static const std::vector<Call> calls = {
        {"operator", [] { return ZAVRO_Config_OperadorEX(u"Ana", 3); }},
        {"tax_rate", [] { return ZAVRO_Config_Aliquota(u"520", 0); }},
        {"payment_method", [] { return ZAVRO_Config_Forma_Pagamento(1, u"5", u"Ticket"); }},
        {"report_name", [] { return ZAVRO_Config_Relatorio_Gerencial(u"Caixa"); }},
        {"cheque_layout",
         [] {
             return ZAVRO_Cheque_Configurar_Parametros1(u"01", u"240", u"143", u"800", u"182", u"800",
                                                        u"205");
         }},
        {"display_text", [] { return ZAVRO_Display_Enviar_Texto(u"Bom dia"); }},
        {"display_cursor", [] { return ZAVRO_Display_Set_Cursor(1, 18, 0); }},
        {"drawer", [] { return ZAVRO_Impressora_Abrir_Gaveta(); }},
        {"day_opening", [] { return ZAVRO_RelatorioFiscal_Abrir_Dia(); }},
        {"receipt_open", [] { return ZAVRO_Fiscal_Abrir_Cupom(u"12345678909", u"Maria", u"Rua A", u"", 1); }},
        {"item",
         [] { return ZAVRO_Fiscal_Vender_Item(u"1", u"Panela", u"1", 0, u"un", u"10000", 2, u"Ta", 1); }},
        {"item_discount", [] { return ZAVRO_Fiscal_Desconto_Acrescimo_Item(u"500", 2, 1, 0); }},
        {"item_discount_cancelled", [] { return ZAVRO_Fiscal_Cancelar_Desconto_Acrescimo_Item(1); }},
        {"second_item",
         [] { return ZAVRO_Fiscal_Vender_Item(u"2", u"Tampa", u"3", 0, u"un", u"1000", 2, u"Ta", 0); }},
        {"part_cancelled", [] { return ZAVRO_Fiscal_Cancelar_Item_Parcial(u"2", u"1", 0); }},
        {"third_item",
         [] { return ZAVRO_Fiscal_Vender_Item(u"3", u"Copo", u"1", 0, u"un", u"200", 2, u"Ta", 1); }},
        {"last_cancelled", [] { return ZAVRO_Fiscal_Cancelar_Ultimo_Item(); }},
        {"subtotal", subtotal(ZAVRO_Fiscal_Obter_SubTotal)},
        {"subtotal_surcharge", [] { return ZAVRO_Fiscal_Desconto_Acrescimo_Subtotal(u"50", 2, 0, 0); }},
        {"card", [] { return ZAVRO_Fiscal_Pagamento(u"3", u"6000", 2, u"", u""); }},
        {"cash", [] { return ZAVRO_Fiscal_Pagamento(u"1", u"10000", 2, u"Troco", u""); }},
        {"message",
         [] { return ZAVRO_Fiscal_Imprimir_Mensagem(u"Obrigado", u"", u"", u"", u"", u"", u"", u""); }},
        {"receipt_closed", [] { return ZAVRO_Fiscal_Fechar_Cupom(1, 0); }},
        {"payment_moved", [] { return ZAVRO_NaoFiscal_Cancelar_Pagamento(u"1", u"2", u"300", 2); }},
        {"voucher", [] { return ZAVRO_NaoFiscal_Abrir_CCD(u"3", u"6000", 2, u"2"); }},
        {"voucher_line", [] { return ZAVRO_NaoFiscal_Imprimir_LinhaEX(u"Cartao"); }},
        {"voucher_closed", [] { return ZAVRO_NaoFiscal_Fechar_CCD(1); }},
        {"voucher_copy", [] { return ZAVRO_NaoFiscal_Nova_Via_CCD(); }},
        {"voucher_instalment", [] { return ZAVRO_NaoFiscal_Nova_Parcela_CCD(); }},
        {"instalment_closed", [] { return ZAVRO_NaoFiscal_Fechar_CCD(1); }},
        {"report", [] { return ZAVRO_NaoFiscal_Abrir_Relatorio_Gerencial(u"1"); }},
        {"report_line", [] { return ZAVRO_NaoFiscal_Imprimir_Linha(u"Linha"); }},
        {"report_closed", [] { return ZAVRO_NaoFiscal_Fechar_Relatorio_Gerencial(1); }},
        {"nonfiscal_open", [] { return ZAVRO_NaoFiscal_Abrir_Comprovante(u"", u"", u"", u"", 1); }},
        {"nonfiscal_item", [] { return ZAVRO_NaoFiscal_Vender_Item(u"3", u"1000", 2); }},
        {"nonfiscal_subtotal", subtotal(ZAVRO_NaoFiscal_Obter_SubTotal)},
        {"nonfiscal_paid", [] { return ZAVRO_NaoFiscal_Pagamento(u"1", u"1000", 2, u"", u""); }},
        {"nonfiscal_closed", [] { return ZAVRO_NaoFiscal_Fechar_Comprovante(0); }},
        {"nonfiscal_cancelled", [] { return ZAVRO_NaoFiscal_Cancelar_Comprovante(); }},
        {"withdrawal", [] { return ZAVRO_NaoFiscal_Sangria(u"100", 2); }},
        {"cheque",
         [] { return ZAVRO_Cheque_Imprimir(u"01", u"50000", 2, u"", u"Sao Paulo", u"10032005", u""); }},
        {"endorsement_ready", [] { return ZAVRO_Cheque_Preparar_Endosso(); }},
        {"endorsement", [] { return ZAVRO_Cheque_Imprimir_Endosso(u"Texto"); }},
        {"endorsement_ejected", [] { return ZAVRO_Cheque_Ejetar_Endosso(); }},
        {"authentication", [] { return ZAVRO_Autenticar_Imprimir(u"Texto"); }},
        {"x_reading", [] { return ZAVRO_RelatorioFiscal_LeituraX(); }},
        {"second_receipt", [] { return ZAVRO_Fiscal_Abrir_Cupom(u"", u"", u"", u"", 1); }},
        {"second_receipt_item",
         [] { return ZAVRO_Fiscal_Vender_Item(u"1", u"Pao", u"1", 0, u"un", u"100", 2, u"Ta", 1); }},
        {"open_receipt_cancelled", [] { return ZAVRO_Fiscal_Cancelar_Cupom(); }},
        {"z", [] { return ZAVRO_RelatorioFiscal_RZEx(2); }},
        {"next_day_opening",
         [] {
             // The clock moves inside the call, at this exact point of the script, and stays moved
             // for the entries after it. The Z has closed the previous day, so this opening
             // belongs to the next date.
             testClockTime() += 24 * 3600;
             return ZAVRO_RelatorioFiscal_Abrir_Dia();
         }},
        {"receipt_of_the_next_day", [] { return ZAVRO_Fiscal_Abrir_Cupom(u"", u"", u"", u"", 1); }},
        {"sale_of_the_next_day",
         [] { return ZAVRO_Fiscal_Vender_Item(u"1", u"Pao", u"1", 0, u"un", u"100", 2, u"Ta", 1); }},
        // Past midnight with the day open, nothing but its Z: the sale is refused after it was made.
        {"sale_past_the_date",
         [] {
             // This second step leaves the day opened two sales ago one date behind, with its
             // receipt still open. The entry after this one relies on that receipt: cancelling it
             // is still accepted.
             testClockTime() += 24 * 3600;
             // The same sale was accepted one entry earlier, so only the change of date can
             // explain the refusal.
             return ZAVRO_Fiscal_Vender_Item(u"1", u"Pao", u"1", 0, u"un", u"100", 2, u"Ta", 1);
         },
         1},
        {"open_receipt_cancelled_past_the_date", [] { return ZAVRO_Fiscal_Cancelar_Cupom(); }},
    };
    // The list is static, so the references the test holds into it stay valid.
    return calls;
}

class MemoryMatchesRowsTest : public InterfaceTest {
  protected:
    // Reads the printer's database through a second Store, apart from the one the device works
    // with, so nothing the device only holds in memory can reach the result.
    DeviceState fromTheRows() {
        std::string error;
        auto store = Store::open(folder_.path() / "printer.sqlite", error);
        DeviceState state;
        // The null check comes first, so a failed open reports its error instead of calling load
        // on nothing. EXPECT is used because ASSERT needs a function that returns void; after a
        // failure the state is still returned, but the test has already failed.
        EXPECT_TRUE(store && store->load(state)) << error;
        return state;
    }
};

TEST_F(MemoryMatchesRowsTest, AfterEveryCallTheRowsHoldWhatTheMemoryHolds) {
    // Only the port is opened: the first entries run before the fiscal day, whose opening is an
    // entry of its own.
    openPort();
    for (const Call& call : everyKindOfEdit()) {
        SCOPED_TRACE(call.name);
        // This must be a copy. A reference could follow the edits of the call, and the check for
        // refusals would then compare the state with itself.
        const DeviceState before = zavro::emu::exports::device().lastKnownState();
        // A wrong result ends the test here, because the later entries count on the state this one
        // should have left.
        ASSERT_EQ(call.run(), call.result);
        const DeviceState& memory = zavro::emu::exports::device().lastKnownState();
        // If a command edits a field but does not name its rows, memory holds the new value and
        // the rows the old one, and this comparison fails under the name of that call. It does not
        // stop the loop, so one run can report several such commands.
        EXPECT_TRUE(memory == fromTheRows());
        // For a refusal the rows must equal the memory and the memory must equal the state before
        // the call, so together the two checks show that the rows were left as they were too.
        if (call.result != 0) {
            EXPECT_TRUE(memory == before) << "a refused call left its edits";
        }
    }
}

}  // namespace
