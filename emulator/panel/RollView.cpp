/*
 * Shows the printed tape as a text document with one block per line, and keeps the cut marks
 * inside the blocks themselves. appendLines attaches to a block the tape offset where its line
 * ends; markDocumentEnds later matches journal offsets against those and sets the block's user
 * state; paintEvent draws a dashed line under the marked blocks in view. Lines therefore have to
 * be appended before their ends are marked.
 */
#include "RollView.h"

#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <algorithm>

#include "RollStyle.h"

namespace {

constexpr int kDocumentEnd = 1;
// Bounds memory on a very long session; the journal keeps everything.
constexpr int kMaximumLines = 200000;

// Where a line ends on the tape.
class TapeOffset : public QTextBlockUserData {
  public:
    // The block takes ownership once this is passed to setUserData, and deletes it when the block
    // goes.
    explicit TapeOffset(qint64 end) : end(end) {}
    const qint64 end;
};

// Returns -1 for a line appended without an offset; markDocumentEnds relies on this to pass over
// such lines.
qint64 tapeEndOf(const QTextBlock& block) {
    const auto* offset = static_cast<const TapeOffset*>(block.userData());
    return offset != nullptr ? offset->end : -1;
}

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
    // Past this count the document drops its oldest blocks, and their offsets and marks go with
    // them.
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
    // The document already insets its text by its own margin, so only the difference is added:
    // with a document margin of 4, 8 more pixels make up the 12 of kPaperMargin.
    setViewportMargins(roll::kPaperMargin - static_cast<int>(document()->documentMargin()), 0, 0, 0);
}

void RollView::appendLines(const QStringList& lines, const QList<qint64>& lineEnds) {
    QScrollBar* bar = verticalScrollBar();
    // Has to be read before the insertion, which moves the maximum.
    const bool atBottom = bar->value() == bar->maximum();
    const int kept = bar->value();
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    // An empty document already has one block, so the first line fills it instead of opening a
    // second.
    bool first = document()->isEmpty();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!first) {
            cursor.insertBlock();
        }
        first = false;
        cursor.insertText(lines[i]);
        cursor.block().setUserState(0);
        if (i < lineEnds.size()) {
            cursor.block().setUserData(new TapeOffset(lineEnds[i]));
        }
    }
    cursor.endEditBlock();
    if (atBottom) {
        bar->setValue(bar->maximum());
    } else {
        bar->setValue(kept);
    }
}

// The ends concern the newest lines, so one walk up from the last line finds them all.
void RollView::markDocumentEnds(const QList<qint64>& ends) {
    auto end = ends.rbegin();
    for (QTextBlock block = document()->lastBlock(); block.isValid() && end != ends.rend();
         block = block.previous()) {
        const qint64 at = tapeEndOf(block);
        // Walking upwards, offsets only get smaller, so an end beyond this line can no longer
        // match. With ends 200 and 300 and a line at 250, 300 is skipped and 200 waits for a line
        // further up.
        while (end != ends.rend() && *end > at && at >= 0) {
            ++end;  // a line no longer shown, or one the roll never had
        }
        if (end != ends.rend() && *end == at) {
            block.setUserState(kDocumentEnd);
            ++end;
        }
    }
    viewport()->update();
}

void RollView::restart() {
    clear();
}

void RollView::paintEvent(QPaintEvent* event) {
    // The text is painted first, so the cut lines lie on top of it.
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
            const int y = static_cast<int>(box.bottom());
            painter.drawLine(0, y, viewport()->width(), y);
        }
    }
}
