/*
 * Builds the form and the box recorder for a test and links them through the globals Form1 and
 * Retorno and the dialog presenter, which outlive the test and so are set afresh.
 */
#include "FormTest.h"

#include <QAction>

#include "status/Retorno.h"

void FormTest::SetUp() {
    Retorno = 0;
    form = std::make_unique<TForm1>();
    Form1 = form.get();
    dialogs = std::make_unique<RecordedDialogs>(form.get());
    setDialogPresenter(dialogs.get());
}

void FormTest::TearDown() {
    // The globals let go of both objects before the form is destroyed.
    setDialogPresenter(nullptr);
    Form1 = nullptr;
    form.reset();
}

void FormTest::click(const char* componentName) {
    auto* item = form->findChild<QAction*>(QString::fromLatin1(componentName));
    ASSERT_NE(item, nullptr) << componentName;
    item->trigger();
}

QString FormTest::row(int number) const {
    return form->Edits[static_cast<std::size_t>(number - 1)]->text();
}

QString q(const std::u16string& text) {
    return QString::fromStdU16String(text);
}
