/*
 * Keeps rows_ as a run of documents in ascending order of entry id and moves it over the journal
 * through the reader. fetchMore appends after lastLoadedId(), fetchEarlier inserts above the first
 * row, and startAt replaces the run when a jump lands outside it. oldestId_ and newestId_ mark how
 * far the run can still grow, so canFetchMore and canFetchEarlier need no query. Until setReader
 * is given a reader the list is empty, and the jumps return -1.
 */
#include "JournalModel.h"

#include <algorithm>
#include <utility>

#include "model/ClockDigits.h"
#include "model/DecimalText.h"
#include "runtime/paper/TapeLayout.h"

using zavro::emu::IssuedKind;
using zavro::emu::JournalDocument;

namespace {

// As wide as six digits in the fonts lists use, so the day opening's row lines up with the others.
constexpr char16_t kFigureSpace = u'\u2007';

QString cooText(std::int64_t coo) {
    return QString::fromStdString(zavro::emu::zeroPadded(coo, 6));
}

}  // namespace

void JournalModel::setReader(zavro::emu::JournalReader* reader) {
    beginResetModel();
    reader_ = reader;
    rows_.clear();
    newestId_ = reader_ != nullptr ? reader_->lastEntryId() : 0;
    oldestId_ = reader_ != nullptr ? reader_->firstEntryId() : 0;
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
    // Judged before newestId_ moves. With both ids at 120 and the store now at 125, the new
    // entries are fetched at once; had only 80 been loaded, just newestId_ would change and the
    // view would fetch as it scrolls.
    const bool wasComplete = lastLoadedId() == newestId_;
    newestId_ = newest;
    if (wasComplete && canFetchMore({})) {
        fetchMore({});
    }
}

// The pointer leads into rows_, so it is good only until the next call that loads or replaces
// rows.
const JournalDocument* JournalModel::document(int row) const {
    return row >= 0 && row < rowCount() ? &rows_[static_cast<std::size_t>(row)] : nullptr;
}

void JournalModel::startAt(std::vector<JournalDocument> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    // Entries may have been written since newestId_ was read; the maximum keeps it from falling
    // behind the rows now loaded.
    newestId_ = std::max(newestId_, lastLoadedId());
    endResetModel();
}

int JournalModel::newestRow() {
    if (reader_ == nullptr) {
        return -1;
    }
    newestId_ = reader_->lastEntryId();
    if (lastLoadedId() < newestId_) {
        // One past the newest id, so that the newest entry itself lies before the bound.
        startAt(reader_->documentsBefore(newestId_ + 1, kPageSize));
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
    const std::int64_t firstId = reader_ != nullptr ? reader_->firstEntryOfCoo(coo) : 0;
    if (firstId == 0) {
        return -1;
    }
    // The binary search relies on the rows being sorted by firstEntryId, which every way of
    // loading them must preserve.
    const auto loaded =
        std::lower_bound(rows_.begin(), rows_.end(), firstId,
                         [](const JournalDocument& row, std::int64_t id) { return row.firstEntryId < id; });
    if (loaded != rows_.end() && loaded->firstEntryId == firstId) {
        return static_cast<int>(loaded - rows_.begin());
    }
    // Starting after firstId - 1 puts the wanted document first: for entry 41 the page begins
    // after 40, and the row is 0.
    startAt(reader_->documentsAfter(firstId - 1, kPageSize));
    return 0;
}

bool JournalModel::canFetchEarlier() const {
    return reader_ != nullptr && !rows_.empty() && rows_.front().firstEntryId > oldestId_;
}

int JournalModel::fetchEarlier() {
    if (!canFetchEarlier()) {
        return 0;
    }
    std::vector<JournalDocument> page = reader_->documentsBefore(rows_.front().firstEntryId, kPageSize);
    if (page.empty()) {
        return 0;
    }
    const int count = static_cast<int>(page.size());
    // The rows already shown move down by count, which is why the caller is told it.
    beginInsertRows({}, 0, count - 1);
    rows_.insert(rows_.begin(), std::make_move_iterator(page.begin()), std::make_move_iterator(page.end()));
    endInsertRows();
    return count;
}

int JournalModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant JournalModel::data(const QModelIndex& index, int role) const {
    // An invalid index has row -1, so document() turns it away too.
    const JournalDocument* row = document(index.row());
    if (row == nullptr) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return rowText(*row);
    }
    if (role == Qt::ToolTipRole) {
        return QStringLiteral("Emitido em ") +
               QString::fromStdString(zavro::emu::formatDateTime(row->issuedAt));
    }
    return {};
}

QString JournalModel::kindName(IssuedKind kind) {
    return QString::fromUtf16(zavro::emu::issuedKindRow(kind).name);
}

QString JournalModel::rowText(const JournalDocument& document) {
    const QString coo = document.kind == IssuedKind::DayOpening
                            ? QString(6, QChar(kFigureSpace))
                            : QString::fromStdString(zavro::emu::zeroPadded(document.coo, 6));
    QString text = QStringLiteral("COO %1  %2  %3")
                       .arg(coo, QString::fromStdString(zavro::emu::formatCalendarDay(document.movementDate)),
                            kindName(document.kind));
    if (document.refersToCoo != 0) {
        text += QStringLiteral(" do COO ") + cooText(document.refersToCoo);
    }
    // This ends the row early: such a document shows neither a total nor a cancelling COO.
    if (document.cancelledWhileOpen) {
        return text + QStringLiteral("  cancelado antes de fechar");
    }
    if (document.totalCents != 0) {
        text +=
            QStringLiteral("  R$ ") + QString::fromStdString(zavro::emu::formatMoney(document.totalCents));
    }
    if (document.cancelledByCoo != 0) {
        text += QStringLiteral("  cancelado pelo COO ") + cooText(document.cancelledByCoo);
    }
    return text;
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
    // A document printed in several calls: its newer pieces join the row already shown, which takes
    // the row as it now stands (a receipt's total comes with its close).
    if (next != page.end() && !rows_.empty() && next->id == rows_.back().id) {
        // The page starts after the last loaded entry, so this piece may begin later than the
        // document does. Keeping the old first id preserves the sort order and lets rowOfCoo still
        // find the row: one covering entries 10 to 12 that gains 13 becomes 10 to 13.
        next->firstEntryId = rows_.back().firstEntryId;
        rows_.back() = *next;
        const QModelIndex last = index(rowCount() - 1);
        emit dataChanged(last, last);
        ++next;
    }
    if (next == page.end()) {
        return;
    }
    const int first = rowCount();
    // Qt wants the last row inclusive: with 5 rows shown and 3 to add, the range is 5 to 7. An
    // empty range is not allowed, hence the return above.
    beginInsertRows({}, first, first + static_cast<int>(page.end() - next) - 1);
    rows_.insert(rows_.end(), next, page.end());
    endInsertRows();
}
