// Chooses every menu item in menu order on the bundled emulator: each one must give a
// meaningful answer or a meaningful error, never "not supported", and never an error box.
#include <QDir>
#include <QTemporaryDir>

#include "FormTest.h"
#include "MenuTable.h"

namespace {

// The shared form fixture on the real emulator, with a printer of its own in a temporary folder.
class AllItemsOnEmulatorTest : public FormTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(stateFolder.isValid());
        qputenv("ZAVRO_EMU_DIR", QDir(stateFolder.path()).absolutePath().toLocal8Bit());
        FormTest::SetUp();
    }

    QTemporaryDir stateFolder;
};

TEST_F(AllItemsOnEmulatorTest, EveryItemAnswersInMenuOrder) {
    const QString notSupported = QStringLiteral("Característica não suportada pela impressora");
    bool portReopened = false;
    for (const MenuCommand& command : menuCommands()) {
        SCOPED_TRACE(command.componentName);
        // The serial group closes the port on its way: open it again, and keep a day open for the rest.
        if (command.group != MenuGroup::Serial && !portReopened) {
            click("ZAVROSerialAbrirPorta1");
            click("ZAVRORelatorioFiscalAbrirDia1");
            portReopened = true;
        }
        const std::size_t boxesBefore = dialogs->boxes.size();
        form->setRow(ResultRow::Comando, QString());
        click(command.componentName);
        for (std::size_t i = boxesBefore; i < dialogs->boxes.size(); ++i) {
            EXPECT_EQ(dialogs->boxes[i].kind, ShownBox::Kind::Message)
                << dialogs->boxes[i].text.toStdString();
        }
        if (QString::fromLatin1(command.componentName) == "ZAVROSerialFecharPorta1")
            continue;  // no refresh
        EXPECT_FALSE(row(1).isEmpty());
        EXPECT_NE(row(6), notSupported);
        EXPECT_TRUE(row(7) == "SUCESSO" || row(7) == "ERRO");
    }
}

}  // namespace
