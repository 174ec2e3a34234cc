// The real modal boxes, opened and closed the way a user would.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "RecordingFormTest.h"

namespace {

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool modal = false;
};

// Closes the next modal box as soon as it opens and reports what it showed.
SeenBox closeNextBox(const std::function<void()>& open) {
    SeenBox seen;
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        seen = {box->windowTitle(), box->text(), box->icon(), box->isModal()};
        box->button(QMessageBox::Ok)->click();
    });
    open();
    return seen;
}

class RealDialogsTest : public RecordingFormTest {
  protected:
    void SetUp() override {
        RecordingFormTest::SetUp();
        setDialogPresenter(nullptr);
        form->show();
    }
};

TEST_F(RealDialogsTest, ShowMessageOpensAModalBoxUnderTheApplicationTitle) {
    const SeenBox seen = closeNextBox([] { ShowMessage(QStringLiteral("Subtotal: 12,34")); });
    EXPECT_TRUE(seen.modal);
    EXPECT_EQ(seen.text, "Subtotal: 12,34");
    EXPECT_EQ(seen.title, QApplication::applicationDisplayName());
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
}

TEST_F(RealDialogsTest, TextIsShownUpToItsFirstNulAndNeverAsMarkup) {
    const QString text = QStringLiteral("Dados: <b>AB") + QChar(u'\0') + QStringLiteral("CD");
    const SeenBox seen = closeNextBox([&text] { ShowMessage(text); });
    EXPECT_EQ(seen.text, "Dados: <b>AB");
}

TEST_F(RealDialogsTest, ErrorEscapingAClickShowsTheErrorBox) {
    recording::script().statusText = "0A000000000000000000";
    const SeenBox seen = closeNextBox([this] { click("ZAVROSerialAbrirPorta1"); });
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.text, "''0A'' is not a valid integer value.");
    EXPECT_EQ(seen.title, QApplication::applicationDisplayName());
    EXPECT_EQ(row(7), "SUCESSO");
}

}  // namespace
