// The last call's outcome as other processes read it: what was recorded is read back, a name that
// another file was linked to is replaced, never written through, and while one process holds the
// port only its outcomes are shared.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "runtime/device/Device.h"
#include "runtime/device/LastOutcomeFile.h"

namespace {

using namespace zavro::emu;

class LastOutcomeFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "zavro-outcome-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_;
};

// Without the port every call looks at the file; within one hold of it only the first does.
TEST_F(LastOutcomeFileTest, ReadsBackEachRecordedOutcome) {
    for (const std::uint64_t hold : {0, 1}) {
        SCOPED_TRACE(hold);
        const auto file = folder_ / kLastOutcomeFileName;
        std::filesystem::remove(file);
        EXPECT_FALSE(readLastOutcome(file).has_value());
        LastOutcomeFile outcome(file);
        const CallResult cases[] = {
            CallResult::success(),
            CallResult::badField(7, ExecutionCode::ValueTooLarge, ParameterStatus::NoError),
            CallResult::failure(static_cast<ExecutionCode>(0x0A22)),
            CallResult::badField(12, static_cast<ExecutionCode>(0xBEEF), ParameterStatus::EmptyText)};
        for (const auto& recorded : cases) {
            outcome.record(recorded, hold);
            const auto read = readLastOutcome(file);
            ASSERT_TRUE(read.has_value());
            EXPECT_EQ(read->code, recorded.code);
            EXPECT_EQ(read->parameter, recorded.parameter);
            EXPECT_EQ(read->field, recorded.field);
        }
    }
}

// Other processes read the record: parameter status and field in two decimal digits, the code in
// four upper-case hex digits, one line.
TEST_F(LastOutcomeFileTest, RecordIsTheStatusTextsEightCharactersOnOneLine) {
    const auto file = folder_ / kLastOutcomeFileName;
    LastOutcomeFile(file).record(
        CallResult::badField(9, static_cast<ExecutionCode>(0x0A2F), ParameterStatus::EmptyText), 0);
    std::ifstream in(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "06090A2F\n");
}

TEST_F(LastOutcomeFileTest, ALinkPlantedUnderTheNameIsReplacedNotWrittenThrough) {
    const auto outside = folder_ / "outside.txt";
    std::ofstream(outside) << "keep";
    std::filesystem::create_hard_link(outside, folder_ / kLastOutcomeFileName);
    LastOutcomeFile(folder_ / kLastOutcomeFileName).record(CallResult::success(), 1);
    std::ifstream in(outside);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep");
    EXPECT_TRUE(readLastOutcome(folder_ / kLastOutcomeFileName).has_value());
}

// Another process's outcome renamed over ours, while we did not hold the port or between two holds
// of it: our next call, even with the same outcome as before, stands under the name again.
TEST_F(LastOutcomeFileTest, OurNextOutcomeReplacesAnotherProcesssFile) {
    const struct {
        const char* name;
        std::uint64_t before, after;
    } cases[] = {{"without_the_port", 0, 0}, {"in_a_new_hold", 1, 2}, {"once_the_port_was_closed", 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = folder_ / kLastOutcomeFileName;
        LastOutcomeFile outcome(file);
        outcome.record(CallResult::success(), c.before);
        std::ofstream(folder_ / "other") << "00000A22\n";
        std::filesystem::rename(folder_ / "other", file);
        outcome.record(CallResult::success(), c.after);
        const auto read = readLastOutcome(file);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->code, ExecutionCode::Ok);
    }
}

// Two devices on one folder stand for two processes: the port's lock belongs to an open file, so
// they exclude each other as two processes do.
TEST_F(LastOutcomeFileTest, WhileAProcessHoldsThePortOnlyItsOutcomesAreShared) {
    const auto shared = [&]() -> std::optional<ExecutionCode> {
        const auto read = readLastOutcome(folder_ / kLastOutcomeFileName);
        return read ? std::optional(read->code) : std::nullopt;
    };
    const std::optional ok = ExecutionCode::Ok;
    const CallResult refused = CallResult::failure(ExecutionCode::ValueTooLarge);
    Device holder(folder_);
    Device other(folder_);
    ASSERT_TRUE(other.openPort(38400, 3).ok());  // so that it has a store, like a process that used it
    ASSERT_TRUE(other.closePort().ok());
    ASSERT_TRUE(holder.openPort(38400, 3).ok());

    EXPECT_EQ(other.reject(refused).code, refused.code);  // its caller still gets the answer
    EXPECT_EQ(shared(), ok);

    ASSERT_TRUE(holder.closePort().ok());
    other.reject(refused);
    EXPECT_EQ(shared(), std::optional(refused.code));  // nobody holds the port: every call is shared

    ASSERT_TRUE(holder.openPort(38400, 3).ok());
    EXPECT_EQ(shared(), ok);  // a new hold looks again
}

TEST_F(LastOutcomeFileTest, AMalformedFileReadsAsNoOutcome) {
    for (const char* text : {"", "0000", "00000X00\n", "+1000000\n", "000000000\n"}) {
        std::ofstream(folder_ / kLastOutcomeFileName) << text;
        EXPECT_FALSE(readLastOutcome(folder_ / kLastOutcomeFileName).has_value()) << text;
    }
}

}  // namespace
