#include "StackingSplitter.h"

#include <QResizeEvent>
#include <algorithm>

namespace {

// A part's own minimum wins over its hint, as layouts take it.
QSize minimumOf(const QWidget* part) {
    const QSize hint = part->minimumSizeHint();
    return {part->minimumWidth() > 0 ? part->minimumWidth() : hint.width(),
            part->minimumHeight() > 0 ? part->minimumHeight() : hint.height()};
}

}  // namespace

StackingSplitter::StackingSplitter(QWidget* parent) : QSplitter(Qt::Horizontal, parent) {
    setChildrenCollapsible(false);
}

QSize StackingSplitter::minimumSizeHint() const {
    QSize stacked(0, handleWidth() * std::max(0, count() - 1));
    for (int i = 0; i < count(); ++i) {
        const QSize part = minimumOf(widget(i));
        stacked.setWidth(std::max(stacked.width(), part.width()));
        stacked.rheight() += part.height();
    }
    return stacked;
}

int StackingSplitter::sideBySideWidth() const {
    int width = handleWidth() * std::max(0, count() - 1);
    for (int i = 0; i < count(); ++i) {
        width += minimumOf(widget(i)).width();
    }
    return width;
}

void StackingSplitter::resizeEvent(QResizeEvent* event) {
    QSplitter::resizeEvent(event);
    arrange(event->size().width() >= sideBySideWidth() ? Qt::Horizontal : Qt::Vertical);
}

// Side by side, every part but the last keeps its preferred width and the last takes the rest;
// stacked, they share the height evenly.
void StackingSplitter::arrange(Qt::Orientation orientation) {
    if (orientation == this->orientation() || count() == 0) {
        return;
    }
    setOrientation(orientation);
    QList<int> sizes;
    if (orientation == Qt::Horizontal) {
        int rest = width() - handleWidth() * (count() - 1);
        for (int i = 0; i + 1 < count(); ++i) {
            sizes.append(std::max(widget(i)->sizeHint().width(), minimumOf(widget(i)).width()));
            rest -= sizes.last();
        }
        sizes.append(rest);
    } else {
        sizes = QList<int>(count(), height() / count());
    }
    setSizes(sizes);
}
