// Start-up: the printer library is already bound by the loader; create the window and run.
#include <QApplication>
#include <QIcon>

#include "TForm1.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/icon.png")));
    TForm1 form;
    Form1 = &form;
    form.show();
    return QApplication::exec();
}
