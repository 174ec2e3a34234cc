// The virtual printer seen from the library: port, state, durable memory and the last outcome.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "model/CallResult.h"
#include "model/CommunicationStatus.h"
#include "model/DeviceState.h"
#include "model/PrinterClock.h"
#include "runtime/device/Change.h"
#include "runtime/device/Clock.h"
#include "runtime/device/DeviceStatus.h"
#include "runtime/device/LastOutcomeFile.h"
#include "runtime/device/SerialPort.h"
#include "runtime/paper/Tape.h"
#include "store/Store.h"

namespace zavro::emu {

inline constexpr const char* kStoreFileName = "printer.sqlite";
inline constexpr const char* kLockFileName = "port.lock";
inline constexpr const char* kSlipFileName = "slips.txt";

enum class Needs { Port, Printing };

class Device {
  public:
    using Mutation = std::function<CallResult(Change&)>;
    using Reading = std::function<CallResult(const DeviceState&)>;

    explicit Device(std::filesystem::path folder, Clock clock = systemClock());

    CallResult openPort(int speed, int port, SerialPort::Mode mode = SerialPort::Mode::Held);
    // Finds the printer on the last port it answered on, at its configured speed.
    CallResult openPortAutomatically(int& speed, int& port);
    CallResult openPortWithLastSettings();
    CallResult closePort();
    CallResult portStatus();

    // The status fields; nullopt when the link is broken and the query must fail. Changes nothing.
    std::optional<DeviceStatus> status();

    // One command that changes the printer: all of it is stored in one transaction, or nothing is.
    CallResult change(Needs needs, const Mutation& mutation);
    // One command that only reads the printer.
    CallResult read(const Reading& reading);
    // Inside a reading: a row of a sealed day it read fails its chain, so the call fails as a
    // refused store does (0003, `storeError()` naming the row) and the reading writes nothing.
    void refuseSealedRows(std::string fault) { sealedFault_ = std::move(fault); }
    // A command refused before it reached the printer (a bad argument, say).
    CallResult reject(const CallResult& result);
    // A command the library answers by itself, without the printer: only its outcome is kept.
    CallResult settle(const CallResult& result);
    // The state as last loaded; for commands the library answers by itself.
    const DeviceState& lastKnownState() const { return state_; }

    const std::filesystem::path& folder() const { return folder_; }
    // The open store, or nullptr before the port was first opened or when the store was refused.
    Store* store() { return store_.get(); }
    const std::string& storeError() const { return storeError_; }
    // The printer's clock: the host's moved by the offset kept in the store.
    std::time_t now() const { return printerTime(clock_(), state_.settings); }

    // For tests: runs once the paper is written and before the store commits, where a crash
    // leaves paper that the journal does not hold.
    void setBeforeCommitHook(std::function<void()> hook) { beforeCommit_ = std::move(hook); }

  private:
    CallResult finish(CallResult result, CommunicationStatus communication);
    void shareOutcome(const CallResult& result);
    CallResult portFailure(CommunicationStatus communication);
    void refuseMemory();
    bool ensureStore();
    std::optional<CallResult> precheck(Needs needs);
    // What a command's checks at its commit need of the state it started from.
    struct Before {
        Counters counters;
        std::int64_t lastReceiptCoo = 0;
        std::time_t lastIssuedAt = 0;
        bool reductionPending = false;
        OpenDocument document = OpenDocument::None;
        std::int64_t itemsSold = 0;
    };
    CallResult commit(Change& change, const Before& before);
    static bool issuesSomething(const Change& change, const Before& before);
    std::optional<ExecutionCode> refusedByTheClock(const Change& change, const Before& before) const;
    bool catchUpSlips();
    CallResult abandon(const CallResult& result, bool edited);
    bool recordDocuments(Change& change, const Before& before);
    CallResult printFailure(bool edited);
    bool catchUpTape();

    std::filesystem::path folder_;
    Clock clock_;
    SerialPort port_;
    std::unique_ptr<Store> store_;
    std::string storeError_;
    std::string sealedFault_;  // set by a reading that found a sealed day's row failing
    bool memoryFailed_ = false;
    DeviceState state_ = DeviceState::factory();
    Tape tape_{folder_ / kTapeFileName};
    Tape slips_{folder_ / kSlipFileName};
    std::function<void()> beforeCommit_;
    CallResult last_;
    LastOutcomeFile lastOutcome_{folder_ / kLastOutcomeFileName};
    std::optional<CommunicationStatus> communicationError_;
};

}  // namespace zavro::emu
