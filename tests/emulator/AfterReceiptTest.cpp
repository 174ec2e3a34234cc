// What may still be done to a receipt once it is closed: moving a payment of the fiscal receipt to
// another method, and cancelling the non-fiscal receipt. Both only while the receipt is the last
// document; a refused call leaves the memory and the tape as they were.
#include <functional>
#include <string>

#include "DeviceInstance.h"
#include "InterfaceFixture.h"
#include "StoreAnswers.h"

namespace {

// What a refused call must leave untouched: every answer about the memory, and the tape.
struct Snapshot {
    std::string answers;
    std::string tape;
    bool operator==(const Snapshot&) const = default;
};

// A document printed after the receipt, or nothing.
using LaterDocument = std::function<void()>;

void nothing() {}

void xReading() {
    ASSERT_EQ(ZAVRO_RelatorioFiscal_LeituraX(), 0);
}

void withdrawal() {
    ASSERT_EQ(ZAVRO_NaoFiscal_Sangria(u"100", 2), 0);
}

void report() {
    ASSERT_EQ(ZAVRO_NaoFiscal_Abrir_Relatorio_Gerencial(u"1"), 0);
    ASSERT_EQ(ZAVRO_NaoFiscal_Fechar_Relatorio_Gerencial(1), 0);
}

void paperFeed() {
    ASSERT_EQ(ZAVRO_Impressora_Avancar_Papel(2), 0);
}

void fiscalReceipt() {
    ASSERT_EQ(ZAVRO_Fiscal_Abrir_Cupom(u"", u"", u"", u"", 1), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Vender_Item(u"1", u"Pao", u"1", 0, u"un", u"100", 2, u"Ta", 1), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Obter_SubTotal(Buffer(20).data()), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Pagamento(u"1", u"100", 2, u"", u""), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Fechar_Cupom(1, 0), 0);
}

// The process starts again: what is kept must come from the store.
void restart() {
    zavro::emu::exports::resetDevice();
    ASSERT_EQ(ZAVRO_Serial_Abrir_Porta(38400, 3), 0);
}

void cardVoucher() {
    ASSERT_EQ(ZAVRO_NaoFiscal_Abrir_CCD(u"3", u"6000", 2, u"1"), 0);
    ASSERT_EQ(ZAVRO_NaoFiscal_Fechar_CCD(1), 0);
}

void fiscalCancel() {
    ASSERT_EQ(ZAVRO_Fiscal_Cancelar_Cupom(), 0);
}

class AfterReceiptTest : public InterfaceTest {
  protected:
    Snapshot snapshot() { return {storeAnswers(), readFile("tape.txt")}; }

    // Calls `call`, which must be refused with `execution` and change nothing.
    void expectRefusedUntouched(const std::function<int32_t()>& call, unsigned execution) {
        const Snapshot before = snapshot();
        EXPECT_EQ(call(), 1);
        EXPECT_EQ(readStatus().execution, execution);
        EXPECT_TRUE(snapshot() == before);
    }

    // R$ 100,00 paid R$ 60,00 by credit card, then R$ 140,00 in cash: R$ 100,00 change, out of the
    // cash, which so kept R$ 40,00 and the card R$ 60,00.
    void closedFiscalReceipt() {
        openPortAndDay();
        ASSERT_EQ(ZAVRO_Fiscal_Abrir_Cupom(u"", u"", u"", u"", 1), 0);
        ASSERT_EQ(ZAVRO_Fiscal_Vender_Item(u"1", u"Panela", u"1", 0, u"un", u"10000", 2, u"Ta", 1), 0);
        ASSERT_EQ(ZAVRO_Fiscal_Obter_SubTotal(Buffer(20).data()), 0);
        ASSERT_EQ(ZAVRO_Fiscal_Pagamento(u"3", u"6000", 2, u"", u""), 0);
        ASSERT_EQ(ZAVRO_Fiscal_Pagamento(u"1", u"14000", 2, u"", u""), 0);
        ASSERT_EQ(ZAVRO_Fiscal_Fechar_Cupom(1, 0), 0);
    }

    // R$ 10,00 on totalizer 03 paid R$ 15,00 in cash: R$ 5,00 change.
    void closedNonFiscalReceipt() {
        openPortAndDay();
        ASSERT_EQ(ZAVRO_NaoFiscal_Abrir_Comprovante(u"", u"", u"", u"", 1), 0);
        ASSERT_EQ(ZAVRO_NaoFiscal_Vender_Item(u"3", u"1000", 2), 0);
        ASSERT_EQ(ZAVRO_NaoFiscal_Obter_SubTotal(Buffer(20).data()), 0);
        ASSERT_EQ(ZAVRO_NaoFiscal_Pagamento(u"1", u"1500", 2, u"", u""), 0);
        ASSERT_EQ(ZAVRO_NaoFiscal_Fechar_Comprovante(0), 0);
    }

    std::string totalizerTable() { return query(ZAVRO_Obter_Tabela_NaoFiscais, 681); }
};

struct MoveCase {
    const char* name;
    LaterDocument later;
    const char16_t* from;
    const char16_t* to;
    const char16_t* cents;
    unsigned execution;  // 0: the move is made
};

void PrintTo(const MoveCase& c, std::ostream* out) {
    *out << c.name;
}

const MoveCase kMoves[] = {
    {"all_the_cash_kept_to_card", nothing, u"1", u"3", u"4000", 0},
    {"all_the_card_kept_to_cash", nothing, u"3", u"1", u"6000", 0},
    {"more_than_the_cash_kept", nothing, u"1", u"3", u"4001", 0x0A0B},
    {"the_cash_paid_with_its_change", nothing, u"1", u"3", u"14000", 0x0A0B},
    {"more_than_the_card_paid", nothing, u"3", u"1", u"6001", 0x0A0B},
    {"to_the_same_method", nothing, u"3", u"3", u"1000", 0x050E},
    {"after_an_x_reading", xReading, u"1", u"3", u"1000", 0x0A12},
    {"after_a_withdrawal", withdrawal, u"1", u"3", u"1000", 0x0A12},
    {"after_a_report", report, u"1", u"3", u"1000", 0x0A12},
    {"after_a_paper_feed", paperFeed, u"1", u"3", u"1000", 0x0A12},
    {"off_the_card_whose_voucher_printed", cardVoucher, u"3", u"1", u"1000", 0x0A15},
    {"to_the_card_after_its_voucher", cardVoucher, u"1", u"3", u"1000", 0x0A12},
    {"after_the_receipt_was_cancelled", fiscalCancel, u"1", u"3", u"1000", 0x0A13},
};

class PaymentMoveTest : public AfterReceiptTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(PaymentMoveTest, OnlyWhatTheMethodKeptWhileTheReceiptIsTheLastDocument) {
    const MoveCase& c = GetParam();
    closedFiscalReceipt();
    c.later();
    const auto move = [&c] { return ZAVRO_NaoFiscal_Cancelar_Pagamento(c.from, c.to, c.cents, 2); };
    if (c.execution != 0) {
        expectRefusedUntouched(move, c.execution);
        return;
    }
    ASSERT_EQ(move(), 0);
    EXPECT_NE(readFile("tape.txt").find("ESTORNO DE MEIO DE PAGAMENTO"), std::string::npos);
    EXPECT_EQ(query(ZAVRO_Obter_Contadores, 100).substr(0, 10), "COO:000002");
    // The move was a document of its own: nothing more moves, and the receipt stays.
    expectRefusedUntouched(move, 0x0A12);
    expectRefusedUntouched(ZAVRO_Fiscal_Cancelar_Cupom, 0x0A12);
}

INSTANTIATE_TEST_SUITE_P(Moves, PaymentMoveTest, ::testing::ValuesIn(kMoves),
                         [](const auto& info) { return std::string(info.param.name); });

// The card holds what was moved to it, no more: its voucher is bounded by that.
TEST_F(AfterReceiptTest, VoucherAfterAMoveIsBoundedByWhatWasMoved) {
    closedFiscalReceipt();
    ASSERT_EQ(ZAVRO_NaoFiscal_Cancelar_Pagamento(u"1", u"3", u"4000", 2), 0);
    expectRefusedUntouched([] { return ZAVRO_NaoFiscal_Abrir_CCD(u"3", u"10001", 2, u"1"); }, 0x0901);
    EXPECT_EQ(ZAVRO_NaoFiscal_Abrir_CCD(u"3", u"10000", 2, u"1"), 0);
}

struct NonFiscalCancelCase {
    const char* name;
    LaterDocument later;
    unsigned execution;  // 0: the receipt is cancelled
};

void PrintTo(const NonFiscalCancelCase& c, std::ostream* out) {
    *out << c.name;
}

const NonFiscalCancelCase kNonFiscalCancels[] = {
    {"as_the_last_document", nothing, 0},     {"after_a_fiscal_receipt", fiscalReceipt, 0x0A12},
    {"after_an_x_reading", xReading, 0x0A12}, {"after_a_withdrawal", withdrawal, 0x0A12},
    {"after_a_report", report, 0x0A12},       {"after_a_paper_feed", paperFeed, 0x0A12},
    {"after_a_restart", restart, 0},
};

class NonFiscalCancelTest : public AfterReceiptTest,
                            public ::testing::WithParamInterface<NonFiscalCancelCase> {};

TEST_P(NonFiscalCancelTest, OnlyWhileTheReceiptIsTheLastDocument) {
    const NonFiscalCancelCase& c = GetParam();
    closedNonFiscalReceipt();
    c.later();
    if (c.execution != 0) {
        expectRefusedUntouched(ZAVRO_NaoFiscal_Cancelar_Comprovante, c.execution);
        return;
    }
    ASSERT_EQ(ZAVRO_NaoFiscal_Cancelar_Comprovante(), 0);
    EXPECT_NE(totalizerTable().find("03:Recebimento:00000000000000"), std::string::npos);
    // The change was given: the day's change keeps it.
    EXPECT_EQ(query(ZAVRO_Obter_Total_Troco, 14), "00000000000500");
    expectRefusedUntouched(ZAVRO_NaoFiscal_Cancelar_Comprovante, 0x0E0A);
}

INSTANTIATE_TEST_SUITE_P(Cancels, NonFiscalCancelTest, ::testing::ValuesIn(kNonFiscalCancels),
                         [](const auto& info) { return std::string(info.param.name); });

// The day's change holds both kinds of receipt.
TEST_F(AfterReceiptTest, ChangeOfBothKindsOfReceiptIsTheDays) {
    closedNonFiscalReceipt();
    EXPECT_EQ(query(ZAVRO_Obter_Total_Troco, 14), "00000000000500");
    ASSERT_EQ(ZAVRO_Fiscal_Abrir_Cupom(u"", u"", u"", u"", 1), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Vender_Item(u"1", u"Pao", u"1", 0, u"un", u"150", 2, u"Ta", 1), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Obter_SubTotal(Buffer(20).data()), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Pagamento(u"1", u"200", 2, u"", u""), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Fechar_Cupom(1, 0), 0);
    EXPECT_EQ(query(ZAVRO_Obter_Total_Troco, 14), "00000000000550");
}

}  // namespace
