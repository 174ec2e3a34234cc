// The panel's save dialogs open in the documents folder (legal file, PDF) or the pictures folder
// (PNG) when it exists, and in the home folder when it does not, as on a bare system.
#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QListView>
#include <QTemporaryDir>

#include "FiscalMemoryPage.h"
#include "JournalPage.h"
#include "PanelFixture.h"
#include "UnitDeclaracoesZavro.h"

namespace {

// A home of its own, with no user-dirs.dirs, so the folders are $HOME/Documents and $HOME/Pictures.
class SaveFolderTest : public PanelTest {
  protected:
    void SetUp() override {
        PanelTest::SetUp();
        saved_ = {qgetenv("HOME"), qgetenv("XDG_CONFIG_HOME")};
        qputenv("HOME", QFile::encodeName(home_.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath(QStringLiteral("config"))));
    }
    void TearDown() override {
        qputenv("HOME", saved_.first);
        qputenv("XDG_CONFIG_HOME", saved_.second);
        PanelTest::TearDown();
    }

    // The folder the dialog behind `button` offers.
    QString offeredFolder(const char* button) {
        QString asked;
        find<FiscalMemoryPage>("fiscalMemoryPage")->chooseFile = [&](QWidget*, const QString& suggested) {
            asked = suggested;
            return QString();
        };
        window_->journalPage().chooseFile = [&](QWidget*, const QString& suggested, JournalPage::Format) {
            asked = suggested;
            return QString();
        };
        find<QAbstractButton>(button)->click();
        return QFileInfo(asked).path();
    }

    QTemporaryDir home_;
    std::pair<QByteArray, QByteArray> saved_;
};

struct DialogCase {
    const char* button;
    const char* folder;  // under the home folder
};

const DialogCase kDialogs[] = {
    {"saveLegalFile", "Documents"},
    {"exportDocumentPdf", "Documents"},
    {"exportDocumentPng", "Pictures"},
};

TEST_F(SaveFolderTest, OffersTheUsersFolderOrTheHomeFolderWhenThereIsNone) {
    ASSERT_EQ(ZAVRO_Serial_Abrir_Porta(38400, 3), 0);
    ASSERT_EQ(ZAVRO_RelatorioFiscal_Abrir_Dia(), 0);  // a document to export
    openWindow();
    auto* journal = find<QListView>("journalList");
    ASSERT_TRUE(waitFor([journal] { return journal->model()->rowCount() > 0; }));
    for (const DialogCase& c : kDialogs) {
        SCOPED_TRACE(c.button);
        EXPECT_EQ(offeredFolder(c.button), home_.path()) << "no such folder yet";
        ASSERT_TRUE(QDir(home_.path()).mkpath(QString::fromLatin1(c.folder)));
        EXPECT_EQ(offeredFolder(c.button), home_.filePath(QString::fromLatin1(c.folder)));
        ASSERT_TRUE(QDir(home_.filePath(QString::fromLatin1(c.folder))).removeRecursively());
    }
}

}  // namespace
