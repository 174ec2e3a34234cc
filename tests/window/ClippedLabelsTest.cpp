// The layout check behind Exemplo --check-layout reports a caption that an edit covers or that
// its label is too small for, and nothing on the window as it is laid out.
#include <QLineEdit>

#include "RecordingFormTest.h"
#include "vocabulary/look/ClippedLabels.h"

namespace {

using ClippedLabelsTest = RecordingFormTest;

TEST_F(ClippedLabelsTest, FindsNoneOnTheWindow) {
    form->show();
    const QStringList clipped = clippedLabels(*form);
    EXPECT_TRUE(clipped.isEmpty()) << qPrintable(clipped.join(u'\n'));
}

TEST_F(ClippedLabelsTest, ReportsACaptionItsEditCovers) {
    form->show();
    form->findChild<QLineEdit*>("T3")->move(60, 53);
    const QStringList clipped = clippedLabels(*form);
    ASSERT_EQ(clipped.size(), 1);
    EXPECT_TRUE(clipped[0].startsWith(QStringLiteral("Label3 \"Estado da comunicação:\"")))
        << qPrintable(clipped[0]);
    EXPECT_TRUE(clipped[0].contains(QStringLiteral("T3")));
}

TEST_F(ClippedLabelsTest, ReportsALabelTooSmallForItsCaption) {
    form->show();
    form->Labels[4]->resize(30, 13);
    const QStringList clipped = clippedLabels(*form);
    ASSERT_EQ(clipped.size(), 1);
    EXPECT_TRUE(clipped[0].startsWith(QStringLiteral("Label5 \"Estado fiscal:\""))) << qPrintable(clipped[0]);
}

}  // namespace
