/*
 * Keeps the latest text of each row and writes them out in row order on destruction, so the target
 * must outlive this object.
 */
#include "status/PendingRows.h"

namespace {

std::size_t indexOf(ResultRow row) {
    return static_cast<std::size_t>(row) - static_cast<std::size_t>(ResultRow::Comando);
}

}  // namespace

PendingRows::~PendingRows() {
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        // A row set to an empty text is still written; one never set is skipped.
        if (texts_[i]) {
            target_.setRow(static_cast<ResultRow>(i + static_cast<std::size_t>(ResultRow::Comando)),
                           *texts_[i]);
        }
    }
}

void PendingRows::setRow(ResultRow row, const QString& text) {
    texts_[indexOf(row)] = text;
}
