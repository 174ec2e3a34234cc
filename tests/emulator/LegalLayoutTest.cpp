// The legal file of the memory, made through the library and read back by position the way an
// accountant's software reads it: every figure must reconcile with the fiscal memory and the GT.
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "InterfaceFixture.h"
#include "LegalFileReader.h"

namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = ZAVRO_TEST_FIXTURES;
constexpr std::time_t kDay = 24 * 3600;
constexpr std::size_t kAfterE01 = 166 + 2;  // its columns and CR LF
constexpr std::size_t kEad = 3 + 256 + 2;

std::int64_t digitsAfter(const std::string& line, const std::string& label, std::size_t width) {
    return std::stoll(line.substr(line.find(label) + label.size(), width));
}

class LegalLayoutTest : public InterfaceTest {
  protected:
    static void sell(const char16_t* description, const char16_t* quantity, int quantityDecimals,
                     const char16_t* price, const char16_t* rate) {
        ASSERT_EQ(ZAVRO_Fiscal_Vender_Item(u"7891000100103", description, quantity, quantityDecimals, u"un",
                                           price, 2, rate, 0),
                  0);
    }
    static void open(const char16_t* id = u"", const char16_t* name = u"") {
        ASSERT_EQ(ZAVRO_Fiscal_Abrir_Cupom(id, name, u"", u"", 1), 0);
    }
    static void subtotal() {
        Buffer buffer(20);
        ASSERT_EQ(ZAVRO_Fiscal_Obter_SubTotal(buffer.data()), 0);
    }
    static void pay(const char16_t* method, const char16_t* amount) {
        ASSERT_EQ(ZAVRO_Fiscal_Pagamento(method, amount, 2, u"", u""), 0);
    }
    static void close() { ASSERT_EQ(ZAVRO_Fiscal_Fechar_Cupom(1, 0), 0); }

    // One receipt of each shape: two rates, a decimal quantity, an item discount in percentage and
    // one in value, a cancelled item, a partly cancelled one, a subtotal surcharge, three payments
    // with change; the buyer's name with accents.
    void receiptOfEveryShape() {
        open(u"12345678909", u"José da Conceição");
        sell(u"Feijão carioca", u"1500", 3, u"333", u"Ta");
        ASSERT_EQ(ZAVRO_Fiscal_Desconto_Acrescimo_Item(u"1000", 2, 1, 1), 0);  // 10 %
        sell(u"Arroz", u"2", 0, u"499", u"Tb");
        ASSERT_EQ(ZAVRO_Fiscal_Desconto_Acrescimo_Item(u"50", 2, 1, 0), 0);
        sell(u"Café", u"1", 0, u"1000", u"Ta");
        ASSERT_EQ(ZAVRO_Fiscal_Cancelar_Item(u"3"), 0);
        sell(u"Açúcar", u"3", 0, u"200", u"Tb");
        ASSERT_EQ(ZAVRO_Fiscal_Cancelar_Item_Parcial(u"4", u"1", 0), 0);
        subtotal();
        ASSERT_EQ(ZAVRO_Fiscal_Desconto_Acrescimo_Subtotal(u"100", 2, 0, 0), 0);
        pay(u"2", u"500");
        pay(u"3", u"500");
        pay(u"1", u"5000");
        close();
    }

    // Every other cancellation and adjustment: a receipt cancelled while open, one cancelled after
    // its close, adjustments cancelled, the last item cancelled, service items, a non-fiscal receipt.
    void restOfTheFirstDay() {
        open();
        sell(u"Pao", u"1", 0, u"700", u"Ta");
        sell(u"Conserto", u"1", 0, u"300", u"Sa");
        ASSERT_EQ(ZAVRO_Fiscal_Desconto_Acrescimo_Item(u"50", 2, 0, 0), 0);
        ASSERT_EQ(ZAVRO_Fiscal_Cancelar_Cupom(), 0);

        open();
        sell(u"Instalacao", u"1", 0, u"1000", u"Sa");
        sell(u"Cabo", u"1", 0, u"500", u"Ta");
        subtotal();
        ASSERT_EQ(ZAVRO_Fiscal_Desconto_Acrescimo_Subtotal(u"150", 2, 1, 0), 0);
        pay(u"1", u"1350");
        close();
        ASSERT_EQ(ZAVRO_Fiscal_Cancelar_Cupom(), 0);

        open();
        sell(u"Leite", u"2", 0, u"450", u"Tc");
        ASSERT_EQ(ZAVRO_Fiscal_Desconto_Acrescimo_Item(u"100", 2, 0, 0), 0);
        ASSERT_EQ(ZAVRO_Fiscal_Cancelar_Desconto_Acrescimo_Item(0), 0);
        sell(u"Ovos", u"1", 0, u"1200", u"Ta");
        ASSERT_EQ(ZAVRO_Fiscal_Cancelar_Ultimo_Item(), 0);
        sell(u"Lavagem", u"1", 0, u"2500", u"Sa");
        ASSERT_EQ(ZAVRO_Fiscal_Desconto_Acrescimo_Item(u"250", 2, 1, 0), 0);
        subtotal();
        ASSERT_EQ(ZAVRO_Fiscal_Desconto_Acrescimo_Subtotal(u"500", 2, 1, 1), 0);
        ASSERT_EQ(ZAVRO_Fiscal_Cancelar_Acrescimo_Desconto_Subtotal(1), 0);
        ASSERT_EQ(ZAVRO_Fiscal_Desconto_Acrescimo_Subtotal(u"33", 2, 0, 0), 0);
        pay(u"4", u"3233");
        close();

        ASSERT_EQ(ZAVRO_NaoFiscal_Abrir_Comprovante(u"", u"", u"", u"", 1), 0);
        ASSERT_EQ(ZAVRO_NaoFiscal_Vender_Item(u"3", u"1500", 2), 0);
        Buffer buffer(20);
        ASSERT_EQ(ZAVRO_NaoFiscal_Obter_SubTotal(buffer.data()), 0);
        ASSERT_EQ(ZAVRO_NaoFiscal_Pagamento(u"1", u"1500", 2, u"", u""), 0);
        ASSERT_EQ(ZAVRO_NaoFiscal_Fechar_Comprovante(1), 0);
    }

    std::u16string lastCoo() {
        const std::string counters = query(ZAVRO_Obter_Contadores, 100);
        const std::string coo = std::to_string(digitsAfter(counters, "COO:", 6));
        return {coo.begin(), coo.end()};
    }

    // Every document kind but the fiscal receipt: an X reading, a management report, a card
    // receipt's voucher and its reversal, a payment moved to another method, a non-fiscal receipt
    // cancelled after its close, a cash withdrawal and a change fund.
    void everyOtherDocument() {
        ASSERT_EQ(ZAVRO_RelatorioFiscal_LeituraX(), 0);
        ASSERT_EQ(ZAVRO_NaoFiscal_Abrir_Relatorio_Gerencial(u"1"), 0);
        ASSERT_EQ(ZAVRO_NaoFiscal_Imprimir_Linha(u"Conferencia"), 0);
        ASSERT_EQ(ZAVRO_NaoFiscal_Fechar_Relatorio_Gerencial(1), 0);
        open();
        sell(u"Pneu", u"1", 0, u"20000", u"Ta");
        subtotal();
        pay(u"3", u"20000");
        close();
        ASSERT_EQ(ZAVRO_NaoFiscal_Abrir_CCD(u"3", u"20000", 2, u"1"), 0);
        ASSERT_EQ(ZAVRO_NaoFiscal_Fechar_CCD(1), 0);
        ASSERT_EQ(ZAVRO_NaoFiscal_Cancelar_CCD(u"3", u"20000", 2, u"1", lastCoo().c_str()), 0);
        ASSERT_EQ(ZAVRO_NaoFiscal_Fechar_CCD(1), 0);
        open();
        sell(u"Bala", u"1", 0, u"500", u"Ta");
        subtotal();
        pay(u"1", u"1000");  // 5,00 of change
        close();
        ASSERT_EQ(ZAVRO_NaoFiscal_Cancelar_Pagamento(u"1", u"2", u"300", 2), 0);
        ASSERT_EQ(ZAVRO_NaoFiscal_Abrir_Comprovante(u"", u"", u"", u"", 1), 0);
        ASSERT_EQ(ZAVRO_NaoFiscal_Vender_Item(u"4", u"2000", 2), 0);
        Buffer buffer(20);
        ASSERT_EQ(ZAVRO_NaoFiscal_Obter_SubTotal(buffer.data()), 0);
        ASSERT_EQ(ZAVRO_NaoFiscal_Pagamento(u"1", u"2000", 2, u"", u""), 0);
        ASSERT_EQ(ZAVRO_NaoFiscal_Fechar_Comprovante(1), 0);
        ASSERT_EQ(ZAVRO_NaoFiscal_Cancelar_Comprovante(), 0);
        ASSERT_EQ(ZAVRO_NaoFiscal_Sangria(u"1000", 2), 0);
        ASSERT_EQ(ZAVRO_NaoFiscal_Fundo_Troco(u"5000", 2), 0);
    }

    // The second day: every other document, service and goods with a subtotal discount, and a service
    // receipt cancelled after its close; then the third day opens with one receipt and no Z yet.
    void secondAndOpenDay() {
        advanceClock(kDay);
        ASSERT_EQ(ZAVRO_RelatorioFiscal_Abrir_Dia(), 0);
        everyOtherDocument();
        open();
        sell(u"Manutencao", u"1", 0, u"2000", u"Sa");
        sell(u"Oleo", u"1", 0, u"1333", u"Tb");
        subtotal();
        ASSERT_EQ(ZAVRO_Fiscal_Desconto_Acrescimo_Subtotal(u"1000", 2, 1, 1), 0);  // 10 %
        pay(u"1", u"3000");
        close();
        open();
        sell(u"Revisao", u"1", 0, u"900", u"Sa");
        subtotal();
        pay(u"1", u"900");
        close();
        ASSERT_EQ(ZAVRO_Fiscal_Cancelar_Cupom(), 0);
        ASSERT_EQ(ZAVRO_RelatorioFiscal_RZEx(2), 0);
        advanceClock(kDay);
        ASSERT_EQ(ZAVRO_RelatorioFiscal_Abrir_Dia(), 0);
        open();
        sell(u"Agua", u"6", 0, u"250", u"Ta");
        subtotal();
        pay(u"1", u"1500");
        close();
    }

    void twoDaysAndAnOpenOne() {
        openPortAndDay();
        receiptOfEveryShape();
        restOfTheFirstDay();
        ASSERT_EQ(ZAVRO_RelatorioFiscal_RZEx(2), 0);
        secondAndOpenDay();
    }

    // The fiscal memory as the library's own text export gives it (nothing before the first Z).
    std::map<std::int64_t, legalfile::ZFigures> fiscalMemory() {
        if (ZAVRO_Obter_Dados_MF_MFD(u"1", u"999999", 2, 0, 0, 0, u"figuras") != 0) {
            EXPECT_EQ(readStatus().execution, 0x0914u);  // no Z yet
            return {};
        }
        std::istringstream lines(readFile("files/figuras/MF.txt"));
        std::map<std::int64_t, legalfile::ZFigures> figures;
        for (std::string line; std::getline(lines, line);) {
            figures[digitsAfter(line, "CRZ:", 4)] = {
                digitsAfter(line, "VB:", 14), digitsAfter(line, "CANC:", 14), digitsAfter(line, "DESC:", 14),
                digitsAfter(line, "ACRE:", 14), digitsAfter(line, "VL:", 14)};
        }
        return figures;
    }

    std::int64_t grandTotal() { return std::stoll(query(ZAVRO_Obter_GT, 20).substr(0, 18)); }

    legalfile::Expected expected() {
        return {fiscalMemory(),
                grandTotal(),
                legalfile::publicKeyOf((folder_.path() / "signing-key.pem").string()),
                {"Sangria", "Fundo de troco"}};
    }

    legalfile::File exported(const char* relative) {
        const legalfile::File file = legalfile::read(readFile(relative));
        for (const auto& failure : legalfile::reconcile(file, expected())) {
            ADD_FAILURE() << relative << ": " << failure;
        }
        return file;
    }
};

TEST_F(LegalLayoutTest, WholeMemoryReconcilesOverTwoDaysAndTheOpenOne) {
    twoDaysAndAnOpenOne();
    ASSERT_EQ(ZAVRO_Separar_AtoCOTEPE(u"c:\\Zavro \\Ato_COTEPE.txt"), 0);
    const legalfile::File file = exported("files/c/zavro/Ato_COTEPE.txt");

    EXPECT_EQ(file.header.serial, "ZV000000000000000001");
    EXPECT_EQ(file.header.kind, "ECF-IF");
    EXPECT_EQ(file.header.firstCrz, 1);
    EXPECT_EQ(file.header.lastCrz, 2);
    EXPECT_EQ(file.header.firstDate, "20251216");
    EXPECT_EQ(file.header.lastDate, "20251218");  // the open day's receipt
    ASSERT_EQ(file.reductions.size(), 2u);
    const legalfile::Reduction& first = file.reductions[0];
    EXPECT_EQ(first.movementDate, "20251216");
    for (const char* code :
         {"01T1800", "02T1200", "03T0700", "04S0500", "Can-T", "Can-S", "DT", "DS", "AT", "OPNF"}) {
        EXPECT_NE(first.partial(code), 0) << code;
    }
    // Every programmed method, in the table's order, cut at the field's 15 columns; then the change.
    // The day's change: 50,00 in cash for a receipt of 17,98 (...) less what it took.
    const legalfile::Named methods = first.payments;
    ASSERT_EQ(methods.size(), 5u);
    EXPECT_EQ(methods[0].first, "Dinheiro");
    EXPECT_EQ(methods[2].first, "Cartao de credi");
    EXPECT_EQ(methods[3].first, "Cartao de debit");
    EXPECT_EQ(methods[4].first, "TROCO");
    EXPECT_GT(methods[4].second, 0);
    // Every programmed non-fiscal totalizer, also at 0.
    ASSERT_EQ(first.nonFiscal.size(), 4u);
    EXPECT_EQ(first.nonFiscal[2], (std::pair<std::string, std::int64_t>{"Recebimento", 1500}));
    EXPECT_EQ(first.nonFiscal[0].second, 0);
    // The second day: 10 % off 20,00 of service and 13,33 of goods is 3,33, spread 1,99 and 1,33
    // with the cent left over to the larger; the service receipt of 9,00 was cancelled.
    const legalfile::Reduction& second = file.reductions[1];
    EXPECT_EQ(second.partial("DS"), 200);
    EXPECT_EQ(second.partial("DT"), 133);
    EXPECT_EQ(second.partial("Can-S"), 900);
    EXPECT_EQ(second.partial("Can-T"), 0);
    EXPECT_EQ(file.receipts.back().date, "20251218");
    EXPECT_GT(file.receipts.back().coo, file.reductions.back().coo);

    // Every other document, in COO order, each of its kind.
    std::vector<std::string> kinds;
    for (const auto& d : file.documents) {
        kinds.push_back(d.kind);
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{"CM", "CN", "RZ", "LX", "RG", "CC", "RV", "CM", "CN", "NC",
                                               "CN", "CN", "CM", "RZ"}));
    EXPECT_EQ(file.documents[2].crz, 1);
    EXPECT_EQ(file.documents[2].coo, first.coo);
    EXPECT_EQ(file.documents[3].crz, 0);
    EXPECT_EQ(file.documents[4].grg, 1);
    EXPECT_EQ(file.documents[5].cdc, 1);
    // The payment moved off the cash is reversed in part on its receipt; the non-fiscal receipt
    // cancelled after its close has its payment reversed whole.
    const auto moved = std::find_if(file.receipts.begin(), file.receipts.end(),
                                    [](const legalfile::Receipt& r) { return r.net == 500; });
    ASSERT_NE(moved, file.receipts.end());
    ASSERT_EQ(moved->payments.size(), 1u);
    EXPECT_EQ(moved->payments[0].reversed, "P");
    EXPECT_EQ(moved->payments[0].reversedAmount, 300);
    ASSERT_EQ(file.documents[8].payments.size(), 1u);
    EXPECT_EQ(file.documents[8].payments[0].reversed, "S");
    ASSERT_EQ(file.documents[1].payments.size(), 1u);
    EXPECT_EQ(file.documents[1].payments[0].reversed, "N");
}

TEST_F(LegalLayoutTest, EachShapeOfReceiptIsWrittenAsSold) {
    openPortAndDay();
    receiptOfEveryShape();
    restOfTheFirstDay();
    ASSERT_EQ(ZAVRO_Separar_AtoCOTEPE(u"legal.txt"), 0);
    const legalfile::File file = exported("files/legal.txt");
    ASSERT_EQ(file.receipts.size(), 4u);
    const legalfile::Receipt& r = file.receipts[0];
    EXPECT_EQ(r.buyerName, "Jose da Conceicao");
    EXPECT_EQ(r.buyerId, "00012345678909");
    EXPECT_EQ(r.surcharge, 100);
    EXPECT_EQ(r.surchargeKind, "V");
    EXPECT_EQ(r.order, "A");
    EXPECT_EQ(r.cancelled, "N");
    ASSERT_EQ(r.items.size(), 4u);
    const legalfile::Item& beans = r.items[0];
    EXPECT_EQ(beans.description, "Feijao carioca");
    EXPECT_EQ(beans.code, "7891000100103");
    EXPECT_EQ(beans.quantity, 1500);  // as sold: 1,500 with 3 decimals
    EXPECT_EQ(beans.quantityDecimals, 3);
    EXPECT_EQ(beans.unitPrice, 333);
    EXPECT_EQ(beans.priceDecimals, 2);
    EXPECT_EQ(beans.discount, 50);  // 10 % of 1,5 x 3,33 = 5,00 (rounded)
    EXPECT_EQ(beans.net, 450);
    EXPECT_EQ(beans.totalizer, "01T1800");
    EXPECT_EQ(beans.rounding, "A");
    EXPECT_EQ(r.items[1].discount, 50);
    EXPECT_EQ(r.items[1].totalizer, "02T1200");
    EXPECT_EQ(r.items[2].cancelled, "S");  // cancelled whole: its net kept, no value cancelled
    EXPECT_EQ(r.items[2].net, 1000);
    EXPECT_EQ(r.items[2].cancelledValue, 0);
    EXPECT_EQ(r.items[2].description, "Cafe");
    EXPECT_EQ(r.items[3].cancelled, "P");
    EXPECT_EQ(r.items[3].cancelledQuantity, 1);
    EXPECT_EQ(r.items[3].cancelledValue, 200);
    EXPECT_EQ(r.items[3].net, 400);
    EXPECT_EQ(r.subtotal, 450 + 948 + 400);
    EXPECT_EQ(file.receipts[1].cancelled, "S");  // cancelled while open
    EXPECT_EQ(file.receipts[2].cancelled, "S");  // cancelled after its close
    EXPECT_EQ(file.receipts[2].discount, 150);
    EXPECT_EQ(file.receipts[3].cancelled, "N");
    EXPECT_EQ(file.receipts[3].items[1].cancelled, "S");
    EXPECT_EQ(file.receipts[3].items[0].surcharge, 0);  // cancelled before the close
    EXPECT_EQ(file.receipts[3].items[2].totalizer, "04S0500");
    EXPECT_TRUE(file.reductions.empty());
    EXPECT_EQ(file.header.firstCrz, 0);
    EXPECT_EQ(file.header.lastDate, "20251216");
}

TEST_F(LegalLayoutTest, RangesSplitTheMemoryIntoItsTwoFiles) {
    twoDaysAndAnOpenOne();
    ASSERT_EQ(ZAVRO_Obter_Dados_MF_MFD(u"17122025", u"17122025", 0, 0, 2, 0, u"c:\\ato"), 0);
    const legalfile::File memory = exported("files/c/ato/ATO_MF_DAT_17122025_17122025.txt");
    const legalfile::File journal = exported("files/c/ato/ATO_MFD_DAT_17122025_17122025.txt");
    EXPECT_EQ(memory.header.command, "RFD");
    ASSERT_EQ(memory.reductions.size(), 1u);
    EXPECT_EQ(memory.reductions[0].crz, 2);
    EXPECT_TRUE(memory.receipts.empty());
    ASSERT_EQ(journal.reductions.size(), 1u);
    EXPECT_EQ(journal.receipts.size(), 4u);

    // The same day named by its CRZ, and by the COO of its documents, holds the same records.
    ASSERT_EQ(ZAVRO_Obter_Dados_MF_MFD(u"2", u"2", 2, 0, 2, 0, u"c:\\ato"), 0);
    const std::string byCrz = readFile("files/c/ato/ATO_MFD_CRZ_000002_000002.txt");
    const std::string byDate = readFile("files/c/ato/ATO_MFD_DAT_17122025_17122025.txt");
    EXPECT_EQ(byCrz.substr(kAfterE01), byDate.substr(kAfterE01));  // all but E01, which names the command
    const auto firstCoo =
        std::to_string(std::min(journal.receipts.front().coo, journal.documents.front().coo));
    const auto zCoo = std::to_string(journal.reductions[0].coo);
    const std::u16string from(firstCoo.begin(), firstCoo.end());
    const std::u16string to(zCoo.begin(), zCoo.end());
    ASSERT_EQ(ZAVRO_Obter_Dados_Arquivos_MF_MFD(from.c_str(), to.c_str(), 1, 0, 2, 0, u"c:\\ato", u"mf.txt",
                                                u"d:\\outra\\mfd.txt"),
              0);
    EXPECT_EQ(readFile("files/c/ato/mf.txt").substr(kAfterE01),
              readFile("files/c/ato/ATO_MF_DAT_17122025_17122025.txt").substr(kAfterE01));
    EXPECT_EQ(readFile("files/d/outra/mfd.txt").substr(kAfterE01), byDate.substr(kAfterE01));
}

TEST_F(LegalLayoutTest, FormatAndTypesChooseWhatTheFilesHold) {
    twoDaysAndAnOpenOne();
    ASSERT_EQ(ZAVRO_Obter_Dados_MF_MFD(u"1", u"2", 2, 0, 0, 0, u"texto"), 0);
    EXPECT_EQ(readFile("files/texto/MF.txt").substr(0, 9), "CRZ:0001 ");
    EXPECT_NE(readFile("files/texto/MFD.txt").find("REDUCAO Z"), std::string::npos);
    ASSERT_EQ(ZAVRO_Obter_Dados_MF_MFD(u"1", u"2", 2, 0, 1, 0, u"binario"), 0);
    EXPECT_EQ(readFile("files/binario/MF.bin").substr(0, 4), "ZVMF");
    EXPECT_EQ(readFile("files/binario/MFD.bin").substr(0, 4), "ZVMD");
    // Only the documents, their items and payments (16 + 32); the fiscal-memory file then holds only
    // its signature.
    ASSERT_EQ(ZAVRO_Obter_Dados_Arquivos_MF_MFD(u"1", u"1", 2, 0, 2, 48, u"tipos", u"mf.txt", u"mfd.txt"), 0);
    const std::string memory = readFile("files/tipos/mf.txt");
    EXPECT_EQ(memory.substr(0, 3), "EAD");
    EXPECT_EQ(memory.size(), 3u + 256 + 2);
    const std::string documents = readFile("files/tipos/mfd.txt");
    EXPECT_EQ(documents.substr(0, 3), "E14");
    std::istringstream lines(documents);
    for (std::string line; std::getline(lines, line);) {
        const std::string type = line.substr(0, 3);
        EXPECT_TRUE(type == "E14" || type == "E15" || type == "E16" || type == "E21" || type == "EAD")
            << line;
    }
}

struct BadRange {
    const char* name;
    int kind;
    const char16_t* first;
    const char16_t* last;
    const char16_t* folder;
    int result;
    unsigned execution;
    const char* field;
};

const BadRange kBadRanges[] = {
    {"dates_without_anything", 0, u"08012001", u"08012010", u"c:\\TEMP\\", 0, 0, "00"},
    {"coo_past_the_newest", 1, u"900", u"999", u"c:\\TEMP\\", 1, 0x0703, "01"},
    {"crz_past_the_newest", 2, u"2", u"9", u"c:\\TEMP\\", 1, 0x0914, "01"},
    {"dates_inverted", 0, u"17122025", u"16122025", u"c:\\TEMP\\", 1, 0x0915, "02"},
    {"coo_inverted", 1, u"5", u"2", u"c:\\TEMP\\", 1, 0x0703, "02"},
    {"crz_inverted", 2, u"2", u"1", u"c:\\TEMP\\", 1, 0x0914, "02"},
    {"not_a_date", 0, u"32122025", u"17122025", u"c:\\TEMP\\", 1, 0x0915, "01"},
    {"folder_that_leaves", 2, u"1", u"2", u"c:\\..\\..", 1, 0x0206, "07"},
};

class LegalBadRangeTest : public LegalLayoutTest, public ::testing::WithParamInterface<BadRange> {};

TEST_P(LegalBadRangeTest, AnswersAsBeforeAndWritesNothing) {
    openPortAndDay();
    receiptOfEveryShape();
    ASSERT_EQ(ZAVRO_RelatorioFiscal_RZEx(2), 0);
    const BadRange& c = GetParam();
    for (const int format : {0, 1, 2}) {
        SCOPED_TRACE(format);
        EXPECT_EQ(ZAVRO_Obter_Dados_MF_MFD(c.first, c.last, c.kind, 0, format, 0, c.folder), c.result);
        EXPECT_EQ(readStatus().execution, c.execution);
        EXPECT_EQ(readStatus().field, c.field);
        EXPECT_EQ(ZAVRO_Obter_Dados_Arquivos_MF_MFD(c.first, c.last, c.kind, 0, format, 0, c.folder,
                                                    u"mf.txt", u"mfd.txt"),
                  c.result);
        EXPECT_EQ(readStatus().execution, c.execution);
    }
    EXPECT_FALSE(fs::exists(folder_.path() / "files"));
}

INSTANTIATE_TEST_SUITE_P(Ranges, LegalBadRangeTest, ::testing::ValuesIn(kBadRanges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LegalLayoutTest, AShortDayIsWrittenByteForByte) {
    openPortAndDay();
    advanceClock(60);
    open(u"", u"Maria Ângela");
    sell(u"Pão de queijo", u"2", 0, u"450", u"Ta");
    sell(u"Corte de cabelo", u"1", 0, u"3000", u"Sa");
    subtotal();
    pay(u"1", u"5000");
    close();
    advanceClock(3600);
    ASSERT_EQ(ZAVRO_RelatorioFiscal_RZEx(2), 0);
    ASSERT_EQ(ZAVRO_Separar_AtoCOTEPE(u"curto.txt"), 0);
    // Every record but the EAD, whose key each printer makes its own.
    std::ifstream golden(kFixtures / "legal-short-day.txt", std::ios::binary);
    const std::string expected{std::istreambuf_iterator<char>(golden), std::istreambuf_iterator<char>()};
    const std::string written = readFile("files/curto.txt");
    ASSERT_GT(written.size(), kEad);
    EXPECT_EQ(written.substr(0, written.size() - kEad), expected);
    for (const auto& failure : legalfile::reconcile(legalfile::read(written), this->expected())) {
        ADD_FAILURE() << failure;
    }
}

// A store of the fifth layout: its documents were kept as printed text only. Its Z appears from
// the fiscal memory, its documents not at all.
TEST_F(LegalLayoutTest, DocumentsOfAnEarlierLayoutAreToldOnlyByTheFiscalMemory) {
    const EarlierStoreZone zone;
    testClockTime() = EarlierStoreZone::clockStart();
    fs::copy_file(kFixtures / "layout5-printer.sqlite", folder_.path() / "printer.sqlite");
    advanceClock(26 * 3600);
    openPort();
    ASSERT_EQ(ZAVRO_Separar_AtoCOTEPE(u"antigo.txt"), 0);
    const legalfile::File file = legalfile::read(readFile("files/antigo.txt"));
    EXPECT_TRUE(file.problems.empty());
    ASSERT_EQ(file.reductions.size(), 1u);
    const legalfile::Reduction& z = file.reductions[0];
    EXPECT_EQ(z.gross, 4748);
    EXPECT_EQ(z.partial("DT"), 100);
    for (const auto& [code, value] : z.partials) {
        EXPECT_FALSE(legalfile::isTaxCode(code)) << code;  // its rates were not kept
    }
    EXPECT_TRUE(z.payments.empty());
    sqlite3* db = nullptr;
    ASSERT_EQ(
        sqlite3_open_v2((folder_.path() / "printer.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
        SQLITE_OK);
    std::set<std::int64_t> earlier;
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, "SELECT coo FROM documents WHERE earlier_layout = 1", -1, &query, nullptr);
    while (sqlite3_step(query) == SQLITE_ROW) {
        earlier.insert(sqlite3_column_int64(query, 0));
    }
    sqlite3_finalize(query);
    sqlite3_close(db);
    ASSERT_FALSE(earlier.empty());
    for (const auto& r : file.receipts) {
        EXPECT_EQ(earlier.count(r.coo), 0u) << r.coo;
    }
}

}  // namespace

namespace {

// A figure too wide for its field of the legal file is refused when it is sold, with its argument.
struct TooWide {
    const char* name;
    const char16_t* quantity;
    const char16_t* price;
    int priceDecimals;
    const char16_t* discount;  // on the item, in value; nullptr for none
    unsigned execution;        // 0: accepted
    const char* field;
};

const TooWide kTooWide[] = {
    {"price_of_a_million", u"1", u"100000000", 2, nullptr, 0x0A21, "06"},
    {"price_just_below", u"1", u"99999999", 2, nullptr, 0, "00"},
    {"price_of_three_decimals_too_wide", u"1", u"100000001", 3, nullptr, 0x0A21, "06"},
    {"price_of_three_decimals_that_fits", u"1", u"99999999", 3, nullptr, 0, "00"},
    {"discount_of_a_million", u"2", u"99999999", 2, u"100000000", 0x0A0C, "01"},
    {"discount_just_below", u"2", u"99999999", 2, u"99999999", 0, "00"},
};

class LegalWidthTest : public LegalLayoutTest, public ::testing::WithParamInterface<TooWide> {};

TEST_P(LegalWidthTest, IsRefusedWhenSoldAndTheReceiptStaysAsItWas) {
    const TooWide& c = GetParam();
    openPortAndDay();
    open();
    sell(u"Agua", u"1", 0, u"250", u"Ta");
    const int sold = ZAVRO_Fiscal_Vender_Item(u"7891000100103", u"Caro", c.quantity, 0, u"un", c.price,
                                              c.priceDecimals, u"Ta", 0);
    if (c.discount == nullptr) {
        EXPECT_EQ(sold, c.execution == 0 ? 0 : 1);
        EXPECT_EQ(readStatus().execution, c.execution);
        EXPECT_EQ(readStatus().field, c.field);
        EXPECT_EQ(query(ZAVRO_Obter_Numero_Ultimo_Item, 10).substr(0, 3), c.execution == 0 ? "002" : "001");
        return;
    }
    ASSERT_EQ(sold, 0);
    EXPECT_EQ(ZAVRO_Fiscal_Desconto_Acrescimo_Item(c.discount, 2, 1, 0), c.execution == 0 ? 0 : 1);
    EXPECT_EQ(readStatus().execution, c.execution);
    EXPECT_EQ(readStatus().field, c.field);
    if (c.execution != 0) {  // nothing was given: a discount that fits is still the item's first
        EXPECT_EQ(ZAVRO_Fiscal_Desconto_Acrescimo_Item(u"100", 2, 1, 0), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Figures, LegalWidthTest, ::testing::ValuesIn(kTooWide),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
