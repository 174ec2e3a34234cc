// The yardstick for the program's start-up: a plain Qt window with the same widgets and menu
// (two pictures, a panel of seven labelled edits, a menu of 13 submenus and 148 items) built
// directly with Qt widgets, without the program's toolkit layer, tables or printer library.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>

namespace {

// The program's menu: 11 groups under "Funções", the fifth split into two submenus; 148 items.
struct LeafMenu {
    const char* caption;
    int items;
    bool underFifthGroup;
};
constexpr LeafMenu kLeafMenus[] = {
    {"ZAVRO_Serial", 6, false},          {"ZAVRO_Fiscal", 17, false}, {"ZAVRO_NaoFiscal", 27, false},
    {"ZAVRO_RelatorioFiscal", 6, false}, {"Parte 1", 23, true},       {"Parte 2", 27, true},
    {"ZAVRO_Config", 15, false},         {"ZAVRO_Cheque", 12, false}, {"ZAVRO_Impressora", 3, false},
    {"ZAVRO_Autenticar", 2, false},      {"ZAVRO_Sys", 5, false},     {"ZAVRO_Display", 5, false},
};

void addPicture(QWidget* parent, const QString& file, int x) {
    auto* picture = new QLabel(parent);
    picture->setPixmap(QPixmap(file));
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setGeometry(x, 5, 120, 136);
}

void addPanel(QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(8, 150, 672, 177);
    for (int row = 0; row < 7; ++row) {
        auto* label = new QLabel(QStringLiteral("Estado da linha %1:").arg(row + 1), panel);
        label->setGeometry(8, 8 + 24 * row, 116, 13);
        auto* edit = new QLineEdit(panel);
        edit->setReadOnly(true);
        edit->setGeometry(130, 5 + 24 * row, 535, 21);
    }
}

void addMenu(QMenuBar* bar) {
    QMenu* functions = bar->addMenu(QStringLiteral("Funções"));
    QMenu* fifthGroup = nullptr;
    for (const LeafMenu& leaf : kLeafMenus) {
        QMenu* parent = functions;
        if (leaf.underFifthGroup) {
            fifthGroup =
                fifthGroup != nullptr ? fifthGroup : functions->addMenu(QStringLiteral("ZAVRO_Obter"));
            parent = fifthGroup;
        }
        QMenu* menu = parent->addMenu(QString::fromUtf8(leaf.caption));
        for (int item = 0; item < leaf.items; ++item) {
            menu->addAction(
                QStringLiteral("%1_Funcao_Numero_%2").arg(QString::fromUtf8(leaf.caption)).arg(item), [] {});
        }
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Janela de referência"));
    window.setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint);
    auto* client = new QWidget(&window);
    client->setFixedSize(690, 340);
    window.setCentralWidget(client);
    addPicture(client, QStringLiteral(":/images/brand.jpg"), 5);
    addPicture(client, QStringLiteral(":/images/badge.jpg"), 568);
    addPanel(client);
    addMenu(window.menuBar());
    window.move(0, 0);
    window.show();
    return QApplication::exec();
}
