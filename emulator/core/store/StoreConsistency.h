// The cheap checks a store of the current layout must pass before the printer uses it: a store whose
// memory does not hold together (a guard dropped, a counter row gone, a GT below the last Z's, a flag
// that is no flag) is refused like a damaged file, never repaired or written.
#pragma once

#include <sqlite3.h>

#include <string>

namespace zavro::emu {

// Empty when the store holds together; otherwise the failed check, in words. Runs its reads in one
// read transaction of its own unless the caller has one open.
std::string storeInconsistency(sqlite3* db);

}  // namespace zavro::emu
