#include "PrinterSource.h"

#include <QFile>
#include <limits>
#include <string>
#include <utility>

#include "Device.h"
#include "Tape.h"

using namespace zavro::emu;

namespace {

// The safety net for changes no notification reports: the port's lock, a watch lost on a new file.
constexpr int kFallbackMs = 1000;
// Notifications come in bursts (WAL, shared memory, tape): one read serves the whole burst.
constexpr int kCoalesceMs = 30;

const char* const kWalSuffix = "-wal";

bool samePortHolder(const std::optional<PortHolder>& a, const std::optional<PortHolder>& b) {
    return a.has_value() == b.has_value() && (!a || (a->pid == b->pid && a->program == b->program));
}

QString qPath(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

}  // namespace

PrinterSource::PrinterSource(std::filesystem::path folder, QObject* parent)
    : QObject(parent), folder_(std::move(folder)), tape_(qPath(folder_ / kTapeFileName)) {
    fallback_.setInterval(kFallbackMs);
    soon_.setSingleShot(true);
    soon_.setInterval(kCoalesceMs);
    connect(&fallback_, &QTimer::timeout, this, &PrinterSource::refresh);
    connect(&soon_, &QTimer::timeout, this, &PrinterSource::refresh);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &PrinterSource::scheduleRefresh);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &PrinterSource::scheduleRefresh);
    fallback_.start();
}

PrinterSource::~PrinterSource() = default;

void PrinterSource::scheduleRefresh() {
    if (!soon_.isActive()) {
        soon_.start();
    }
}

bool PrinterSource::openStore() {
    std::error_code ignored;
    const auto file = folder_ / kStoreFileName;
    if (!std::filesystem::exists(file, ignored)) {
        return false;  // reading must not create it: the folder stays as the library left it
    }
    std::string error;
    control_ = ControlPanel::open(folder_, error);
    journal_ = control_ ? JournalReader::open(file, error) : nullptr;
    if (!journal_) {
        control_.reset();
        return false;
    }
    return true;
}

void PrinterSource::closeStore() {
    journal_.reset();
    control_.reset();
    hasState_ = false;
}

void PrinterSource::watchFiles() {
    const QStringList wanted{qPath(folder_), qPath(folder_ / kTapeFileName),
                             qPath(folder_ / kLastOutcomeFileName),
                             qPath(folder_ / (std::string(kStoreFileName) + kWalSuffix))};
    for (const QString& path : wanted) {
        if (!watcher_.files().contains(path) && !watcher_.directories().contains(path) &&
            QFile::exists(path)) {
            watcher_.addPath(path);
        }
    }
}

void PrinterSource::refresh() {
    watchFiles();
    readState(false);
    readPortHolder();
    readLastOutcome();
    readTape();
}

void PrinterSource::readState(bool force) {
    if (!journal_ && !openStore()) {
        return;
    }
    Store& store = control_->store();
    if (!store.changedElsewhere() && hasState_ && !force) {
        return;
    }
    DeviceState next;
    if (!store.load(next)) {
        closeStore();  // replaced or damaged: open it again at the next look
        emit stateChanged();
        return;
    }
    const bool firstLook = !hasState_;
    const bool memoryGrew = next.fiscalMemoryRecords != state_.fiscalMemoryRecords;
    state_ = std::move(next);
    hasState_ = true;
    emit stateChanged();
    emit journalChanged();
    if (memoryGrew || firstLook) {
        emit fiscalMemoryChanged();
    }
}

void PrinterSource::readPortHolder() {
    auto holder = findPortHolder(folder_ / kLockFileName);
    if (!samePortHolder(holder, portHolder_)) {
        portHolder_ = std::move(holder);
        emit stateChanged();
    }
}

void PrinterSource::readLastOutcome() {
    auto outcome = zavro::emu::readLastOutcome(folder_ / kLastOutcomeFileName);
    const auto same = [](const CallResult& a, const CallResult& b) {
        return a.code == b.code && a.parameter == b.parameter && a.field == b.field;
    };
    if (outcome.has_value() != lastOutcome_.has_value() || (outcome && !same(*outcome, *lastOutcome_))) {
        lastOutcome_ = outcome;
        emit stateChanged();
    }
}

void PrinterSource::readTape() {
    const TapeFollower::News news = tape_.read();
    if (news.restarted) {
        emit tapeRestarted();
    }
    if (!news.lines.isEmpty()) {
        emit tapeLines(news.lines);
    }
}

std::vector<FiscalMemoryRecord> PrinterSource::fiscalMemory() {
    if (!control_) {
        return {};
    }
    return control_->store().fiscalMemory(1, std::numeric_limits<std::int64_t>::max());
}

bool PrinterSource::changePrinter(const std::function<void(PrinterCondition&)>& edit) {
    if (!journal_) {
        std::string error;
        // A toggle on a folder the library never used creates the printer, as zavro-emu does.
        if (!ControlPanel::open(folder_, error) || !openStore()) {
            return false;
        }
    }
    const bool changed = control_->changePrinter(edit);
    readState(true);
    return changed;
}

ResetOutcome PrinterSource::factoryReset() {
    const ResetOutcome outcome = resetWhilePortFree(folder_);
    if (outcome == ResetOutcome::Done) {
        readState(true);
        readTape();
        emit fiscalMemoryChanged();
    }
    return outcome;
}
