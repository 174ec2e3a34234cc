#include "RollView.h"

#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>

#include "RollStyle.h"

namespace {

constexpr int kDocumentEnd = 1;
// Bounds memory on a very long session; the journal keeps everything.
constexpr int kMaximumLines = 200000;

}  // namespace

RollView::RollView(QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName(QStringLiteral("rollText"));
    setAccessibleName(QStringLiteral("Bobina de papel"));
    setAccessibleDescription(QStringLiteral("O que a impressora imprimiu, documento por documento"));
    setReadOnly(true);
    // Shown while the roll is empty, so a new folder does not look like a broken panel.
    setPlaceholderText(QStringLiteral("Nada impresso ainda."));
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setMaximumBlockCount(kMaximumLines);
    setFont(roll::font());
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, roll::kPaper);
    colours.setColor(QPalette::Text, roll::kInk);
    setPalette(colours);
    setFixedWidth(roll::paperWidth(font()) + verticalScrollBar()->sizeHint().width() +
                  2 * static_cast<int>(document()->documentMargin()));
    setViewportMargins(roll::kPaperMargin - static_cast<int>(document()->documentMargin()), 0, 0, 0);
}

void RollView::appendLines(const QStringList& lines) {
    QScrollBar* bar = verticalScrollBar();
    const bool atBottom = bar->value() == bar->maximum();
    const int kept = bar->value();
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    bool first = document()->isEmpty();
    for (const QString& line : lines) {
        if (!first) {
            cursor.insertBlock();
        }
        first = false;
        cursor.insertText(line);
        cursor.block().setUserState(breaks_.closesDocument(line) ? kDocumentEnd : 0);
    }
    cursor.endEditBlock();
    if (atBottom) {
        bar->setValue(bar->maximum());
    } else {
        bar->setValue(kept);
    }
}

void RollView::restart() {
    clear();
    breaks_.restart();
}

void RollView::paintEvent(QPaintEvent* event) {
    QPlainTextEdit::paintEvent(event);
    QPainter painter(viewport());
    painter.setPen(QPen(roll::kCutLine, 1, Qt::DashLine));
    const int bottom = viewport()->height();
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF box = blockBoundingGeometry(block).translated(contentOffset());
        if (box.top() > bottom) {
            break;
        }
        if (block.userState() == kDocumentEnd) {
            const int y = static_cast<int>(box.bottom() + box.height() / 2);
            painter.drawLine(0, y, viewport()->width(), y);
        }
    }
}
