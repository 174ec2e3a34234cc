// The window where only DejaVu Sans stands in for Tahoma: DejaVu draws wider than the fonts the
// layout was made for, so the three longest captions step down to fit before their edits, and
// the rest keep the form's font. No caption is cut, changed, or moved.
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>

#include "RecordingFormTest.h"
#include "vocabulary/look/ClippedLabels.h"

namespace {

class DejaVuOnlyTest : public RecordingFormTest {
  protected:
    void SetUp() override {
        RecordingFormTest::SetUp();
        form->show();
    }
};

TEST_F(DejaVuOnlyTest, TheWindowIsDrawnInDejaVuSans) {
    // Otherwise the checks below would pass on the fonts the layout was made for.
    EXPECT_EQ(QFontInfo(form->font()).family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(QFontInfo(form->font()).pixelSize(), 11);
}

struct LabelRow {
    const char* label;
    const char* edit;
    const char16_t* caption;
    QPoint place;
    bool stepsDown;  // its caption is wider in DejaVu Sans at 11 pixels than the room before its edit
};

const LabelRow kLabels[] = {
    {"Label1", "T1", u"Comando:", {8, 8}, false},
    {"Label2", "T2", u"Estado dos parâmetros:", {8, 32}, true},
    {"Label3", "T3", u"Estado da comunicação:", {8, 56}, true},
    {"Label4", "T4", u"Estado da impressora: ", {8, 80}, true},
    {"Label5", "T5", u"Estado fiscal:", {8, 104}, false},
    {"Label6", "T6", u"Estado da execução:", {8, 128}, false},
    {"Label7", "T7", u"Retorno da Função:", {8, 152}, false},
};

TEST_F(DejaVuOnlyTest, EveryCaptionShowsWholeBeforeItsEdit) {
    for (const LabelRow& row : kLabels) {
        SCOPED_TRACE(row.label);
        auto* label = form->findChild<QLabel*>(row.label);
        auto* edit = form->findChild<QLineEdit*>(row.edit);
        ASSERT_NE(label, nullptr);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(label->text(), QString::fromUtf16(row.caption));
        EXPECT_EQ(label->pos(), row.place);

        const QSize needed = label->fontMetrics().size(Qt::TextSingleLine, label->text());
        EXPECT_LE(needed.width(), label->contentsRect().width());
        EXPECT_LE(needed.height(), label->contentsRect().height());
        EXPECT_LE(label->geometry().right(), edit->geometry().left() - 1) << "the edit covers the caption";
        EXPECT_TRUE(label->parentWidget()->rect().contains(label->geometry()));

        const int pixels = QFontInfo(label->font()).pixelSize();
        if (row.stepsDown) {
            EXPECT_LT(pixels, 11);
            EXPECT_GE(pixels, 8);
        } else {
            EXPECT_EQ(pixels, 11) << "a caption that fits keeps the form's font";
        }
    }
}

TEST_F(DejaVuOnlyTest, TheLayoutCheckFindsNothingClipped) {
    const QStringList clipped = clippedLabels(*form);
    EXPECT_TRUE(clipped.isEmpty()) << qPrintable(clipped.join(u'\n'));
}

TEST_F(DejaVuOnlyTest, EditsKeepTheirPlaces) {
    EXPECT_EQ(form->clientArea()->size(), QSize(690, 340));
    EXPECT_EQ(form->findChild<QLineEdit*>("T2")->geometry(), QRect(129, 29, 536, 21));
    EXPECT_EQ(form->findChild<QLineEdit*>("T3")->geometry(), QRect(130, 53, 535, 21));
    EXPECT_EQ(form->findChild<QLineEdit*>("T4")->geometry(), QRect(130, 77, 535, 21));
}

}  // namespace
