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

// The widest a box's text gets before it wraps, as the box itself chooses.
int wrapWidth(const QWidget& box) {
    const QScreen* screen = box.screen() != nullptr ? box.screen() : QApplication::primaryScreen();
    return std::min(screen->availableGeometry().width() / 2, 500);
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

void runBox(QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, QApplication::applicationDisplayName(), visiblePart(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setObjectName(icon == QMessageBox::Critical ? QStringLiteral("ErrorBox")
                                                    : QStringLiteral("MessageBox"));
    // Library data may hold markup-like text ("<AN>"): never render it as rich text.
    box.setTextFormat(Qt::PlainText);
    showPairsUnbroken(box);
    box.exec();
}

class RealBoxes final : public DialogPresenter {
  public:
    void showMessage(const QString& text) override { runBox(QMessageBox::NoIcon, text); }
    void showError(const QString& text) override { runBox(QMessageBox::Critical, text); }
};

RealBoxes realBoxes;
DialogPresenter* currentPresenter = &realBoxes;

}  // namespace

void ShowMessage(const QString& text) {
    currentPresenter->showMessage(text);
}

void ShowDefaultErrorBox(const QString& errorText) {
    currentPresenter->showError(errorText + u'.');
}

void ShowErrorBox(const QString& text) {
    currentPresenter->showError(text);
}

DialogPresenter* setDialogPresenter(DialogPresenter* presenter) {
    DialogPresenter* previous = currentPresenter;
    currentPresenter = presenter != nullptr ? presenter : &realBoxes;
    return previous == &realBoxes ? nullptr : previous;
}
