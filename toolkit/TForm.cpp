#include "toolkit/TForm.h"

#include <QLayout>

#include "vocabulary/look/FramePlacement.h"

QFont formFont() {
    QFont font;
    // Liberation Sans keeps close to Tahoma's widths where Tahoma is not installed.
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

TForm::TForm(const QString& componentName, const QString& caption, int clientWidth, int clientHeight)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      clientArea_(new QWidget(this)) {
    setObjectName(componentName);
    setWindowTitle(caption);
    setFont(formFont());
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    clientArea_->setObjectName(componentName + QStringLiteral("Client"));
    clientArea_->setFixedSize(clientWidth, clientHeight);
    clientArea_->setBackgroundRole(QPalette::Button);
    clientArea_->setAutoFillBackground(true);
    setCentralWidget(clientArea_);
    menuBar()->setNativeMenuBar(false);
    // The window takes exactly the size of menu bar plus client area and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Left 0, top 0 is the place of the whole window, frame included.
    move(0, 0);
    placeFrame(*this, [](const QMargins&) { return QRect(QPoint(0, 0), QSize()); });
}
