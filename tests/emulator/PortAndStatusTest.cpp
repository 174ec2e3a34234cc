// The serial port and the status query: codes, the closed port, and changes made by the control tool.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "DeviceInstance.h"
#include "InterfaceFixture.h"
#include "runtime/device/ControlPanel.h"

namespace {

class PortTest : public InterfaceTest {
  protected:
    // Edits the printer's condition through a ControlPanel of its own, as a separate program would
    // while the port may be open. The panel is destroyed on return, so each change is finished
    // before the test's next call. A failed ASSERT here leaves only this helper, though the test
    // is still marked as failed.
    void changePrinter(const std::function<void(zavro::emu::PrinterCondition&)>& edit) {
        std::string error;
        auto panel = zavro::emu::ControlPanel::open(folder_.path(), error);
        ASSERT_TRUE(panel) << error;
        ASSERT_TRUE(panel->changePrinter(edit));
    }
};

struct OpenCase {
    const char* name;
    int32_t speed;
    int32_t port;
    // The status expected after the attempt; 0 also means that the port must open.
    unsigned communication;
};

const OpenCase kOpenCases[] = {
    {"sample", 38400, 3, 0x0000},
    {"unsupported_speed", 1234, 3, 0x0005},
    {"port_zero", 38400, 0, 0x0004},
    {"port_out_of_range", 38400, 300, 0x0004},
};

TEST_F(PortTest, OpenReportsCommunicationStatus) {
    for (const auto& c : kOpenCases) {
        SCOPED_TRACE(c.name);
        const int32_t result = ZAVRO_Serial_Abrir_Porta(c.speed, c.port);
        // Both sides are compared as yes or no, so a refusal may return anything but 0. The exact
        // reason is checked through the status query.
        EXPECT_EQ(result == 0, c.communication == 0);
        EXPECT_EQ(readStatus().communication, c.communication);
        // Each case has to start with the port closed. The result is not checked, because after a
        // refused opening there is nothing to close.
        ZAVRO_Serial_Fechar_Porta();
    }
}

TEST_F(PortTest, OpeningTwiceIsRefused) {
    openPort();
    EXPECT_NE(ZAVRO_Serial_Abrir_Porta(38400, 3), 0);
    EXPECT_EQ(readStatus().communication, 0x0001u);
}

TEST_F(PortTest, ClosedPortAnswersStatusWith0010AndRefusesCommands) {
    // Taken before any port was opened: the query itself succeeds and reports the closed port in
    // the communication status.
    const Status fresh = readStatus();
    EXPECT_EQ(fresh.queryResult, 0);
    EXPECT_EQ(fresh.communication, 0x0010u);
    openPortAndDay();
    ASSERT_EQ(ZAVRO_Serial_Fechar_Porta(), 0);
    EXPECT_NE(ZAVRO_RelatorioFiscal_LeituraX(), 0);
    const Status closed = readStatus();
    EXPECT_EQ(closed.queryResult, 0);
    EXPECT_EQ(closed.communication, 0x0010u);
    // This is the code of the X reading refused just above. An open cover gives the same code in a
    // later test, so the communication status is what tells the two apart.
    EXPECT_EQ(closed.execution, 0x0302u);
    EXPECT_EQ(closed.fiscal, 0xC080u);  // the last known state: day still open
    EXPECT_NE(ZAVRO_Serial_Obter_Estado_Com(), 0);
}

TEST_F(PortTest, AutoDetectFillsSpeedAndPort) {
    openPort();
    ASSERT_EQ(ZAVRO_Serial_Fechar_Porta(), 0);
    Buffer speed(8);
    Buffer port(4);
    ASSERT_EQ(ZAVRO_Serial_Abrir_PortaAD(speed.data(), port.data()), 0);
    // The speed is padded with spaces on the right and the port with zeros on the left.
    EXPECT_EQ(speed.text(), "38400   ");
    EXPECT_EQ(port.text(), "0003");
    EXPECT_TRUE(speed.guardIntact());
    EXPECT_TRUE(port.guardIntact());
    EXPECT_EQ(ZAVRO_Serial_Obter_Estado_Com(), 0);
}

TEST_F(PortTest, NoFolderFromTheEnvironmentRefusesToStart) {
    const char* home = std::getenv("HOME");
    // Copied into a string because the pointer from getenv may no longer be valid once the
    // variable is removed.
    const std::string savedHome = home != nullptr ? home : "";
    ::unsetenv("ZAVRO_EMU_DIR");
    ::unsetenv("XDG_STATE_HOME");
    ::unsetenv("HOME");
    // Drops the device made for the fixture's folder, so that the next call has to look for a
    // folder again, now with no variable to name one.
    zavro::emu::exports::resetDevice();
    const std::filesystem::path here = std::filesystem::current_path();
    EXPECT_NE(ZAVRO_Serial_Abrir_Porta(38400, 3), 0);
    EXPECT_EQ(readStatus().communication, 0x0003u);
    // A missing folder must not fall back to the current directory. These checks are EXPECT and
    // not ASSERT, so a failure cannot skip the restoring of the environment below.
    EXPECT_FALSE(std::filesystem::exists(here / ".zavro-emu"));
    EXPECT_FALSE(std::filesystem::exists(here / "printer.sqlite"));
    if (home != nullptr) {
        ::setenv("HOME", savedHome.c_str(), 1);
    }
    ::setenv("ZAVRO_EMU_DIR", folder_.path().c_str(), 1);
}

TEST_F(PortTest, AutoDetectWithTooShortABufferOpensNothing) {
    Buffer speed(8);
    // One character less than the port number needs.
    Buffer port(3);
    EXPECT_NE(ZAVRO_Serial_Abrir_PortaAD(speed.data(), port.data()), 0);
    const Status status = readStatus();
    EXPECT_EQ(status.execution, 0x0210u);
    EXPECT_EQ(status.field, "02");
    EXPECT_EQ(status.communication, 0x0010u);  // still closed
    // The second argument is the one refused, yet the first is still blank: nothing is written
    // until both buffers have been accepted.
    EXPECT_EQ(speed.text(), "        ");
    EXPECT_TRUE(port.guardIntact());
    EXPECT_NE(ZAVRO_Serial_Obter_Estado_Com(), 0);
    EXPECT_EQ(ZAVRO_Serial_Abrir_Porta(38400, 3), 0);  // neither open nor locked
}

TEST_F(PortTest, StatusQueryChangesNothing) {
    openPortAndDay();
    // No receipt was sold, so this is refused and leaves a code that the status queries must
    // repeat and not clear.
    EXPECT_NE(ZAVRO_Fiscal_Cancelar_Cupom(), 0);
    // SQLite in WAL mode appends its commits to this file, so an unchanged time shows that neither
    // query wrote to the database.
    const auto modified = std::filesystem::last_write_time(folder_.path() / "printer.sqlite-wal");
    const Status first = readStatus();
    const Status second = readStatus();
    EXPECT_EQ(first.execution, 0x0A13u);
    EXPECT_EQ(second.execution, first.execution);
    EXPECT_EQ(std::filesystem::last_write_time(folder_.path() / "printer.sqlite-wal"), modified);
}

TEST_F(PortTest, ControlToolChangesAreSeenAtTheNextCall) {
    openReceiptWithItem();
    changePrinter([](auto& p) { p.paperOut = true; });
    EXPECT_NE(ZAVRO_Fiscal_Vender_Item(u"1", u"Item", u"1", 0, u"un", u"100", 2, u"Ta", 1), 0);
    const Status status = readStatus();
    EXPECT_EQ(status.execution, 0x0304u);
    // Only the paper bit is looked at here, while the check after the cover is opened compares the
    // whole value and so also shows that the paper bit was cleared.
    EXPECT_EQ(status.printer & 0x0008u, 0x0008u);
    changePrinter([](auto& p) {
        p.paperOut = false;
        p.coverOpen = true;
    });
    EXPECT_NE(ZAVRO_Fiscal_Cancelar_Ultimo_Item(), 0);
    EXPECT_EQ(readStatus().execution, 0x0302u);
    EXPECT_EQ(readStatus().printer, 0x2000u);
}

// The status query answers from memory while nobody else has committed; whatever the program did
// last, a change by the control tool right after it is in the very next answer.
struct LastCallCase {
    const char* name;
    std::function<void()> call;
};

// A receipt is already open when these run, so opening another is the refused command. Results are
// ignored, since the sale is also made with the paper out, in the second half of each round.
const LastCallCase kLastCalls[] = {
    {"sale", [] { ZAVRO_Fiscal_Vender_Item(u"1", u"Item", u"1", 0, u"un", u"100", 2, u"Ta", 1); }},
    {"status_query", [] { readStatus(); }},
    {"refused_command", [] { ZAVRO_Fiscal_Abrir_Cupom(u"", u"", u"", u"", 1); }},
    {"reading", [] { ZAVRO_Serial_Obter_Estado_Com(); }},
};

TEST_F(PortTest, ControlToolChangeRightAfterAnyCallIsInTheNextStatus) {
    openReceiptWithItem();
    for (const auto& last : kLastCalls) {
        SCOPED_TRACE(last.name);
        last.call();
        changePrinter([](auto& p) { p.paperOut = true; });
        EXPECT_EQ(readStatus().printer & 0x0008u, 0x0008u);
        // The same call again, now with the paper out, to show that clearing a condition is
        // noticed just as setting it is.
        last.call();
        changePrinter([](auto& p) { p.paperOut = false; });
        EXPECT_EQ(readStatus().printer & 0x0008u, 0x0000u);
    }
}

TEST_F(PortTest, BrokenLinkMakesTheStatusQueryFail) {
    openPort();
    changePrinter([](auto& p) { p.linkBroken = true; });
    // A broken link differs from a closed port, for which the query still succeeds and reports the
    // state. Once the link is restored, the query works without opening the port again.
    EXPECT_NE(readStatus().queryResult, 0);
    EXPECT_NE(ZAVRO_Serial_Obter_Estado_Com(), 0);
    changePrinter([](auto& p) { p.linkBroken = false; });
    EXPECT_EQ(readStatus().queryResult, 0);
}

}  // namespace
