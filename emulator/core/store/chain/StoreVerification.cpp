/*
 * Checks a store from its structure up to its chain and reports the first fault as text in the
 * result. The key and the recorded head are read from the store's folder beforehand; the layout
 * checks and the chain walk then share one read transaction, so both judge the same state of the
 * file. Rows and head stay 0 unless the chain check is reached.
 */
#include "store/chain/StoreVerification.h"

#include <sqlite3.h>

#include "store/ReadOnlyConnection.h"
#include "store/ReadTransaction.h"
#include "store/SqliteStatement.h"
#include "store/StoreConsistency.h"
#include "store/StoreLayout.h"
#include "store/chain/ChainCheck.h"

namespace zavro::emu {

namespace {

// Each check relies on the one before: the meta rows are read once the pages pass, and the
// registers once the layout is the current one.
std::string layoutFault(sqlite3* db) {
    if (singleText(db, "PRAGMA quick_check") != "ok") {
        return "o arquivo está danificado (PRAGMA quick_check)";
    }
    if (singleText(db, "SELECT value FROM meta WHERE key = 'magic'") != layout::kMagic) {
        return "o arquivo não é a memória de uma impressora do emulador";
    }
    const std::string version = singleText(db, "SELECT value FROM meta WHERE key = 'schema'");
    if (version != layout::kCurrentVersion) {
        return "a memória está no formato " + version + ", que a biblioteca converte ao abrir a porta";
    }
    return storeInconsistency(db);
}

}  // namespace

StoreVerification verifyStore(const std::filesystem::path& storeFile) {
    StoreVerification result;
    const std::filesystem::path folder = storeFile.parent_path();
    sqlite3* db = openReadOnly(storeFile, result.fault);
    if (db == nullptr) {
        return result;
    }
    std::string keyError;
    const auto key = readChainKey(folder, keyError);
    std::string headError;
    // Before the transaction: the head file is written after each commit, never ahead of what it sees.
    const auto recorded = readChainHead(folder, headError);
    {
        const ReadTransaction read(db);
        result.fault = layoutFault(db);
        // A fault in the store itself is reported ahead of a missing key.
        if (result.fault.empty() && !key) {
            result.fault = keyError;
        }
        if (result.fault.empty() && !headError.empty()) {
            result.fault = headError;
        }
        if (result.fault.empty()) {
            const ChainReport report = checkChain(db, *key, ChainSpan::Whole, recorded);
            result.fault = report.fault;
            result.rows = report.rows;
            result.head = report.head.seq;
        }
    }
    // The block above has ended, so the ReadTransaction is destroyed before its connection closes.
    sqlite3_close_v2(db);
    return result;
}

}  // namespace zavro::emu
