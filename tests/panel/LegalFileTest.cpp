// The fiscal-memory page saves the memory in the legal layout: the very file the library writes.
#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include "FiscalMemoryPage.h"
#include "InterfaceFixture.h"
#include "PanelFixture.h"
#include "UnitDeclaracoesZavro.h"

namespace {

// A file that cannot be opened gives the same empty result as an empty one, so callers must rule
// that out before comparing two files.
QByteArray fileBytes(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

TEST_F(PanelTest, FiscalMemoryPageSavesTheLegalFileTheLibraryWrites) {
    ASSERT_EQ(ZAVRO_Serial_Abrir_Porta(38400, 3), 0);
    ASSERT_EQ(ZAVRO_RelatorioFiscal_Abrir_Dia(), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Abrir_Cupom(u"", u"", u"", u"", 1), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Vender_Item(u"1", u"Feijão", u"1000", 3, u"kg", u"899", 2, u"Ta", 0), 0);
    Buffer subtotal(20);
    ASSERT_EQ(ZAVRO_Fiscal_Obter_SubTotal(subtotal.data()), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Pagamento(u"1", u"1000", 2, u"", u""), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Fechar_Cupom(1, 0), 0);
    ASSERT_EQ(ZAVRO_RelatorioFiscal_RZEx(2), 0);
    // The library writes its own copy first, from the same memory the page will read, for the
    // comparison below.
    ASSERT_EQ(ZAVRO_Separar_AtoCOTEPE(u"legal.txt"), 0);

    openWindow();
    QTemporaryDir dir;
    const QString chosen = dir.filePath(QStringLiteral("memoria.txt"));
    QString suggested;
    // Stands in for the file dialog, which would block the test. It holds references to locals of
    // this test, so it must not be called once the test body ends, though the window lives until
    // TearDown.
    find<FiscalMemoryPage>("fiscalMemoryPage")->chooseFile = [&](QWidget*, const QString& path) {
        suggested = path;
        return chosen;
    };
    find<QAbstractButton>("saveLegalFile")->click();
    EXPECT_TRUE(suggested.endsWith(QStringLiteral("Ato_COTEPE.txt"))) << qPrintable(suggested);
    const QByteArray saved = fileBytes(chosen);
    // Also shows that the saved file is not empty; otherwise two unreadable files would compare
    // equal below.
    EXPECT_TRUE(saved.startsWith("E01"));
    EXPECT_EQ(saved, fileBytes(QString::fromStdString((folder_.path() / "files/legal.txt").string())));
    EXPECT_TRUE(find<QLabel>("legalFileOutcome")->text().startsWith(QStringLiteral("Arquivo salvo")));

    // Given up in the dialog: nothing is written.
    QFile::remove(chosen);
    // An empty path stands for a cancelled dialog. The earlier file is already removed, so one
    // found afterwards could only come from this second click.
    find<FiscalMemoryPage>("fiscalMemoryPage")->chooseFile = [](QWidget*, const QString&) {
        return QString();
    };
    find<QAbstractButton>("saveLegalFile")->click();
    EXPECT_FALSE(QFile::exists(chosen));
}

TEST_F(PanelTest, FiscalMemoryPageSaysWhenThereIsNoPrinterToSave) {
    openWindow();
    QTemporaryDir dir;
    const QString chosen = dir.filePath(QStringLiteral("memoria.txt"));
    // A path is chosen here, so what stops the save is the lack of a printer and not a cancelled
    // dialog.
    find<FiscalMemoryPage>("fiscalMemoryPage")->chooseFile = [&](QWidget*, const QString&) { return chosen; };
    find<QAbstractButton>("saveLegalFile")->click();
    EXPECT_FALSE(QFile::exists(chosen));
    EXPECT_FALSE(std::filesystem::exists(folder_.path() / "printer.sqlite"));  // the look created nothing
    EXPECT_EQ(find<QLabel>("legalFileOutcome")->text(),
              QStringLiteral("Não foi possível ler a memória da impressora."));
}
