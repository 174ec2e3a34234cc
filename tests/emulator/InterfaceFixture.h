// Drives the exported functions against a printer living in a temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <ctime>
#include <optional>
#include <string>

#include "TempFolder.h"
#include "UnitDeclaracoesZavro.h"

// The six fields of the status text, decoded.
struct Status {
    int queryResult = -1;
    int parameter = -1;
    std::string field;
    unsigned communication = 0;
    unsigned printer = 0;
    unsigned fiscal = 0;
    unsigned execution = 0;
};

Status readStatus();

// A caller-style buffer: N blanks, a NUL, then guard characters that must survive every call.
class Buffer {
  public:
    explicit Buffer(std::size_t blanks);
    char16_t* data() { return text_.data(); }
    std::string text() const;  // the N characters, as ASCII
    bool guardIntact() const;

  private:
    std::u16string text_;
    std::size_t blanks_;
};

// The printer's clock in these tests: it stands still unless a test moves it.
std::time_t& testClockTime();
// 16/12/2025 14:03:07 in a new printer's zone (UTC-03:00), where every test's printer clock starts.
std::time_t testClockStart();

// The stores kept as fixtures of earlier layouts were made on a computer in UTC, before printers kept
// a zone of their own, their clock starting at 16/12/2025 14:03:07 UTC. Opening one as it was made
// means the computer's zone is UTC while it is open; the computer's zone comes back after.
class EarlierStoreZone {
  public:
    EarlierStoreZone();
    ~EarlierStoreZone();
    EarlierStoreZone(const EarlierStoreZone&) = delete;
    EarlierStoreZone& operator=(const EarlierStoreZone&) = delete;

    static std::time_t clockStart();

  private:
    std::optional<std::string> saved_;
};

class InterfaceTest : public ::testing::Test {
  protected:
    // Moves the printer's clock forward.
    static void advanceClock(std::time_t seconds) { testClockTime() += seconds; }

    void SetUp() override;
    void TearDown() override;

    // Port open at 38400 on port 3, as the program's menu does.
    void openPort();
    void openPortAndDay();
    void openReceiptWithItem();
    std::string query(int32_t (*function)(char16_t*), std::size_t size);
    // A file of the printer's folder ("tape.txt", "files/c/temp/MF.bin"), empty when missing.
    std::string readFile(const std::string& relative) const;
    // A fiscal receipt of R$ 3,50 paid with R$ 5,00 in `method`, closed.
    void closedReceiptPaidWith(const char16_t* method);

    TempFolder folder_;
};
