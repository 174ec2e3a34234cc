// What assistive technology reads, through Qt's accessibility interfaces: the menu items by their
// captions, each result row by its label, and the message boxes by title and text.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QSet>
#include <QTimer>

#include "RecordingFormTest.h"
#include "app/MenuTable.h"

namespace {

// Qt keeps ownership of the returned interface, so callers must not delete it. The result can be
// null.
QAccessibleInterface* accessibleOf(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// The names of a menu's items, as a screen reader lists them.
QSet<QString> itemNames(QMenu* menu) {
    QSet<QString> names;
    QAccessibleInterface* accessible = accessibleOf(menu);
    // A null interface yields an empty set, which the caller's comparison then reports as missing
    // captions.
    for (int i = 0; accessible != nullptr && i < accessible->childCount(); ++i) {
        QAccessibleInterface* item = accessible->child(i);
        // Lets only real items through; a separator is also a child of the menu but has another
        // role.
        if (item->role() == QAccessible::MenuItem)
            names.insert(item->text(QAccessible::Name));
    }
    return names;
}

using AccessibilityTest = RecordingFormTest;

// Compares two sets, so a missing or an extra caption fails, while order and repeated captions
// make no difference.
TEST_F(AccessibilityTest, EveryMenuItemIsNamedByItsCaption) {
    QAccessibleInterface* bar = accessibleOf(form->MainMenu1);
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->childCount(), 1);
    EXPECT_EQ(bar->child(0)->text(QAccessible::Name), QStringLiteral("Funções"));

    QSet<QString> expected;
    QSet<QString> exposed;
    for (const MenuSubmenu& submenu : menuSubmenus()) {
        expected.insert(QString::fromUtf16(submenu.caption));
        auto* menu = form->findChild<QMenu*>(QString::fromLatin1(submenu.componentName));
        ASSERT_NE(menu, nullptr) << submenu.componentName;
        exposed.unite(itemNames(menu));
    }
    // A submenu's own caption is exposed as an item of the menu that holds it, not among its own
    // items, so the names in Funes1 are joined in as well.
    exposed.unite(itemNames(form->Funes1));
    for (const MenuCommand& command : menuCommands())
        expected.insert(QString::fromUtf16(command.caption));
    EXPECT_EQ(exposed, expected);
}

TEST_F(AccessibilityTest, EachRowIsNamedByItsLabelAndReadsItsText) {
    // Runs a command first so that the rows have something to read.
    click("ZAVROSerialAbrirPorta1");
    // Edits and Labels are parallel: the label at index i names the edit at the same index.
    for (std::size_t i = 0; i < form->Edits.size(); ++i) {
        SCOPED_TRACE(qPrintable(form->Edits[i]->objectName()));
        QAccessibleInterface* edit = accessibleOf(form->Edits[i]);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->role(), QAccessible::EditableText);
        // The role stays EditableText for a read-only field; this state is what tells a reader
        // that it cannot be changed.
        EXPECT_TRUE(edit->state().readOnly);
        EXPECT_EQ(edit->text(QAccessible::Value), form->Edits[i]->text());

        // The name a reader speaks is the label's caption, without its colon.
        const QString caption = form->Labels[i]->text();
        // Trims before dropping the last character, so blanks after the colon do not take its
        // place: "ABC: " becomes "ABC:" and then "ABC".
        EXPECT_EQ(edit->text(QAccessible::Name), caption.trimmed().chopped(1));
        // The relation leads back to the label widget itself, whose own name keeps the colon.
        const auto labels = edit->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels[0].first->text(QAccessible::Name), caption);
    }
    // Compares with a fixed text, since the loop above would also pass if widget and interface
    // were both empty.
    EXPECT_EQ(accessibleOf(form->Edits[0])->text(QAccessible::Value),
              QStringLiteral("ZAVRO_Serial_Abrir_Porta"));
}

// The defaults remain when no box was found, and NoRole then fails the role check in the test.
struct ReadBox {
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString value;
    QString button;
};

// Opens a real box, reads it through its accessible interface and closes it with its OK button.
ReadBox readRealBox(const std::function<void()>& open) {
    ReadBox read;
    // Queued before open() because a modal box blocks there: the timer fires inside the box's own
    // event loop. Capturing read by reference relies on open() not returning until this has run.
    QTimer::singleShot(0, [&read] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        QAccessibleInterface* accessible = accessibleOf(box);
        // Everything is read while the box is still open, as its interface belongs to it. The
        // button name stays empty until the OK button is queried separately.
        read = {accessible->role(),
                accessible->text(QAccessible::Name),
                accessible->text(QAccessible::Value),
                {}};
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        read.button = accessibleOf(ok)->text(QAccessible::Name);
        // Ends the modal loop; without this click open() would not return.
        ok->click();
    });
    open();
    return read;
}

// The text is what the box must expose, which can differ from what the open function passes in.
struct BoxCase {
    const char* name;
    std::function<void()> open;
    const char16_t* text;
};

void PrintTo(const BoxCase& box, std::ostream* out) {
    *out << box.name;
}

class MessageBoxAccessibilityTest : public RecordingFormTest, public ::testing::WithParamInterface<BoxCase> {
  protected:
    // The base set-up comes first because the form is used here. Clearing the presenter afterwards
    // makes the boxes open as real QMessageBox windows, which readRealBox looks for.
    void SetUp() override {
        RecordingFormTest::SetUp();
        setDialogPresenter(nullptr);
        form->show();
    }
};

TEST_P(MessageBoxAccessibilityTest, ReadsAsAnAlertWithTitleTextAndOkButton) {
    const ReadBox read = readRealBox(GetParam().open);
    EXPECT_EQ(read.role, QAccessible::AlertMessage);
    EXPECT_EQ(read.name, QApplication::applicationDisplayName());
    EXPECT_EQ(read.value, QString::fromUtf16(GetParam().text));
    EXPECT_EQ(read.button, QStringLiteral("OK"));
}

// The message must keep its six trailing blanks. The error text is passed without a final full
// stop and must come out with one.
const BoxCase kBoxes[] = {
    {"message", [] { ShowMessage(QStringLiteral("Subtotal: 00000000000350      ")); },
     u"Subtotal: 00000000000350      "},
    {"error", [] { ShowDefaultErrorBox(QStringLiteral("''0A'' is not a valid integer value")); },
     u"''0A'' is not a valid integer value."},
};

INSTANTIATE_TEST_SUITE_P(Boxes, MessageBoxAccessibilityTest, ::testing::ValuesIn(kBoxes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
