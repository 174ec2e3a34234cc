#include "PrinterSource.h"

#include <limits>
#include <string>
#include <utility>

#include "runtime/device/Device.h"
#include "runtime/paper/Tape.h"

using namespace zavro::emu;

namespace {

const char* const kWalSuffix = "-wal";

bool samePortHolder(const std::optional<PortHolder>& a, const std::optional<PortHolder>& b) {
    return a.has_value() == b.has_value() && (!a || (a->pid == b->pid && a->program == b->program));
}

QString qPath(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

}  // namespace

PrinterSource::PrinterSource(std::filesystem::path folder, QObject* parent)
    : QObject(parent),
      folder_(std::move(folder)),
      tape_(qPath(folder_ / kTapeFileName)),
      watcher_(qPath(folder_), {QString::fromLatin1(kTapeFileName), QString::fromLatin1(kLastOutcomeFileName),
                                QString::fromLatin1(kStoreFileName) + QString::fromLatin1(kWalSuffix)}) {
    connect(&watcher_, &FolderWatcher::changed, this, &PrinterSource::refresh);
}

PrinterSource::~PrinterSource() = default;

// Looks at the file read-only first: a missing, damaged or foreign file is reported and left as
// it is; it is looked at again only once it changed.
bool PrinterSource::openStore() {
    const auto file = folder_ / kStoreFileName;
    const auto stamp = stampOf(file);
    if (!checkPending_ && stamp == checked_) {
        return false;
    }
    checkPending_ = false;
    checked_ = stamp;
    const StoreCheck before = check_;
    check_ = checkStore(file);
    std::string error;
    if (check_.verdict == StoreCheck::Verdict::Readable) {
        control_ = ControlPanel::openExisting(folder_, error);
        journal_ = control_ ? JournalReader::open(file, error) : nullptr;
    }
    if (!journal_) {
        closeStore();
        if (check_.verdict == StoreCheck::Verdict::Readable) {
            check_ = {StoreCheck::Verdict::Unreadable,
                      QStringLiteral("o arquivo está danificado ou não pôde ser aberto (%1)")
                          .arg(QString::fromStdString(error))};
        }
        if (check_.verdict != before.verdict || check_.reason != before.reason) {
            emit stateChanged();
        }
        return false;
    }
    shown_ = stamp.value_or(StoreFileStamp{});  // a file replaced meanwhile is seen at the next look
    return true;
}

void PrinterSource::closeStore() {
    journal_.reset();
    control_.reset();
    hasState_ = false;
}

// What was shown is no longer the printer's: the figures go at once, then the file is looked at anew.
void PrinterSource::dropStore() {
    closeStore();
    checkPending_ = true;
    check_ = {};
    state_ = DeviceState{};
    emit stateChanged();
    emit journalChanged();
    emit fiscalMemoryChanged();
}

// An open connection keeps reading a file removed or renamed over: only the path says it is gone.
void PrinterSource::followStoreFile() {
    if (!journal_) {
        return;
    }
    const auto stamp = stampOf(folder_ / kStoreFileName);
    if (!stamp || !stamp->sameFile(shown_)) {
        dropStore();
    }
}

void PrinterSource::refresh() {
    watcher_.watchExisting();
    readState(false);
    readPortHolder();
    readLastOutcome();
    readTape();
}

void PrinterSource::readState(bool force) {
    followStoreFile();
    if (!journal_ && !openStore()) {
        return;
    }
    Store& store = control_->store();
    if (!store.changedElsewhere() && hasState_ && !force) {
        return;
    }
    DeviceState next;
    if (!store.load(next)) {
        dropStore();  // damaged under the panel: looked at again at the next refresh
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
    const TapeFollower::News news = tape_.read([this](qint64 offset) -> std::optional<qint64> {
        return journal_ ? journal_->documentStart(offset) : std::nullopt;
    });
    if (news.restarted) {
        tapeRead_ = -1;
        emit tapeRestarted();
    }
    if (!news.lines.isEmpty()) {
        if (tapeRead_ < 0) {  // a new roll: its first line starts where the ends are first asked from
            endsKnown_ = news.start;
        }
        tapeRead_ = news.lineEnds.last();
        emit tapeLines(news.lines, news.lineEnds);
    }
    readDocumentEnds();
}

// The journal may lag the tape (the paper is printed before the commit), and a document's last
// line may come before its close: what the journal cannot tell yet is asked again at the next look.
void PrinterSource::readDocumentEnds() {
    if (!journal_ || tapeRead_ < 0 || endsKnown_ >= tapeRead_) {
        return;
    }
    const TapeCuts cuts = journal_->documentEnds(endsKnown_, tapeRead_);
    endsKnown_ = cuts.knownUpTo;
    if (!cuts.ends.empty()) {
        emit documentEnds(QList<qint64>(cuts.ends.begin(), cuts.ends.end()));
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
        // A toggle on a folder the library never used creates the printer, as zavro-emu does; an
        // unreadable store is left as it is.
        if (check_.verdict == StoreCheck::Verdict::Unreadable || !ControlPanel::open(folder_, error)) {
            return false;
        }
        checkPending_ = true;
        if (!openStore()) {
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
