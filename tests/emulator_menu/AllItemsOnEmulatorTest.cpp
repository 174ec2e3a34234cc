// Chooses every menu item in menu order on the bundled emulator: each one must give a
// meaningful answer or a meaningful error, never "not supported", and never an error box.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QTemporaryDir>

#include "MenuTable.h"
#include "RecordedDialogs.h"
#include "Retorno.h"
#include "TForm1.h"

namespace {

class AllItemsOnEmulatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(stateFolder.isValid());
        qputenv("ZAVRO_EMU_DIR", QDir(stateFolder.path()).absolutePath().toLocal8Bit());
        form = std::make_unique<TForm1>();
        Form1 = form.get();
        dialogs = std::make_unique<RecordedDialogs>(form.get());
        setDialogPresenter(dialogs.get());
    }
    void TearDown() override {
        setDialogPresenter(nullptr);
        Form1 = nullptr;
    }

    void choose(const char* componentName) {
        auto* item = form->findChild<QAction*>(QString::fromLatin1(componentName));
        ASSERT_NE(item, nullptr) << componentName;
        item->trigger();
    }
    QString row(std::size_t number) const { return form->Edits[number - 1]->text(); }

    QTemporaryDir stateFolder;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<RecordedDialogs> dialogs;
};

TEST_F(AllItemsOnEmulatorTest, EveryItemAnswersInMenuOrder) {
    const QString notSupported = QStringLiteral("Característica não suportada pela impressora");
    bool portReopened = false;
    for (const MenuCommand& command : menuCommands()) {
        SCOPED_TRACE(command.componentName);
        // The serial group closes the port on its way: open it again, and keep a day open for the rest.
        if (command.group != MenuGroup::Serial && !portReopened) {
            choose("ZAVROSerialAbrirPorta1");
            choose("ZAVRORelatorioFiscalAbrirDia1");
            portReopened = true;
        }
        const std::size_t boxesBefore = dialogs->boxes.size();
        form->setRow(ResultRow::Comando, QString());
        choose(command.componentName);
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
