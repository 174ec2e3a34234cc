#include "runtime/device/Device.h"

#include <utility>

#include "model/TotalKeys.h"
#include "runtime/device/DocumentKind.h"
#include "runtime/device/FiscalWord.h"
#include "runtime/device/LeftoverFiles.h"
#include "runtime/device/LibraryLog.h"
#include "runtime/device/PortHolder.h"
#include "runtime/device/StateDirectory.h"
#include "runtime/reports/SigningKey.h"
#include "store/ReadTransaction.h"

namespace zavro::emu {

namespace {

// The port is ours in PerCommand mode only while a command runs.
class CommandPort {
  public:
    explicit CommandPort(SerialPort& port) : port_(port), status_(port.beginCommand()) {}
    ~CommandPort() { port_.endCommand(); }
    CommandPort(const CommandPort&) = delete;
    CommandPort& operator=(const CommandPort&) = delete;
    CommunicationStatus status() const { return status_; }

  private:
    SerialPort& port_;
    CommunicationStatus status_;
};

}  // namespace

Device::Device(std::filesystem::path folder, Clock clock)
    : folder_(std::move(folder)), clock_(std::move(clock)), port_(folder_ / kLockFileName) {}

CallResult Device::finish(CallResult result, CommunicationStatus communication) {
    last_ = result;
    if (store_) {
        shareOutcome(result);
    }
    if (state_.settings.logEnabled) {
        LibraryLog(folder_, state_.settings.logFolder).record(now(), result, communication);
    }
    const bool normal =
        communication == CommunicationStatus::Open || communication == CommunicationStatus::Closed;
    communicationError_ = normal ? std::nullopt : std::optional(communication);
    return result;
}

// The file tells other processes what the printer last answered. While one process holds the port,
// the file is its alone: a process without the port leaves it to the holder, so the holder need not
// look whether someone replaced it. With nobody holding the port, every call is written.
void Device::shareOutcome(const CallResult& result) {
    const std::uint64_t hold = port_.hold();
    if (hold != 0 || !findPortHolder(folder_ / kLockFileName)) {
        lastOutcome_.record(result, hold);
    }
}

CallResult Device::portFailure(CommunicationStatus communication) {
    return finish(CallResult::failure(ExecutionCode::InvalidForPort), communication);
}

bool Device::ensureStore() {
    if (store_) {
        return true;
    }
    const auto dir = ensureDirectory(folder_);
    if (!dir) {
        storeError_ = folder_.empty() ? kNoStateDirectory : "cannot create the folder " + folder_.string();
        memoryFailed_ = true;
        return false;
    }
    storeError_.clear();
    store_ = Store::open(folder_ / kStoreFileName, storeError_);
    memoryFailed_ = !store_ || !store_->reloadIfChanged(state_);
    if (memoryFailed_) {
        if (store_ && !store_->chainFault().empty()) {
            storeError_ = store_->chainFault();
        }
        store_.reset();
        return false;
    }
    // The tape may have missed the end of the journal, or hold paper that was never committed, and
    // so may the slips; a process killed halfway may have left temporary files.
    if (store_->begin()) {
        catchUpTape();
        catchUpSlips();
        store_->commit();
    }
    removeLeftoverFiles(folder_);
    makeSigningKey(folder_);
    return true;
}

CallResult Device::openPort(int speed, int port, SerialPort::Mode mode) {
    if (port_.isOpen()) {
        return portFailure(CommunicationStatus::AlreadyOpen);
    }
    if (SerialPort::validPort(port) && SerialPort::supportedSpeed(speed) && !ensureDirectory(folder_)) {
        return portFailure(CommunicationStatus::LibraryError);
    }
    const CommunicationStatus opened = port_.open(speed, port, mode);
    if (opened != CommunicationStatus::Open) {
        return portFailure(opened);
    }
    // The store is opened again, with all its checks: whatever was done to the file while the port
    // was closed (another file put in its place, an older log put back) is looked at as at a start.
    if (store_) {
        store_->keepLogOnClose();
    }
    store_.reset();
    if (!ensureStore()) {
        port_.close();
        return finish(CallResult::failure(ExecutionCode::StartupError), CommunicationStatus::LibraryError);
    }
    // Remember the port, so auto-detection and the "Ex" open find the printer there again.
    if (state_.settings.lastPort != port) {
        const CallResult remembered = change(Needs::Port, [port](Change& c) {
            c.write(RowGroup::Settings).settings.lastPort = port;
            return CallResult::success();
        });
        if (!remembered.ok()) {
            return remembered;
        }
    }
    return finish(CallResult::success(), CommunicationStatus::Open);
}

CallResult Device::openPortAutomatically(int& speed, int& port) {
    if (!port_.isOpen() && ensureDirectory(folder_) && ensureStore()) {
        store_->reloadIfChanged(state_);
    }
    speed = state_.settings.printerSpeed;
    port = state_.settings.lastPort;
    return openPort(speed, port);
}

CallResult Device::openPortWithLastSettings() {
    int speed = 0;
    int port = 0;
    return openPortAutomatically(speed, port);
}

CallResult Device::closePort() {
    if (!port_.isOpen()) {
        return finish(CallResult::failure(ExecutionCode::PrinterNotReady), CommunicationStatus::Closed);
    }
    port_.close();
    return finish(CallResult::success(), CommunicationStatus::Closed);
}

CallResult Device::portStatus() {
    if (!port_.isOpen()) {
        return finish(CallResult::failure(ExecutionCode::PrinterNotReady), CommunicationStatus::Closed);
    }
    CommandPort command(port_);
    if (command.status() != CommunicationStatus::Open) {
        return portFailure(command.status());
    }
    if (store_ && !store_->reloadIfChanged(state_)) {
        refuseMemory();
    }
    if (state_.printer.linkBroken) {
        return portFailure(CommunicationStatus::LibraryError);
    }
    return finish(CallResult::success(), CommunicationStatus::Open);
}

// The memory read again failed; a chain that no longer holds leaves the store as it found it.
void Device::refuseMemory() {
    memoryFailed_ = true;
    if (!store_->chainFault().empty()) {
        storeError_ = store_->chainFault();
        store_->keepLogOnClose();
    }
}

std::optional<DeviceStatus> Device::status() {
    if (store_ && !store_->reloadIfChanged(state_)) {
        refuseMemory();
    }
    if (state_.printer.linkBroken) {
        return std::nullopt;
    }
    DeviceStatus fields;
    fields.parameterStatus = static_cast<int>(last_.parameter);
    fields.fieldInError = last_.field;
    const CommunicationStatus link = port_.isOpen() ? CommunicationStatus::Open : CommunicationStatus::Closed;
    fields.communication = static_cast<std::uint16_t>(communicationError_.value_or(link));
    fields.printer = state_.printer.word();
    fields.fiscal = fiscalWord(state_, memoryFailed_);
    fields.execution = static_cast<std::uint16_t>(last_.code);
    return fields;
}

std::optional<CallResult> Device::precheck(Needs needs) {
    if (!port_.isOpen()) {
        return finish(CallResult::failure(ExecutionCode::PrinterNotReady), CommunicationStatus::Closed);
    }
    if (!store_) {
        return finish(CallResult::failure(ExecutionCode::StartupError), CommunicationStatus::LibraryError);
    }
    if (state_.printer.linkBroken) {
        return portFailure(CommunicationStatus::LibraryError);
    }
    if (needs == Needs::Printing) {
        if (const CallResult ready = state_.printer.readyToPrint(); !ready.ok()) {
            return finish(ready, CommunicationStatus::Open);
        }
    }
    return std::nullopt;
}

CallResult Device::change(Needs needs, const Mutation& mutation) {
    CommandPort command(port_);
    if (port_.isOpen() && command.status() != CommunicationStatus::Open) {
        return portFailure(command.status());
    }
    if (!port_.isOpen() || !store_) {
        return *precheck(needs);
    }
    // Taking the write lock first means nobody can slip a change in between reload and commit.
    if (!store_->begin()) {
        return finish(CallResult::failure(ExecutionCode::InternalError), CommunicationStatus::Open);
    }
    if (store_->changedElsewhere() && !store_->load(state_)) {
        store_->rollback();
        memoryFailed_ = true;
        // A chain that no longer holds is a store refused: nothing more is written to it.
        if (!store_->chainFault().empty()) {
            storeError_ = store_->chainFault();
            store_->keepLogOnClose();  // refused untouched: closing it folds nothing into the file
            return finish(CallResult::failure(ExecutionCode::StartupError),
                          CommunicationStatus::LibraryError);
        }
        return finish(CallResult::failure(ExecutionCode::InternalError), CommunicationStatus::Open);
    }
    if (const auto refused = precheck(needs)) {
        store_->rollback();
        return *refused;
    }
    // The command edits the state in place, naming what it edits; a refusal or a failed commit rolls
    // the transaction back and reads again what the command may have edited.
    const std::time_t time = now();
    const Before before{state_.counters,      state_.lastReceipt.coo,
                        lastIssuedAt(state_), reductionPending(state_, time),
                        state_.document,      state_.day.totals.itemsSold};
    Change change(state_, time);
    const CallResult result = mutation(change);
    if (!result.ok()) {
        return abandon(result, change.written().any());
    }
    return commit(change, before);
}

// A document, a piece on the tape, a slip or a Z: what the printer's clock dates.
bool Device::issuesSomething(const Change& change, const Before& before) {
    return change.state.counters.coo != before.counters.coo || !change.printed.empty() ||
           !change.slip.empty() || change.reduction.has_value();
}

// Whatever the printer issues (a document, a piece on the tape, a slip, a Z) is dated by its clock:
// never before what it issued last (0503: the clock must be put right first), and once the day's
// date is past, nothing but that day's Z (0804) until it is made. A document already open may still
// be finished or cancelled, since it belongs to the day; no item is sold on it.
std::optional<ExecutionCode> Device::refusedByTheClock(const Change& change, const Before& before) const {
    const DeviceState& next = change.state;
    if (!issuesSomething(change, before)) {
        return std::nullopt;
    }
    if (change.now < before.lastIssuedAt) {
        return ExecutionCode::DateOutOfRange;
    }
    const bool finishesOpenDocument =
        before.document != OpenDocument::None && next.day.totals.itemsSold == before.itemsSold;
    if (before.reductionPending && !change.reduction && !finishesOpenDocument) {
        return ExecutionCode::DayMustBeClosed;
    }
    return std::nullopt;
}

namespace {

// The row a document gets when issued: a Z belongs to the day it closes, the rest to the open day,
// or to the date they are made on while no day is open.
IssuedDocument issuedDocument(const Change& change, IssuedKind kind, std::int64_t refersTo) {
    const DeviceState& next = change.state;
    const Counters& counters = next.counters;
    const bool reduction = change.reduction.has_value();
    const std::int64_t movementDate = reduction       ? movementDay(*change.reduction)
                                      : next.day.open ? movementDay(next.day)
                                                      : calendarDay(change.now);
    return {kind,
            kind == IssuedKind::DayOpening ? 0 : counters.coo,
            reduction ? counters.crz : counters.crz + 1,
            movementDate,
            change.now,
            counters.ccf,
            counters.gnf,
            counters.grg,
            counters.cdc,
            refersTo};
}

// What a document that closes fills in: a receipt's total and change, from the slot it closed to.
DocumentClose closingOf(const DeviceState& next, std::int64_t id, const Change& change) {
    DocumentClose close{change.now, 0, 0, change.cancelledOpenDocument};
    for (const auto* closed : {&next.closedReceipt, &next.closedNonFiscal}) {
        if (*closed && (*closed)->documentId == id) {
            close.totalCents = (*closed)->totalCents();
            close.changeCents = (*closed)->changeCents();
        }
    }
    return close;
}

}  // namespace

// The ledger's rows for the documents this call closed and issued: a document open before and none
// after is closed; one issued gets its row (closed at once unless it stays open), and an open
// receipt learns its id.
bool Device::recordDocuments(Change& change, const Before& before) {
    const DeviceState& next = change.state;
    if (before.document != OpenDocument::None && next.document == OpenDocument::None &&
        !store_->closeDocument(next.latestDocumentId, closingOf(next, next.latestDocumentId, change))) {
        return false;
    }
    if (!change.issued) {
        return true;
    }
    const std::int64_t refersTo = change.referredCoo != 0 ? store_->documentOfCoo(change.referredCoo) : 0;
    const Receipt* opened = nullptr;
    for (const auto* open : {&next.receipt, &next.nonFiscal}) {
        if (*open && (*open)->documentId == 0) {
            opened = &**open;
        }
    }
    const std::int64_t id = store_->issueDocument(issuedDocument(change, *change.issued, refersTo), opened);
    if (id == 0) {
        return false;
    }
    for (std::size_t i = 0; i < change.issuedPayments.size(); ++i) {
        if (!store_->writePayment(id, i, change.issuedPayments[i])) {
            return false;
        }
    }
    DeviceState& edited = change.write(RowGroup::Device | RowGroup::Documents);
    edited.latestDocumentId = id;
    for (auto* open : {&edited.receipt, &edited.nonFiscal}) {
        if (*open && (*open)->documentId == 0) {
            (*open)->documentId = id;
        }
    }
    return next.document != OpenDocument::None || store_->closeDocument(id, closingOf(next, id, change));
}

// The transaction is rolled back; what the command edited is read again from the rows.
CallResult Device::abandon(const CallResult& result, bool edited) {
    store_->rollback();
    if (edited && !store_->load(state_)) {
        memoryFailed_ = true;
    }
    return finish(result, CommunicationStatus::Open);
}

CallResult Device::commit(Change& change, const Before& before) {
    if (const auto refused = refusedByTheClock(change, before)) {
        return abandon(CallResult::failure(*refused), change.written().any());
    }
    const DeviceState& next = change.state;
    const bool printed = !change.printed.empty();
    if (printed) {
        change.addToTotal(total::kLinesTotal, static_cast<std::int64_t>(change.printed.size()));
    }
    const bool newDocument = next.counters.coo != before.counters.coo;
    if (newDocument) {
        change.write(RowGroup::Device).lastDocument = {documentKind(before.counters, next.counters),
                                                       next.counters.coo, change.now};
    }
    // Anything printed after a receipt's close makes it no longer the last document.
    if ((newDocument || printed) && next.lastReceipt.coo == before.lastReceiptCoo &&
        next.lastReceipt.lastPrinted) {
        change.write(RowGroup::Device).lastReceipt.lastPrinted = false;
    }
    // Likewise for a non-fiscal receipt: the call that closed it leaves it the last document.
    if (next.closedNonFiscalPrinted == NonFiscalPrinted::Closing) {
        change.write(RowGroup::Device).closedNonFiscalPrinted = NonFiscalPrinted::Last;
    } else if ((newDocument || printed) && next.closedNonFiscalPrinted != NonFiscalPrinted::Behind) {
        change.write(RowGroup::Device).closedNonFiscalPrinted = NonFiscalPrinted::Behind;
    }
    const bool slipPrinted = !change.slip.empty();
    if (issuesSomething(change, before)) {
        change.setTotal(total::kPrintedAt, change.now);
    }
    // The slips' committed end moves with this transaction; a crash before the commit leaves paper
    // past it, which the next open cuts off.
    std::optional<off_t> slipsBefore = 0;
    if (slipPrinted) {
        slipsBefore = slips_.check();
        if (!slipsBefore) {
            return printFailure(change.written().any());
        }
        change.write(RowGroup::Device).slipsEnd =
            *slipsBefore + static_cast<std::int64_t>(paperText(change.slip).size());
    }
    const bool saved =
        catchUpTape() && recordDocuments(change, before) && store_->save(next, change.written()) &&
        (change.printed.empty() || store_->appendJournal(next.counters.coo, next.latestDocumentId, change.now,
                                                         paperText(change.printed))) &&
        (!change.reduction || store_->appendFiscalMemory(*change.reduction, change.reductionTotalizers));
    if (!saved) {
        return abandon(CallResult::failure(ExecutionCode::InternalError), change.written().any());
    }
    // The paper goes first: a document that cannot be printed is not issued at all. Should the
    // process die before the commit, the next open cuts the tape back to the journal.
    // The tape was checked by catchUpTape() in this same transaction.
    const auto tapeBefore = tape_.appendUndoable(change.printed);
    if (tapeBefore && slipPrinted) {
        slipsBefore = slips_.appendUndoable(change.slip);
    }
    if (!tapeBefore || !slipsBefore) {
        if (tapeBefore) {
            tape_.cutBack(*tapeBefore);
        }
        return printFailure(change.written().any());
    }
    if (beforeCommit_) {
        beforeCommit_();
    }
    if (!store_->commit()) {
        tape_.cutBack(*tapeBefore);
        if (slipPrinted) {
            slips_.cutBack(*slipsBefore);
        }
        return abandon(CallResult::failure(ExecutionCode::InternalError), change.written().any());
    }
    state_.linesSaved();
    memoryFailed_ = false;
    if (change.reduction) {
        ++state_.fiscalMemoryRecords;
    }
    return finish(CallResult::success(), CommunicationStatus::Open);
}

// Inside the write transaction, so no other process is between its paper and its commit: the tape
// is brought to what the journal holds. Paper past the last entry was never committed and is cut;
// entries past the end of the tape (a tape cut short, or removed) are printed again.
bool Device::catchUpTape() {
    const std::int64_t journalEnd = store_->journalTapeEnd();
    const auto length = tape_.check();
    if (!length || *length == journalEnd) {
        return true;  // an unwritable tape fails at the print itself
    }
    if (*length > journalEnd) {
        tape_.cutBack(static_cast<off_t>(journalEnd));
        return true;
    }
    const auto missing = store_->journalPastTape(*length);
    if (missing.empty()) {
        return true;
    }
    // An entry the tape holds only in part is printed again whole.
    const auto firstStart = missing.front().tapeEnd - static_cast<std::int64_t>(missing.front().text.size());
    if (firstStart < *length) {
        tape_.cutBack(static_cast<off_t>(firstStart));
    }
    std::string text;
    for (const auto& entry : missing) {
        text += entry.text;
    }
    tape_.appendText(text);
    return true;
}

// Slips past their committed end were printed by a command whose commit never happened. Slips are
// not journaled, so a slip station that lost paper is left as it is.
bool Device::catchUpSlips() {
    std::error_code error;
    const auto length = std::filesystem::file_size(slips_.file(), error);
    if (error || state_.slipsEnd < 0 || static_cast<std::int64_t>(length) <= state_.slipsEnd) {
        return true;
    }
    if (!slips_.check()) {
        return false;
    }
    slips_.cutBack(static_cast<off_t>(state_.slipsEnd));
    return true;
}

// The paper could not be written: the print-error bit is set (and kept, like the hardware's,
// until `zavro-emu print-error off`), and the command fails having changed nothing else.
CallResult Device::printFailure(bool edited) {
    store_->rollback();
    if ((!edited || store_->load(state_)) && store_->begin()) {
        if (store_->changedElsewhere()) {
            store_->load(state_);
        }
        state_.printer.printError = true;
        if (!store_->save(state_, RowGroup::Device) || !store_->commit()) {
            store_->rollback();
            store_->load(state_);
        }
    }
    return finish(CallResult::failure(ExecutionCode::PrintError), CommunicationStatus::Open);
}

CallResult Device::read(const Reading& reading) {
    CommandPort command(port_);
    if (port_.isOpen() && command.status() != CommunicationStatus::Open) {
        return portFailure(command.status());
    }
    // The state and whatever the reading asks the store (fiscal memory, journal) are of one commit.
    const ReadTransaction oneCommit(store_.get());
    if (store_ && (!oneCommit.ok() || !store_->reloadIfChanged(state_))) {
        memoryFailed_ = true;
        return finish(CallResult::failure(ExecutionCode::InternalError), CommunicationStatus::Open);
    }
    if (const auto refused = precheck(Needs::Port)) {
        return *refused;
    }
    sealedFault_.clear();
    const CallResult result = reading(state_);
    if (!sealedFault_.empty()) {
        storeError_ = std::exchange(sealedFault_, {});
        return finish(CallResult::failure(ExecutionCode::StartupError), CommunicationStatus::LibraryError);
    }
    return finish(result, CommunicationStatus::Open);
}

CallResult Device::reject(const CallResult& result) {
    return finish(result, port_.isOpen() ? CommunicationStatus::Open : CommunicationStatus::Closed);
}

CallResult Device::settle(const CallResult& result) {
    return reject(result);
}

}  // namespace zavro::emu
