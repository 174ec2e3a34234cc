/*
 * Feeds one LayoutReport with the fonts of the window, menu bar and menu, then a sample message
 * box, then the window's own labels; finish() supplies the exit code.
 */
#include "app/LayoutCheck.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>

#include "commands/TForm1.h"
#include "toolkit/Dialogs.h"
#include "vocabulary/look/LayoutReport.h"

namespace {

// A box as a command shows it, looked at once it has laid itself out.
void checkMessageBox(LayoutReport& report) {
    const std::unique_ptr<QMessageBox> box = makeMessageBox(QStringLiteral("Subtotal: 00000000000325"));
    box->show();
    // show() returns at once, so the pending events are handled here to lay the box out before its
    // labels are examined.
    QApplication::processEvents();
    // Without a label of this name the font line is left out, but the box's labels are still
    // checked.
    if (const auto* text = box->findChild<QLabel*>(QStringLiteral("MessageText")); text != nullptr) {
        report.font(QStringLiteral("das caixas de mensagem"), text->font());
    }
    report.labels(*box);
    box->close();
}

}  // namespace

int reportLayout(const TForm1& form, std::ostream& out, std::ostream& errors) {
    LayoutReport report(out, errors);
    report.font(QStringLiteral("da janela"), form.font());
    report.font(QStringLiteral("da barra de menus"), form.MainMenu1->font());
    report.font(QStringLiteral("do menu"), form.Funes1->font());
    checkMessageBox(report);
    report.labels(form);
    return report.finish();
}
