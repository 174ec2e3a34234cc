#include "Dialogs.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// A text is shown up to its first NUL; the caller's text keeps its full length.
QString visiblePart(const QString& text) {
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return nul < 0 ? text : text.left(nul);
}

void runBox(QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, QApplication::applicationDisplayName(), visiblePart(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setObjectName(icon == QMessageBox::Critical ? QStringLiteral("ErrorBox")
                                                    : QStringLiteral("MessageBox"));
    // Library data may hold markup-like text ("<AN>"): never render it as rich text.
    box.setTextFormat(Qt::PlainText);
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
