#include "JournalModel.h"

#include "DecimalText.h"
#include "TapeLayout.h"

using zavro::emu::JournalDocument;

void JournalModel::setReader(zavro::emu::JournalReader* reader) {
    beginResetModel();
    reader_ = reader;
    rows_.clear();
    newestId_ = reader_ != nullptr ? reader_->lastEntryId() : 0;
    endResetModel();
    fetchMore({});  // the first page at once, without waiting for a view to ask
}

void JournalModel::refresh() {
    if (reader_ == nullptr) {
        return;
    }
    const std::int64_t newest = reader_->lastEntryId();
    if (newest < lastLoadedId()) {
        setReader(reader_);  // erased by a factory reset
        return;
    }
    const bool wasComplete = lastLoadedId() == newestId_;
    newestId_ = newest;
    if (wasComplete && canFetchMore({})) {
        fetchMore({});
    }
}

const JournalDocument* JournalModel::document(int row) const {
    return row >= 0 && row < rowCount() ? &rows_[static_cast<std::size_t>(row)] : nullptr;
}

int JournalModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant JournalModel::data(const QModelIndex& index, int role) const {
    const JournalDocument* row = document(index.row());
    if (row == nullptr || role != Qt::DisplayRole) {
        return {};
    }
    return QStringLiteral("COO %1   %2   %3")
        .arg(QString::fromStdString(zavro::emu::zeroPadded(row->coo, 6)),
             QString::fromStdString(zavro::emu::formatDateTime(row->printedAt)),
             QString::fromStdString(row->title));
}

bool JournalModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && reader_ != nullptr && lastLoadedId() < newestId_;
}

void JournalModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent)) {
        return;
    }
    std::vector<JournalDocument> page = reader_->documentsAfter(lastLoadedId(), kPageSize);
    auto next = page.begin();
    // A document printed in several calls: its newer pieces join the row already shown.
    if (next != page.end() && !rows_.empty() && next->coo == rows_.back().coo) {
        rows_.back().lastId = next->lastId;
        const QModelIndex last = index(rowCount() - 1);
        emit dataChanged(last, last);
        ++next;
    }
    if (next == page.end()) {
        return;
    }
    const int first = rowCount();
    beginInsertRows({}, first, first + static_cast<int>(page.end() - next) - 1);
    rows_.insert(rows_.end(), next, page.end());
    endInsertRows();
}
