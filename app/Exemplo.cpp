// Start-up: the printer library is already bound by the loader; create the window and run.
#include <QApplication>
#include <QIcon>

#include "TForm1.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/icon.png")));
    // Ties the window to its desktop entry on shells that match by application id.
    QGuiApplication::setDesktopFileName(QStringLiteral("br.com.zavro.exemplo"));
    TForm1 form;
    Form1 = &form;
    form.show();
    return QApplication::exec();
}
