#include "StoreCheck.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include "store/ReadOnlyConnection.h"
#include "store/SqliteStatement.h"
#include "store/StoreLayout.h"

using namespace zavro::emu;

namespace {

StoreCheck unreadable(const QString& reason) {
    return {StoreCheck::Verdict::Unreadable, reason};
}

// The checks in the order a file fails them: a database at all, not empty, ours, a layout this
// build knows, the current one (an older one is converted by the library, never by a look). The
// whole scan of the pages is the store's own open's to decide (after an unclean stop), whose
// checks the panel's connection passes before it reads anything: a look never scans a long journal.
StoreCheck checkDatabase(sqlite3* db) {
    SqliteStatement tables(db, "SELECT count(*) FROM sqlite_master");
    const int read = tables.valid() ? tables.step() : sqlite3_errcode(db);
    if ((read & 0xff) == SQLITE_CORRUPT) {
        return unreadable(
            QStringLiteral("o arquivo está danificado (%1)").arg(QString::fromUtf8(sqlite3_errmsg(db))));
    }
    if (read != SQLITE_ROW) {
        return unreadable(QStringLiteral("o arquivo não é um banco de dados legível (%1)")
                              .arg(QString::fromUtf8(sqlite3_errmsg(db))));
    }
    if (tables.integer(0) == 0) {
        return unreadable(QStringLiteral("o banco de dados está vazio"));
    }
    if (singleText(db, "SELECT value FROM meta WHERE key = 'magic'") != layout::kMagic) {
        return unreadable(QStringLiteral("o arquivo não é a memória de uma impressora do emulador"));
    }
    const std::string version = singleText(db, "SELECT value FROM meta WHERE key = 'schema'");
    if (!layout::isKnownVersion(version)) {
        return unreadable(
            QStringLiteral("formato desconhecido (versão \"%1\")").arg(QString::fromStdString(version)));
    }
    if (version != layout::kCurrentVersion) {
        return unreadable(
            QStringLiteral("formato antigo (versão %1), que a biblioteca converte ao abrir a porta")
                .arg(QString::fromStdString(version)));
    }
    return {StoreCheck::Verdict::Readable, {}};
}

}  // namespace

std::optional<StoreFileStamp> stampOf(const std::filesystem::path& file) {
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0) {
        return std::nullopt;
    }
    return StoreFileStamp{info.st_dev, info.st_ino, info.st_size, info.st_ctim.tv_sec, info.st_ctim.tv_nsec};
}

StoreCheck checkStore(const std::filesystem::path& file) {
    std::error_code error;
    const auto status = std::filesystem::symlink_status(file, error);
    if (!std::filesystem::exists(status)) {
        return {StoreCheck::Verdict::Missing, {}};
    }
    if (!std::filesystem::is_regular_file(status)) {
        return unreadable(QStringLiteral("não é um arquivo comum"));
    }
    if (std::filesystem::file_size(file, error) == 0) {
        return unreadable(QStringLiteral("o arquivo está vazio"));
    }
    // A store of ours keeps a write-ahead log: a rollback journal beside it would be played back
    // into the file by the first writable connection.
    if (std::filesystem::exists(file.string() + "-journal", error)) {
        return unreadable(QStringLiteral("há um diário de reversão pendente ao lado dele (%1-journal)")
                              .arg(QString::fromStdString(file.filename().string())));
    }
    std::string failure;
    sqlite3* db = openReadOnly(file, failure);
    if (db == nullptr) {
        return unreadable(
            QStringLiteral("não foi possível abri-lo (%1)").arg(QString::fromStdString(failure)));
    }
    const StoreCheck check = checkDatabase(db);
    sqlite3_close_v2(db);
    return check;
}
