// The facts read of a file the core keeps open: plain file or not, how many names, how long.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "TempFolder.h"
#include "runtime/files/KeptFile.h"

namespace {

using namespace zavro::emu;

// One way of getting a descriptor, with the facts expected of it. When `readable` is false the
// remaining fields are not compared.
struct KeptFileCase {
    const char* name;
    std::function<int(const std::filesystem::path&)> open;  // a descriptor on something in the folder
    bool readable;
    bool regular;
    std::optional<unsigned> links;  // a folder's count depends on the file system
    // Compared for plain files alone, so the folder's 0 is a filler.
    off_t size;
};

// The temporary stream is destroyed at the end of its statement, which flushes and closes the
// file, so all 12 characters are on disk before the descriptor is opened. Without O_TRUNC the open
// keeps them.
int openTape(const std::filesystem::path& folder) {
    std::ofstream(folder / "tape.txt") << "twelve bytes";
    return ::open((folder / "tape.txt").c_str(), O_WRONLY | O_APPEND);
}

class KeptFileFactsTest : public ::testing::TestWithParam<KeptFileCase> {};

TEST_P(KeptFileFactsTest, TellsWhatTheDescriptorHolds) {
    TempFolder folder;
    const int fd = GetParam().open(folder.path());
    // Read before the close: once its name is gone, a removed file lives only as long as a
    // descriptor holds it.
    const auto facts = keptFileFacts(fd);
    // The NoDescriptor case hands over -1, which there is nothing to close.
    if (fd >= 0) {
        ::close(fd);
    }
    ASSERT_EQ(facts.has_value(), GetParam().readable);
    if (facts) {
        EXPECT_EQ(facts->regular, GetParam().regular);
        if (GetParam().links) {
            EXPECT_EQ(facts->links, *GetParam().links);
        }
        if (GetParam().regular) {
            EXPECT_EQ(facts->size, GetParam().size);
        }
    }
}

// The lambda at the end turns each case's name into the test's suffix, so names must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Files, KeptFileFactsTest,
                         ::testing::Values(KeptFileCase{"PlainFile", openTape, true, true, 1, 12},
                                           KeptFileCase{"FileWithASecondName",
                                                        [](const std::filesystem::path& folder) {
                                                            const int fd = openTape(folder);
                                                            // Linked after the open: the count belongs to the
                                                            // file, not to the name it was opened by, so the
                                                            // descriptor sees 2.
                                                            std::filesystem::create_hard_link(
                                                                folder / "tape.txt", folder / "other.txt");
                                                            return fd;
                                                        },
                                                        true, true, 2, 12},
                                           KeptFileCase{"RemovedFile",
                                                        [](const std::filesystem::path& folder) {
                                                            const int fd = openTape(folder);
                                                            // Removing the only name takes the link count from 1
                                                            // to 0, while the open descriptor keeps the 12
                                                            // bytes.
                                                            std::filesystem::remove(folder / "tape.txt");
                                                            return fd;
                                                        },
                                                        true, true, 0, 12},
                                           KeptFileCase{"Folder",
                                                        [](const std::filesystem::path& folder) {
                                                            // A folder can be opened for reading only, and
                                                            // O_DIRECTORY makes the open fail on anything else.
                                                            return ::open(folder.c_str(),
                                                                          O_RDONLY | O_DIRECTORY);
                                                        },
                                                        true, false, std::nullopt, 0},
                                           KeptFileCase{"NoDescriptor",
                                                        [](const std::filesystem::path&) { return -1; },
                                                        false, false, std::nullopt, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
