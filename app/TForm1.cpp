#include "commands/TForm1.h"

#include <QHash>

#include "app/MenuTable.h"
#include "printerlib/UnitDeclaracoesZavro.h"
#include "status/AtualizaRetorno.h"
#include "status/PendingRows.h"
#include "toolkit/MenuItem.h"
#include "vocabulary/look/ProgramWindow.h"

TForm1* Form1 = nullptr;

namespace {

struct PanelRow {
    const char16_t* caption;
    QRect labelGeometry;
    QRect editGeometry;
};

// Label and edit of each row, in pixels inside Panel1; T2 sits one pixel further left.
const PanelRow kPanelRows[] = {
    {u"Comando:", {8, 8, 49, 13}, {130, 5, 535, 21}},
    {u"Estado dos parâmetros:", {8, 32, 115, 13}, {129, 29, 536, 21}},
    {u"Estado da comunicação:", {8, 56, 116, 13}, {130, 53, 535, 21}},
    {u"Estado da impressora: ", {8, 80, 110, 13}, {130, 77, 535, 21}},
    {u"Estado fiscal:", {8, 104, 64, 13}, {130, 101, 535, 21}},
    {u"Estado da execução:", {8, 128, 101, 13}, {130, 125, 535, 21}},
    {u"Retorno da Função:", {8, 152, 96, 13}, {130, 149, 535, 21}},
};

}  // namespace

TForm1::TForm1()
    : TForm(QStringLiteral("Form1"), QStringLiteral("Exemplo de utilização DLL HL Zavro"),
            kProgramClientWidth, kProgramClientHeight) {
    createResultPanel();
    Image2 = new TImage(clientArea(), QStringLiteral("Image2"), QStringLiteral(":/images/badge.jpg"),
                        {568, 5, 120, 136});
    Image1 = new TImage(clientArea(), QStringLiteral("Image1"), QStringLiteral(":/images/brand.jpg"),
                        {5, 5, 120, 136});
    Image1->setAccessibleName(QStringLiteral("Zavro"));
    Image2->setAccessibleName(QStringLiteral("ECF"));
    createMenu();
}

void TForm1::createResultPanel() {
    Panel1 = new TPanel(clientArea(), QStringLiteral("Panel1"), {8, 150, 672, 177});
    for (std::size_t i = 0; i < std::size(kPanelRows); ++i) {
        const PanelRow& row = kPanelRows[i];
        const QString number = QString::number(i + 1);
        Labels[i] = new TLabel(Panel1, QStringLiteral("Label") + number, QString::fromUtf16(row.caption),
                               row.labelGeometry);
        Edits[i] = new TEdit(Panel1, QStringLiteral("T") + number, row.editGeometry);
        Labels[i]->setBuddy(Edits[i]);
        Edits[i]->setAccessibleName(QString::fromUtf16(row.caption).trimmed().chopped(1));
    }
    QPalette navy = Labels[0]->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    Labels[0]->setPalette(navy);
    for (std::size_t i = 1; i < Edits.size(); ++i) {
        QWidget::setTabOrder(Edits[i - 1], Edits[i]);
    }
}

void TForm1::createMenu() {
    MainMenu1 = mainMenu();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    Funes1 = addSubmenu(MainMenu1, QStringLiteral("Funções"), QStringLiteral("Funes1"));
    QHash<QString, QMenu*> submenus{{QStringLiteral("Funes1"), Funes1}};
    QHash<MenuGroup, QMenu*> groupMenus;
    for (const MenuSubmenu& entry : menuSubmenus()) {
        QMenu* menu = addSubmenu(submenus.value(QString::fromLatin1(entry.parentComponentName)),
                                 QString::fromUtf16(entry.caption), QString::fromLatin1(entry.componentName));
        submenus.insert(QString::fromLatin1(entry.componentName), menu);
        groupMenus.insert(entry.group, menu);
    }
    for (const MenuCommand& command : menuCommands()) {
        addCommandItem(groupMenus.value(command.group), QString::fromUtf16(command.caption),
                       QString::fromLatin1(command.componentName),
                       [this, onClick = command.onClick] { (this->*onClick)(); });
    }
}

void TForm1::atualizaRetorno(QStringView funcName) {
    // A call through a function of our own, not the function's address: an address is bound
    // when the program loads, and a library lacking the query must reach the start-up check.
    PendingRows rows(*this);
    status::atualizaRetorno(rows, funcName,
                            [](char* statusText) { return ZAVRO_Obter_Estado_Impressora(statusText); });
}

void TForm1::setRow(ResultRow row, const QString& text) {
    TEdit* edit = Edits[static_cast<std::size_t>(row) - 1];
    // Laying a text out again is most of what a refresh costs; from one sale to the next most
    // rows say the same, and keep the layout they have.
    if (edit->text() != text) {
        edit->setText(text);
        edit->setToolTip(text);  // the whole of it on hover
    }
    edit->setCursorPosition(0);  // show a long text from its beginning
}
