/*
 * Builds the panel's window around a single PrinterSource, which is handed to each page and wired
 * by signals to the paper roll. Construction only lays out and connects; the contents come from
 * the one refresh at its end, whose signals reach whatever is connected by then. A part added
 * later in the constructor than that call would miss the first delivery.
 */
#include "PanelWindow.h"

#include <QHBoxLayout>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>

#include "BesideProgram.h"
#include "FiscalMemoryPage.h"
#include "FramePlacement.h"
#include "JournalPage.h"
#include "RollStyle.h"
#include "RollView.h"
#include "StackingSplitter.h"
#include "StatusPage.h"

PanelWindow::PanelWindow(const std::filesystem::path& folder, QWidget* parent)
    : QMainWindow(parent), source_(folder) {
    setObjectName(QStringLiteral("PanelWindow"));
    setWindowTitle(QStringLiteral("Painel da impressora virtual"));
    auto* tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("panelTabs"));
    status_ = new StatusPage(source_);
    auto* statusScroll = new QScrollArea;
    // Resizable, so the page fills the tab when there is room and scrolls when there is not.
    statusScroll->setWidget(status_);
    statusScroll->setWidgetResizable(true);
    tabs->addTab(statusScroll, QStringLiteral("Estado"));
    tabs->addTab(new FiscalMemoryPage(source_), QStringLiteral("Memória fiscal"));
    journal_ = new JournalPage(source_);
    tabs->addTab(journal_, QStringLiteral("Fita-detalhe"));

    // Beside the program on a small screen the roll goes above the tabs rather than beside them.
    auto* split = new StackingSplitter;
    split->setObjectName(QStringLiteral("panelSplit"));
    split->addWidget(buildRoll());
    split->addWidget(tabs);
    // Index 1 is the tabs, added second: extra width or height goes to them rather than to the
    // roll.
    split->setStretchFactor(1, 1);
    setCentralWidget(split);
    statusBar()->showMessage(QStringLiteral("Pasta da impressora: ") +
                             QString::fromStdString(folder.string()));
    // Comes after setCentralWidget because the callback uses minimumSizeHint(), which depends on
    // the contents.
    placeFrame(*this, [this](const QMargins& frame) {
        return besideProgram(screen()->availableGeometry(), frame, minimumSizeHint().width());
    });
    source_.refresh();  // everything so far, now that every part listens
}

QWidget* PanelWindow::buildRoll() {
    auto* background = new QWidget;
    background->setObjectName(QStringLiteral("rollBackground"));
    // A plain child widget does not paint its Window colour unless this is set.
    background->setAutoFillBackground(true);
    QPalette colours = background->palette();
    colours.setColor(QPalette::Window, roll::kBackground);
    background->setPalette(colours);
    roll_ = new RollView;
    auto* layout = new QHBoxLayout(background);
    layout->addStretch();
    layout->addWidget(roll_);
    layout->addStretch();
    // Connected before the constructor's refresh, which delivers the tape read so far; these lines
    // would not be sent again.
    connect(&source_, &PrinterSource::tapeLines, roll_, &RollView::appendLines);
    connect(&source_, &PrinterSource::tapeRestarted, roll_, &RollView::restart);
    connect(&source_, &PrinterSource::documentEnds, roll_, &RollView::markDocumentEnds);
    return background;
}
