#include "BenchFolder.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace bench {
namespace {

std::filesystem::path parentFolder() {
    for (const char* variable : {"ZAVRO_BENCH_DIR", "TMPDIR"}) {
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') {
            return value;
        }
    }
    return "/tmp";
}

std::filesystem::path makeFolder() {
    std::string pattern = (parentFolder() / "zavro-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(benchFolder(), ignored);
    });
    return pattern;
}

}  // namespace

// Never destroyed, so the exit handler that removes the folder can still read its name.
const std::filesystem::path& benchFolder() {
    static const auto* folder = new std::filesystem::path(makeFolder());
    return *folder;
}

}  // namespace bench
