// A scratch folder for one benchmark run, removed at exit. It lies under ZAVRO_BENCH_DIR, else
// TMPDIR, else /tmp: put it on the disk whose durable commits are to be measured.
#pragma once

#include <filesystem>

namespace bench {

const std::filesystem::path& benchFolder();

}  // namespace bench
