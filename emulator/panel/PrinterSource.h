// The virtual printer as the panel sees it: the state, the port's holder, the new tape lines and
// the journal, looked at again whenever the folder's watcher wakes.
// Reads go through the core's read API; only the hardware toggles and the reset write.
#pragma once

#include <QObject>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "FolderWatcher.h"
#include "StoreCheck.h"
#include "TapeFollower.h"
#include "model/DeviceState.h"
#include "model/FiscalMemoryRecord.h"
#include "runtime/device/ControlPanel.h"
#include "runtime/device/LastOutcomeFile.h"
#include "runtime/device/PanelReset.h"
#include "runtime/device/PortHolder.h"
#include "store/JournalReader.h"

class PrinterSource : public QObject {
    Q_OBJECT

  public:
    explicit PrinterSource(std::filesystem::path folder, QObject* parent = nullptr);
    ~PrinterSource() override;

    const std::filesystem::path& folder() const { return folder_; }
    // False until a readable store exists in the folder (the library creates it when it first opens
    // the port), and again once it is removed, replaced or found damaged, until it is read anew.
    bool hasState() const { return hasState_; }
    // Whether the folder holds no store, one being shown, or a file that cannot be read as one.
    StoreCheck::Verdict storeVerdict() const { return check_.verdict; }
    // Why the store cannot be read, for an Unreadable verdict.
    const QString& storeProblem() const { return check_.reason; }
    const zavro::emu::DeviceState& state() const { return state_; }
    const std::optional<zavro::emu::PortHolder>& portHolder() const { return portHolder_; }
    // What the library's last call answered, in whichever process made it; nullopt before any.
    const std::optional<zavro::emu::CallResult>& lastOutcome() const { return lastOutcome_; }
    // Null until the store exists.
    zavro::emu::JournalReader* journal() { return journal_.get(); }
    std::vector<zavro::emu::FiscalMemoryRecord> fiscalMemory();

    // The hardware, through the core's own call: the library sees it at its next call.
    bool changePrinter(const std::function<void(zavro::emu::PrinterCondition&)>& edit);
    zavro::emu::ResetOutcome factoryReset();

  public slots:
    // Reads whatever changed since the last look; cheap when nothing did. The first call, once the
    // signals are connected, delivers the whole state and the roll so far.
    void refresh();

  signals:
    void stateChanged();
    // New lines of the tape, with where each ends on it.
    void tapeLines(const QStringList& lines, const QList<qint64>& lineEnds);
    void tapeRestarted();
    // The tape offsets where documents end, as the journal tells them, in order.
    void documentEnds(const QList<qint64>& ends);
    void journalChanged();
    void fiscalMemoryChanged();

  private:
    bool openStore();
    void closeStore();
    void dropStore();
    void followStoreFile();
    void readState(bool force);
    void readPortHolder();
    void readLastOutcome();
    void readTape();
    void readDocumentEnds();

    std::filesystem::path folder_;
    std::unique_ptr<zavro::emu::ControlPanel> control_;
    std::unique_ptr<zavro::emu::JournalReader> journal_;
    StoreCheck check_;
    bool checkPending_ = true;               // look at the file again at the next refresh
    std::optional<StoreFileStamp> checked_;  // the file as it was when last looked at
    StoreFileStamp shown_;                   // the file the open store is, while one is open
    zavro::emu::DeviceState state_;
    bool hasState_ = false;
    std::optional<zavro::emu::PortHolder> portHolder_;
    std::optional<zavro::emu::CallResult> lastOutcome_;
    TapeFollower tape_;
    qint64 tapeRead_ = -1;   // where the lines delivered so far end on the tape; -1 before any
    qint64 endsKnown_ = -1;  // up to where the document ends on the tape were asked for
    FolderWatcher watcher_;
};
