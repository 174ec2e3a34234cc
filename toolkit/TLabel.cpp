#include "toolkit/TLabel.h"

#include <QFontInfo>
#include <algorithm>
#include <climits>

namespace {

// Below this a caption is no longer readable; one that still does not fit stays cut.
constexpr int kSmallestPixelSize = 8;

}  // namespace

TLabel::TLabel(QWidget* parent, const QString& componentName, const QString& caption, const QRect& geometry)
    : QLabel(caption, parent), boxHeight_(geometry.height()) {
    setObjectName(componentName);
    setTextFormat(Qt::PlainText);
    // Labels size themselves to their caption, keeping their top-left corner.
    setGeometry(geometry);
    ensurePolished();
    fitCaption();
}

void TLabel::showEvent(QShowEvent* event) {
    fitCaption();
    QLabel::showEvent(event);
}

void TLabel::fitCaption() {
    if (stepped_) {
        setFont(QFont());  // back to the form's font
        stepped_ = false;
    }
    const int available = room();
    for (int pixels = QFontInfo(font()).pixelSize() - 1;
         sizeHint().width() > available && pixels >= kSmallestPixelSize; --pixels) {
        QFont smaller = font();
        smaller.setPixelSize(pixels);
        setFont(smaller);
        stepped_ = true;
    }
    // A smaller font keeps the box's height, so the caption stays centred on its row.
    resize(sizeHint().width(), std::max(sizeHint().height(), boxHeight_));
}

int TLabel::room() const {
    const QWidget* parent = parentWidget();
    if (parent == nullptr) {
        return INT_MAX;
    }
    int right = parent->contentsRect().right() + 1;
    const QRect own = geometry();
    for (const QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect other = sibling->geometry();
        const bool onRow = other.top() <= own.bottom() && other.bottom() >= own.top();
        if (sibling != this && onRow && other.left() > own.left()) {
            right = std::min(right, other.left());
        }
    }
    return right - own.left();
}
