// The window at the device pixel ratio this run was started with (QT_SCALE_FACTOR 1 or 2):
// every part stays inside its parent, nothing runs into its neighbour, texts fit, and a
// screenshot of the filled window is kept for a person to look at.
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>

#include "RecordingFormTest.h"

namespace {

// Checks one shown window after a single command, mostly in layout pixels, the unit in which Qt
// reports widget geometry at any scale. SetUp shows the form and clicks the command, and each test
// then only reads geometry, fonts or pixmaps from it. Device pixels enter through requestedScale,
// which the ratio and screenshot tests compare with what Qt delivers.
class ScalingTest : public RecordingFormTest {
  protected:
    void SetUp() override {
        RecordingFormTest::SetUp();
        form->show();
        click("ZAVROSerialAbrirPorta1");
    }

    // Unset reads as "1". Text that is no number converts to 0, and 0 or less falls back to 1, so
    // "2" gives 2 and "abc" gives 1.
    static double requestedScale() {
        const double scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
        return scale > 0 ? scale : 1;
    }

    // Every widget placed inside this one, directly.
    static QList<QWidget*> childrenOf(QWidget* parent) {
        // Deeper descendants are left out because their geometry is relative to another parent and
        // could not be compared here.
        return parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    }
};

TEST_F(ScalingTest, RunsAtTheRequestedPixelRatio) {
    EXPECT_DOUBLE_EQ(form->devicePixelRatioF(), requestedScale());
}

TEST_F(ScalingTest, ComponentsStayInsideTheirParentsAndApart) {
    for (QWidget* parent : {form->clientArea(), static_cast<QWidget*>(form->Panel1)}) {
        const QList<QWidget*> children = childrenOf(parent);
        for (QWidget* child : children) {
            SCOPED_TRACE(qPrintable(child->objectName()));
            EXPECT_TRUE(parent->rect().contains(child->geometry()));
            for (QWidget* other : children) {
                if (other != child) {
                    // Edges may touch: a child at x 0 with width 10 ends at pixel 9, so a
                    // neighbour starting at 10 does not intersect it.
                    EXPECT_FALSE(child->geometry().intersects(other->geometry()))
                        << "runs into " << qPrintable(other->objectName());
                }
            }
        }
    }
    EXPECT_LE(form->MainMenu1->geometry().bottom(), form->clientArea()->geometry().top());
}

TEST_F(ScalingTest, TextsFitTheirControls) {
    for (TLabel* label : form->Labels) {
        SCOPED_TRACE(qPrintable(label->objectName()));
        const QSize needed = label->fontMetrics().size(Qt::TextSingleLine, label->text());
        EXPECT_LE(needed.width(), label->contentsRect().width());
        EXPECT_LE(needed.height(), label->contentsRect().height());
    }
    for (TEdit* edit : form->Edits) {
        SCOPED_TRACE(qPrintable(edit->objectName()));
        EXPECT_LE(edit->minimumSizeHint().height(), edit->height());
        EXPECT_LE(edit->fontMetrics().height(), edit->height());
    }
    QAction* funcoes = form->Funes1->menuAction();
    EXPECT_TRUE(form->MainMenu1->rect().contains(form->MainMenu1->actionGeometry(funcoes)));
}

TEST_F(ScalingTest, PicturesKeepTheirSizeInLayoutPixels) {
    for (TImage* image : {form->Image1, form->Image2}) {
        SCOPED_TRACE(qPrintable(image->objectName()));
        EXPECT_EQ(image->size(), QSize(120, 136));
        const QPixmap picture = image->pixmap();
        // The pixel size is divided by the pixmap's own ratio, so at ratio 2 a 232 x 262 pixmap
        // passes as 116 x 131.
        EXPECT_EQ(picture.deviceIndependentSize().toSize(), QSize(116, 131));
    }
}

TEST_F(ScalingTest, ScreenshotHasTheDevicePixels) {
    const QPixmap shot = form->grab();
    EXPECT_EQ(shot.size(), (QSizeF(form->size()) * requestedScale()).toSize());
    // The scale is part of the name, so runs at 1 and 2 keep separate pictures.
    const QString name = QStringLiteral("desktop-scale-%1.png").arg(requestedScale());
    const QString folder = QStringLiteral(ZAVRO_ARTIFACTS_DIR);
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(shot.save(folder + u'/' + name, "PNG"));
}

}  // namespace
