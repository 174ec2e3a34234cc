// The last call's outcome as other processes read it: what was recorded is read back, and a name
// that another file was linked to is replaced, never written through.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "LastOutcomeFile.h"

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

TEST_F(LastOutcomeFileTest, ReadsBackEachRecordedOutcome) {
    const auto file = folder_ / kLastOutcomeFileName;
    EXPECT_FALSE(readLastOutcome(file).has_value());
    LastOutcomeFile outcome(file);
    const CallResult cases[] = {
        CallResult::success(),
        CallResult::badField(7, ExecutionCode::ValueTooLarge, ParameterStatus::NoError),
        CallResult::failure(static_cast<ExecutionCode>(0x0A22)),
        CallResult::badField(12, static_cast<ExecutionCode>(0xBEEF), ParameterStatus::EmptyText)};
    for (const auto& recorded : cases) {
        outcome.record(recorded);
        const auto read = readLastOutcome(file);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->code, recorded.code);
        EXPECT_EQ(read->parameter, recorded.parameter);
        EXPECT_EQ(read->field, recorded.field);
    }
}

// Other processes read the record: parameter status and field in two decimal digits, the code in
// four upper-case hex digits, one line.
TEST_F(LastOutcomeFileTest, RecordIsTheStatusTextsEightCharactersOnOneLine) {
    const auto file = folder_ / kLastOutcomeFileName;
    LastOutcomeFile(file).record(
        CallResult::badField(9, static_cast<ExecutionCode>(0x0A2F), ParameterStatus::EmptyText));
    std::ifstream in(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "06090A2F\n");
}

TEST_F(LastOutcomeFileTest, ALinkPlantedUnderTheNameIsReplacedNotWrittenThrough) {
    const auto outside = folder_ / "outside.txt";
    std::ofstream(outside) << "keep";
    std::filesystem::create_hard_link(outside, folder_ / kLastOutcomeFileName);
    LastOutcomeFile(folder_ / kLastOutcomeFileName).record(CallResult::success());
    std::ifstream in(outside);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep");
    EXPECT_TRUE(readLastOutcome(folder_ / kLastOutcomeFileName).has_value());
}

// Another process's outcome renamed over ours: our next call, even with the same outcome as before,
// stands under the name again.
TEST_F(LastOutcomeFileTest, OurNextOutcomeReplacesAnotherProcesssFile) {
    const auto file = folder_ / kLastOutcomeFileName;
    LastOutcomeFile outcome(file);
    outcome.record(CallResult::success());
    std::ofstream(folder_ / "other") << "00000A22\n";
    std::filesystem::rename(folder_ / "other", file);
    outcome.record(CallResult::success());
    const auto read = readLastOutcome(file);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->code, ExecutionCode::Ok);
}

TEST_F(LastOutcomeFileTest, AMalformedFileReadsAsNoOutcome) {
    for (const char* text : {"", "0000", "00000X00\n", "+1000000\n", "000000000\n"}) {
        std::ofstream(folder_ / kLastOutcomeFileName) << text;
        EXPECT_FALSE(readLastOutcome(folder_ / kLastOutcomeFileName).has_value()) << text;
    }
}

}  // namespace
