// Two processes on one printer: each call sees what the other committed before it, and a read taken
// while the other commits sees whole commits only.
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <set>
#include <string>

#include "DeviceInstance.h"
#include "InterfaceFixture.h"
#include "runtime/device/StateDirectory.h"
#include "store/Store.h"

namespace {

// A socket pair between the test and the process it forks, each side holding one end. A side that
// stops early (a failed check, a death) closes its end, which ends the other's wait instead of
// leaving it blocked; a token sent to a side that is gone fails rather than raising SIGPIPE.
class Partner {
  public:
    Partner() {
        int ends[2] = {-1, -1};
        pid_ = ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) == 0 ? ::fork() : -1;
        end_ = pid_ == 0 ? ends[1] : ends[0];
        ::close(pid_ == 0 ? ends[0] : ends[1]);
    }
    ~Partner() {
        ::close(end_);
        if (pid_ > 0) {  // the test stopped early: so does the child
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status_, 0);
        }
    }
    Partner(const Partner&) = delete;
    Partner& operator=(const Partner&) = delete;

    bool forked() const { return pid_ >= 0; }
    bool isChild() const { return pid_ == 0; }
    // Hands the turn over; then true once the other side hands it back, false when it is gone.
    bool pass() { return handOver() && await(); }
    bool handOver() {
        const char token = 't';
        return ::send(end_, &token, 1, MSG_NOSIGNAL) == 1;
    }
    // Waits for the turn without handing one over.
    bool await() {
        char token = 0;
        return ::recv(end_, &token, 1, 0) == 1;
    }
    // The child's exit code, once it is gone (-1 when it did not exit normally).
    int exitCode() {
        ::shutdown(end_, SHUT_RDWR);
        if (pid_ > 0 && ::waitpid(pid_, &status_, 0) == pid_) {
            pid_ = -1;
        }
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
    }
    // True once the child has exited, without waiting for it.
    bool childGone() {
        if (pid_ > 0 && ::waitpid(pid_, &status_, WNOHANG) == pid_) {
            pid_ = -1;
        }
        return pid_ < 0;
    }

  private:
    pid_t pid_ = -1;
    int end_ = -1;
    int status_ = -1;
};

class TwoProcessesTest : public InterfaceTest {
  protected:
    // Leaves no connection of this process open across the fork: each side opens its own.
    void forgetPrinter() {
        ASSERT_EQ(ZAVRO_Serial_Fechar_Porta(), 0);
        zavro::emu::exports::resetDevice();
    }
    std::filesystem::path store() const { return folder_.path() / zavro::emu::kStoreFileName; }
};

int itemsSold() {
    Buffer answer(57);  // "01,1,III,TOTAL,..."
    if (ZAVRO_Obter_Estado_Cupom(answer.data()) != 0) {
        return -1;
    }
    return std::stoi(answer.text().substr(5, 3));
}

int openDocument() {
    return static_cast<int>(readStatus().fiscal & 0x000Fu);
}

bool sellItem() {
    return ZAVRO_Fiscal_Vender_Item(u"1", u"Item", u"1", 0, u"un", u"350", 2, u"Ta", 1) == 0;
}

// One turn's calls, each checking that the other process's last commit is seen: the status query
// first, then a reading, then a change (which must build on the other's item, not replace it).
// Returns 0, or the number of the first check that failed.
int takeTurn(int itemsBefore) {
    if (openDocument() != 1) {
        return 1;
    }
    if (itemsSold() != itemsBefore) {
        return 2;
    }
    if (!sellItem()) {
        return 3;
    }
    return itemsSold() == itemsBefore + 1 ? 0 : 4;
}

constexpr int kTurns = 6;

// Both programs in per-command mode, so each takes the port only for a call, and they take turns.
TEST_F(TwoProcessesTest, EachCallSeesWhatTheOtherProcessCommittedBeforeIt) {
    ASSERT_EQ(ZAVRO_Serial_Abrir_Fechar_Porta_CMD(38400, 3), 0);
    ASSERT_EQ(ZAVRO_RelatorioFiscal_Abrir_Dia(), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Abrir_Cupom(u"", u"", u"", u"", 1), 0);
    forgetPrinter();
    Partner partner;
    ASSERT_TRUE(partner.forked());
    if (partner.isChild()) {
        // Every turn is an even one; the parent cancels the receipt after the last. The port is
        // opened in our first turn: opening it while the parent opens its own could find it taken.
        int failed = partner.await() && ZAVRO_Serial_Abrir_Fechar_Porta_CMD(38400, 3) == 0 ? 0 : 99;
        for (int turn = 2; failed == 0 && turn <= kTurns; turn += 2) {
            failed = takeTurn(turn - 1);
            failed = failed != 0 ? turn * 10 + failed : partner.pass() ? 0 : 98;
        }
        // The status query alone must notice the cancel: nothing else was called since our sale.
        if (failed == 0 && openDocument() != 0) {
            failed = 97;
        }
        ::_exit(failed);
    }
    ASSERT_EQ(ZAVRO_Serial_Abrir_Fechar_Porta_CMD(38400, 3), 0);
    for (int turn = 1; turn <= kTurns; turn += 2) {
        SCOPED_TRACE(turn);
        ASSERT_EQ(takeTurn(turn - 1), 0);
        ASSERT_TRUE(partner.pass()) << "the child stopped: exit code " << partner.exitCode();
    }
    EXPECT_EQ(ZAVRO_Fiscal_Cancelar_Cupom(), 0);
    EXPECT_EQ(openDocument(), 0);
    partner.pass();
    // The child's code is the turn and check that failed (a turn's checks are numbered in takeTurn).
    EXPECT_EQ(partner.exitCode(), 0);
}

// What holds between any two whole commits of a sale on a fresh printer: the receipt's items, the
// day's gross and the GT are the same sum. A read that took some tables before a sale's commit and
// the rest after it would break it.
bool holdsTogether(const zavro::emu::DeviceState& state) {
    const std::int64_t receipt = state.receipt ? state.receipt->totalCents() : 0;
    return receipt == state.day.totals.grossCents && receipt == state.counters.grandTotalCents &&
           (!state.receipt || receipt == 350 * static_cast<std::int64_t>(state.receipt->items.size()));
}

constexpr int kSales = 150;

TEST_F(TwoProcessesTest, AReadWhileTheOtherProcessCommitsSeesOnlyWholeCommits) {
    openPortAndDay();
    ASSERT_EQ(ZAVRO_Fiscal_Abrir_Cupom(u"", u"", u"", u"", 1), 0);
    forgetPrinter();
    Partner partner;
    ASSERT_TRUE(partner.forked());
    if (partner.isChild()) {
        int sold = 0;
        if (ZAVRO_Serial_Abrir_Porta(38400, 3) == 0 && partner.handOver()) {
            while (sold < kSales && sellItem()) {
                ++sold;
            }
        }
        ::_exit(sold == kSales ? 0 : 1);
    }
    std::string error;
    const auto reader = zavro::emu::Store::open(store(), error);
    ASSERT_TRUE(reader) << error;
    ASSERT_TRUE(partner.await());
    std::set<std::size_t> seen;  // the item counts the reads found
    int reads = 0;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    bool childGone = false;
    while (!childGone) {
        childGone = partner.childGone();  // one more read after the last commit
        ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "the selling process never finished";
        zavro::emu::DeviceState state;
        ASSERT_TRUE(reader->load(state));
        ASSERT_TRUE(holdsTogether(state))
            << "read " << reads << ": receipt " << (state.receipt ? state.receipt->totalCents() : 0)
            << ", gross " << state.day.totals.grossCents << ", GT " << state.counters.grandTotalCents;
        seen.insert(state.receipt ? state.receipt->items.size() : 0);
        ++reads;
    }
    EXPECT_EQ(partner.exitCode(), 0);
    EXPECT_EQ(*seen.rbegin(), static_cast<std::size_t>(kSales));
    EXPECT_GT(seen.size(), 2u) << "the reads should have fallen between the commits";
}

}  // namespace
