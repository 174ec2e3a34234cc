// The step every earlier layout takes last: its documents become the ledger's rows.
#pragma once

#include <sqlite3.h>

#include "model/DeviceState.h"

namespace zavro::emu {

// Inside the move's transaction. Each run of journal entries sharing a COO becomes a document marked
// as from an earlier layout (its lines cannot be told from its print; a Z is known by the fiscal
// memory), and every entry names its document. The documents the earlier layout still held as rows
// (the open and the last closed receipts) get their lines. With `firstLayout` (decoded from text
// sections) those documents come from it and learn their ids there; else from the slot tables, which
// go.
bool moveToLedger(sqlite3* db, DeviceState* firstLayout = nullptr);

}  // namespace zavro::emu
