/*
 * Feeds a table view from one static table of columns, each pairing a title with a function that
 * turns a record into its text. The row count follows records_, while the column count, cell
 * texts, alignment and header titles are read from kColumns, so a further column takes one more
 * entry there. Records come in only through setRecords, which replaces the whole set.
 */
#include "FiscalMemoryModel.h"

#include <array>
#include <utility>

#include "model/DecimalText.h"
#include "model/PrinterClock.h"
#include "runtime/paper/TapeLayout.h"

using zavro::emu::FiscalMemoryRecord;

namespace {

// The text function is a plain pointer, so the lambdas below may capture nothing; amount decides
// only the alignment of the cells.
struct Column {
    const char* title;
    QString (*text)(const FiscalMemoryRecord&);
    bool amount;
};

QString money(std::int64_t cents) {
    return QString::fromStdString(zavro::emu::formatMoney(cents));
}

const std::array kColumns{
    Column{
        "CRZ",
        [](const FiscalMemoryRecord& r) { return QString::fromStdString(zavro::emu::zeroPadded(r.crz, 4)); },
        false},
    Column{
        "COO",
        [](const FiscalMemoryRecord& r) { return QString::fromStdString(zavro::emu::zeroPadded(r.coo, 6)); },
        false},
    Column{"Data",
           [](const FiscalMemoryRecord& r) {
               // The day the Z closed, which may be the day before the one it was made on.
               return QString::fromStdString(zavro::emu::formatCalendarDay(zavro::emu::movementDay(r)));
           },
           false},
    Column{"VB", [](const FiscalMemoryRecord& r) { return money(r.grossCents); }, true},
    Column{"CANC", [](const FiscalMemoryRecord& r) { return money(r.cancelledCents); }, true},
    Column{"DESC", [](const FiscalMemoryRecord& r) { return money(r.discountCents); }, true},
    Column{"ACRE", [](const FiscalMemoryRecord& r) { return money(r.surchargeCents); }, true},
    Column{"VL", [](const FiscalMemoryRecord& r) { return money(r.netCents); }, true},
    Column{"GT", [](const FiscalMemoryRecord& r) { return money(r.grandTotalCents); }, true},
};

}  // namespace

void FiscalMemoryModel::setRecords(std::vector<FiscalMemoryRecord> records) {
    // The reset makes attached views drop their indexes and read everything again, so a selection
    // does not outlive it.
    beginResetModel();
    records_ = std::move(records);
    endResetModel();
}

int FiscalMemoryModel::rowCount(const QModelIndex& parent) const {
    // Cells have no children: under a valid parent the count is 0, as a flat table must answer.
    return parent.isValid() ? 0 : static_cast<int>(records_.size());
}

int FiscalMemoryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(kColumns.size());
}

QVariant FiscalMemoryModel::data(const QModelIndex& index, int role) const {
    // Only the row is compared here; the column must lie within columnCount, as it does in an
    // index this model has made.
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const Column& column = kColumns[static_cast<std::size_t>(index.column())];
    if (role == Qt::DisplayRole) {
        return column.text(records_[static_cast<std::size_t>(index.row())]);
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(column.amount ? Qt::AlignRight | Qt::AlignVCenter
                                                 : Qt::AlignLeft | Qt::AlignVCenter);
    }
    return {};
}

QVariant FiscalMemoryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Row headers and the other roles fall through to the base class, which numbers the rows.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < static_cast<int>(kColumns.size())) {
        return QString::fromLatin1(kColumns[static_cast<std::size_t>(section)].title);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}
