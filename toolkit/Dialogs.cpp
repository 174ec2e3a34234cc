#include "toolkit/Dialogs.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>

#include "toolkit/PairText.h"

namespace {

// A text is shown up to its first NUL; the caller's text keeps its full length.
QString visiblePart(const QString& text) {
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return nul < 0 ? text : text.left(nul);
}

int screenWidth(const QWidget& box) {
    const QScreen* screen = box.screen() != nullptr ? box.screen() : QApplication::primaryScreen();
    return screen->availableGeometry().width();
}

// The widest a box's text gets before it wraps, as the box itself chooses.
int wrapWidth(const QWidget& box) {
    return std::min(screenWidth(box) / 2, 500);
}

// The box keeps the library's text as its own, which it reports and copies; what is seen is a
// copy that breaks only between "NAME:value" pairs and ends where the text ends.
void showPairsUnbroken(QMessageBox& box) {
    auto* own = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* layout = qobject_cast<QGridLayout*>(box.layout());
    if (own == nullptr || layout == nullptr) {
        return;
    }
    auto* shown = new QLabel(unbrokenPairs(own->text()), &box);
    shown->setObjectName(QStringLiteral("MessageText"));
    shown->setTextFormat(Qt::PlainText);
    shown->setAlignment(own->alignment());
    const int natural = shown->sizeHint().width();
    shown->setWordWrap(true);
    shown->setMinimumWidth(std::max(std::min(natural, wrapWidth(box)), shown->minimumSizeHint().width()));
    delete layout->replaceWidget(own, shown);
    own->hide();

    // Copying gives the library's text as it is, never the shown copy with its non-breaking marks.
    auto* copy = new QAction(QStringLiteral("Copiar"), &box);
    copy->setObjectName(QStringLiteral("copyMessage"));
    copy->setShortcut(QKeySequence::Copy);
    QObject::connect(copy, &QAction::triggered, own,
                     [own] { QGuiApplication::clipboard()->setText(own->text()); });
    box.addAction(copy);
    shown->addAction(copy);
    shown->setContextMenuPolicy(Qt::ActionsContextMenu);
}

// Room beside a title for the icon, the buttons and the edges a window manager's title bar draws.
constexpr int kTitleBarRoom = 140;

// A box never so narrow that a window manager cuts its title: QMessageBox fits itself to its
// text as it is shown and leaves the title 50 px more, less than a title bar's buttons take.
class TitledBox final : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        QFont titleFont = font();
        titleFont.setBold(true);
        const int wanted = std::min(QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + kTitleBarRoom,
                                    screenWidth(*this));
        if (width() < wanted) {
            setFixedSize(wanted,
                         layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(wanted) : height());
        }
    }
};

std::unique_ptr<QMessageBox> makeBox(QMessageBox::Icon icon, const QString& text) {
    auto box = std::make_unique<TitledBox>(icon, QApplication::applicationDisplayName(), text,
                                           QMessageBox::Ok, QApplication::activeWindow());
    box->setObjectName(icon == QMessageBox::Critical ? QStringLiteral("ErrorBox")
                                                     : QStringLiteral("MessageBox"));
    // Library data may hold markup-like text ("<AN>"): never render it as rich text.
    box->setTextFormat(Qt::PlainText);
    return box;
}

// A box of the library's data: shown up to its first NUL, its pairs kept whole.
void runMessageBox(const QString& text) {
    const std::unique_ptr<QMessageBox> box = makeBox(QMessageBox::NoIcon, visiblePart(text));
    showPairsUnbroken(*box);
    box->exec();
}

// An error box: its text wrapped as the box itself wraps it, to at most half the screen.
void runErrorBox(const QString& text, const QString& details) {
    const std::unique_ptr<QMessageBox> box = makeBox(QMessageBox::Critical, visiblePart(text));
    box->setDetailedText(details);
    box->exec();
}

class RealBoxes final : public DialogPresenter {
  public:
    void showMessage(const QString& text) override { runMessageBox(text); }
    void showError(const QString& text, const QString& details) override { runErrorBox(text, details); }
};

RealBoxes realBoxes;
DialogPresenter* currentPresenter = &realBoxes;

}  // namespace

void ShowMessage(const QString& text) {
    currentPresenter->showMessage(text);
}

void ShowDefaultErrorBox(const QString& errorText) {
    currentPresenter->showError(errorText + u'.', QString());
}

void ShowErrorBox(const QString& text, const QString& details) {
    currentPresenter->showError(text, details);
}

std::unique_ptr<QMessageBox> makeMessageBox(const QString& text) {
    std::unique_ptr<QMessageBox> box = makeBox(QMessageBox::NoIcon, visiblePart(text));
    showPairsUnbroken(*box);
    return box;
}

DialogPresenter* setDialogPresenter(DialogPresenter* presenter) {
    DialogPresenter* previous = currentPresenter;
    currentPresenter = presenter != nullptr ? presenter : &realBoxes;
    return previous == &realBoxes ? nullptr : previous;
}
