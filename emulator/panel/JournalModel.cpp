#include "JournalModel.h"

#include <algorithm>
#include <utility>

#include "DecimalText.h"
#include "DocumentKindName.h"
#include "TapeLayout.h"

using zavro::emu::JournalDocument;

void JournalModel::setReader(zavro::emu::JournalReader* reader, JournalSeek* seek) {
    beginResetModel();
    reader_ = reader;
    seek_ = seek;
    rows_.clear();
    newestId_ = reader_ != nullptr ? reader_->lastEntryId() : 0;
    oldestId_ = seek_ != nullptr ? seek_->firstEntryId() : 0;
    endResetModel();
    fetchMore({});  // the first page at once, without waiting for a view to ask
}

void JournalModel::refresh() {
    if (reader_ == nullptr) {
        return;
    }
    const std::int64_t newest = reader_->lastEntryId();
    if (newest < lastLoadedId()) {
        setReader(reader_, seek_);  // erased by a factory reset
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

void JournalModel::startAt(std::vector<JournalDocument> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    newestId_ = std::max(newestId_, lastLoadedId());
    endResetModel();
}

int JournalModel::newestRow() {
    if (reader_ == nullptr) {
        return -1;
    }
    newestId_ = reader_->lastEntryId();
    if (lastLoadedId() < newestId_) {
        startAt(seek_->documentsBefore(newestId_ + 1, kPageSize));
    }
    return rowCount() - 1;
}

int JournalModel::oldestRow() {
    if (canFetchEarlier()) {
        startAt(reader_->documentsAfter(0, kPageSize));
    }
    return rows_.empty() ? -1 : 0;
}

int JournalModel::rowOfCoo(std::int64_t coo) {
    if (reader_ == nullptr) {
        return -1;
    }
    const auto loaded =
        std::lower_bound(rows_.begin(), rows_.end(), coo,
                         [](const JournalDocument& row, std::int64_t c) { return row.coo < c; });
    if (loaded != rows_.end() && loaded->coo == coo) {
        return static_cast<int>(loaded - rows_.begin());
    }
    const std::int64_t firstId = seek_->firstIdOfCoo(coo);
    if (firstId == 0) {
        return -1;
    }
    startAt(reader_->documentsAfter(firstId - 1, kPageSize));
    return 0;
}

bool JournalModel::canFetchEarlier() const {
    return seek_ != nullptr && !rows_.empty() && rows_.front().firstId > oldestId_;
}

int JournalModel::fetchEarlier() {
    if (!canFetchEarlier()) {
        return 0;
    }
    std::vector<JournalDocument> page = seek_->documentsBefore(rows_.front().firstId, kPageSize);
    if (page.empty()) {
        return 0;
    }
    const int count = static_cast<int>(page.size());
    beginInsertRows({}, 0, count - 1);
    rows_.insert(rows_.begin(), std::make_move_iterator(page.begin()), std::make_move_iterator(page.end()));
    endInsertRows();
    return count;
}

int JournalModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant JournalModel::data(const QModelIndex& index, int role) const {
    const JournalDocument* row = document(index.row());
    if (row == nullptr || role != Qt::DisplayRole) {
        return {};
    }
    return rowText(row->coo, row->printedAt, documentKindName(row->title));
}

QString JournalModel::rowText(std::int64_t coo, std::time_t printedAt, const QString& kind) {
    return QStringLiteral("COO %1  %2  %3")
        .arg(QString::fromStdString(zavro::emu::zeroPadded(coo, 6)),
             QString::fromStdString(zavro::emu::formatDateTime(printedAt)), kind);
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
