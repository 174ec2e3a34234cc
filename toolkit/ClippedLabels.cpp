/*
 * Reports the labels under a widget whose text cannot be read in full, one line for each. The text
 * is first measured against the label's contents rectangle; only a label with enough room is then
 * checked for a sibling lying over it, so no label is listed twice. Sizes and positions are read
 * as they stand, so the layout must be settled before the call.
 */
#include "toolkit/ClippedLabels.h"

#include <QLabel>

namespace {

// The first widget beside the label, under the same parent, whose box overlaps the label's.
const QWidget* coveringSibling(const QLabel& label) {
    const QWidget* parent = label.parentWidget();
    if (parent == nullptr) {
        return nullptr;
    }
    for (const QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Both boxes are in the parent's coordinates. Boxes that merely touch do not intersect: a
        // label 50 px wide at x 0 is clear of a sibling at x 50.
        if (sibling != &label && sibling->isVisibleTo(parent) &&
            sibling->geometry().intersects(label.geometry())) {
            return sibling;
        }
    }
    return nullptr;
}

QString sizeText(QSize size) {
    return QStringLiteral("%1×%2").arg(size.width()).arg(size.height());
}

}  // namespace

QStringList clippedLabels(const QWidget& root) {
    QStringList clipped;
    for (const QLabel* label : root.findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->isVisibleTo(&root)) {
            continue;  // pictures, and labels nobody sees
        }
        const QSize needed = label->fontMetrics().size(Qt::TextSingleLine, label->text());
        const QSize has = label->contentsRect().size();
        // This arg() fills both places in one pass, so a "%2" inside a label's text is not taken
        // for a placeholder.
        const QString caption = QStringLiteral("%1 \"%2\"").arg(label->objectName(), label->text());
        if (needed.width() > has.width() || needed.height() > has.height()) {
            clipped << QStringLiteral("%1: o texto precisa de %2 px e o rótulo tem %3 px")
                           .arg(caption, sizeText(needed), sizeText(has));
        } else if (const QWidget* sibling = coveringSibling(*label)) {
            clipped << QStringLiteral("%1: coberto por %2").arg(caption, sibling->objectName());
        }
    }
    return clipped;
}
