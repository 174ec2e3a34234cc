// A whole fiscal day on the real emulator, through the real window on an X server:
// port, day, one receipt, X reading, Z reduction; then a second run checks what carried over.
#include <gtest/gtest.h>

#include <QFile>
#include <QMessageBox>
#include <QTest>

#include "DayResults.h"
#include "MenuDriver.h"
#include "Screenshot.h"
#include "commands/TForm1.h"

namespace {

// One command of the day and what the window must show after it.
struct DayStep {
    const char* item;               // component name of the menu item
    const char16_t* command;        // row T1
    const char16_t* fiscalRowPart;  // a part of row T5
    const char16_t* message;        // the one message box, nullptr when the command shows none
};

// The sample receipt: 1 x 3,50 paid with 20,00; so the total is 3,50 and the change 16,50.
const DayStep kDay[] = {
    {"ZAVRORelatorioFiscalAbrirDia1", u"ZAVRO_RelatorioFiscal_Abrir_Dia",
     u"Período de vendas aberto - Documento fechado - ", nullptr},
    {"ZAVROFiscalAbrirCupom1", u"ZAVRO_Fiscal_Abrir_Cupom", u"Cupom Fiscal aberto - ", nullptr},
    {"ZAVROFiscalVenderItem1", u"ZAVRO_Fiscal_Vender_Item", u"Cupom Fiscal aberto - ", nullptr},
    {"ZAVROFiscalObterSubTotal1", u"ZAVRO_Fiscal_Obter_SubTotal", u"Cupom Fiscal aberto - ",
     u"Subtotal: 00000000000350      "},
    {"ZAVROFiscalPagamento1", u"ZAVRO_Fiscal_Pagamento", u"Cupom Fiscal aberto - ", nullptr},
    {"ZAVROFiscalFecharCupomEx1", u"ZAVRO_Fiscal_Fechar_CupomEx", u"Documento fechado - ",
     u"Total do cupom: 00000000000350      "},
    {"ZAVRORelatorioFiscalLeituraX1", u"ZAVRO_RelatorioFiscal_LeituraX",
     u"Período de vendas aberto - Documento fechado - ", nullptr},
    {"ZAVROObterGT1", u"ZAVRO_Obter_GT", u"Período de vendas aberto - ", u"GT: 000000000000000350  "},
    {"ZAVRORelatorioFiscalRZ1", u"ZAVRO_RelatorioFiscal_RZ", u"Período de vendas fechado - ",
     u"Redução Z número: 0001                "},
    {"ZAVROObterGT1", u"ZAVRO_Obter_GT", u"Período de vendas fechado - ", u"GT: 000000000000000350  "},
};

QString tapeText() {
    QFile tape(qEnvironmentVariable("ZAVRO_EMU_DIR") + QStringLiteral("/tape.txt"));
    return tape.open(QIODevice::ReadOnly) ? QString::fromUtf8(tape.readAll()) : QString();
}

class FiscalDayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("ZAVRO_EMU_DIR")) << "the emulator needs its own folder";
        Form1 = &form;
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    void TearDown() override { Form1 = nullptr; }

    // The rows every successful command leaves, besides T1 and T5.
    void expectSuccessRows() const {
        EXPECT_EQ(driver.row(2), QStringLiteral("Campos sem erro."));
        EXPECT_EQ(driver.row(3), QStringLiteral("Porta aberta com sucesso."));
        EXPECT_EQ(driver.row(6), QStringLiteral("Resultado sem erro"));
        EXPECT_EQ(driver.row(7), QStringLiteral("SUCESSO"));
    }

    void run(const DayStep& step) {
        SCOPED_TRACE(step.item);
        const std::vector<SeenBox> boxes = driver.choose(step.item);
        EXPECT_EQ(driver.row(1), QString::fromUtf16(step.command));
        EXPECT_TRUE(driver.row(5).contains(QString::fromUtf16(step.fiscalRowPart)))
            << qPrintable(driver.row(5));
        expectSuccessRows();
        ASSERT_EQ(boxes.size(), step.message != nullptr ? 1U : 0U);
        if (step.message != nullptr) {
            EXPECT_EQ(boxes[0].objectName, QStringLiteral("MessageBox"));
            EXPECT_EQ(boxes[0].text, QString::fromUtf16(step.message));
        }
    }

    TForm1 form;
    MenuDriver driver{form};
};

TEST_F(FiscalDayTest, RunsADayFromOpeningThePortToTheZReduction) {
    // The first command goes the whole way through the menus with the mouse.
    const auto opened = driver.chooseWithMouse({"Funes1", "ZAVROSerial1", "ZAVROSerialAbrirPorta1"});
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(driver.row(1), QStringLiteral("ZAVRO_Serial_Abrir_Porta"));
    expectSuccessRows();

    driver.whileBoxOpen([this](QMessageBox& box) {
        if (!box.text().startsWith(QStringLiteral("Total do cupom: ")))
            return;
        box.repaint();
        EXPECT_TRUE(saveArtifact(grabScreen(form), QStringLiteral("e2e-total-box.png")));
    });
    for (const DayStep& step : kDay)
        run(step);

    const std::vector<SeenBox> counters = driver.choose("ZAVROObterContadores1");
    ASSERT_EQ(counters.size(), 1U);
    EXPECT_TRUE(counters[0].text.startsWith(QStringLiteral("Contadores: "))) << qPrintable(counters[0].text);
    EXPECT_TRUE(counters[0].text.contains(QStringLiteral("CRZ:000001"))) << qPrintable(counters[0].text);
    const DayResults results{QString::fromUtf16(kDay[std::size(kDay) - 1].message), counters[0].text};
    EXPECT_TRUE(results.save());

    const QImage shot = grabFromServer(form);
    EXPECT_TRUE(looksDrawn(shot));
    EXPECT_TRUE(saveArtifact(shot, QStringLiteral("e2e-fiscal-day.png")));
}

// Each printed document, in the order of the day, and the amounts of the receipt.
TEST_F(FiscalDayTest, TapeHoldsTheDayInOrder) {
    const QString tape = tapeText();
    ASSERT_FALSE(tape.isEmpty());
    qsizetype at = 0;
    for (const char* mark : {"ABERTURA DO DIA", "CUPOM FISCAL", "Produto XYZ", "SUBTOTAL R$", "TOTAL R$",
                             "TROCO R$", "LEITURA X", "REDUCAO Z"}) {
        const qsizetype found = tape.indexOf(QLatin1String(mark), at);
        EXPECT_GE(found, at) << mark << " missing or out of order";
        at = std::max(at, found);
    }
    const QStringList lines = tape.split(u'\n');
    auto lineOf = [&lines](QLatin1String label) {
        for (const QString& line : lines) {
            if (line.startsWith(label))
                return line;
        }
        return QString();
    };
    EXPECT_TRUE(lineOf(QLatin1String("TOTAL R$")).endsWith(QStringLiteral("3,50")));
    EXPECT_TRUE(lineOf(QLatin1String("TROCO R$")).endsWith(QStringLiteral("16,50")));
}

// Runs in a second process, as after closing and starting the program again.
using RestartTest = FiscalDayTest;

TEST_F(RestartTest, GrandTotalAndCountersCarryOver) {
    const std::optional<DayResults> day = DayResults::load();
    ASSERT_TRUE(day.has_value()) << "the day's run left no results";
    EXPECT_EQ(driver.row(1), QString()) << "a fresh window starts empty";

    EXPECT_TRUE(driver.choose("ZAVROSerialAbrirPorta1").empty());
    expectSuccessRows();
    const std::vector<SeenBox> grandTotal = driver.choose("ZAVROObterGT1");
    ASSERT_EQ(grandTotal.size(), 1U);
    EXPECT_EQ(grandTotal[0].text, day->grandTotal);
    const std::vector<SeenBox> counters = driver.choose("ZAVROObterContadores1");
    ASSERT_EQ(counters.size(), 1U);
    EXPECT_EQ(counters[0].text, day->counters);
    EXPECT_TRUE(driver.row(5).contains(QStringLiteral("Período de vendas fechado - ")));

    EXPECT_TRUE(saveArtifact(grabFromServer(form), QStringLiteral("e2e-after-restart.png")));
}

}  // namespace
