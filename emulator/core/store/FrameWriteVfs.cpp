#include "FrameWriteVfs.h"

#include <sqlite3.h>

#include <cstring>

namespace zavro::emu {

namespace {

constexpr const char* kLayerName = "zavro-frame-write";
constexpr int kFrameHeaderSize = 24;
constexpr int kCommitSizeAt = 4;  // in a frame header: the database's size after a commit, else 0
constexpr int kFirstRunCapacity = 8192;
constexpr int kMostHeld = 64 * 1024;  // a longer run (a big change) is written as it goes; the unix
                                      // layer writes at most 128 KiB in one call

// In the memory SQLite gives an open log file: this first, the unix layer's own file right after.
struct LogFile {
    sqlite3_file base;   // what SQLite calls through
    sqlite3_file* real;  // the unix layer's file
    unsigned char* run;  // writes held back, end to end
    int runCapacity;
    int runLength;
    sqlite3_int64 runOffset;
    bool commitHeaderHeld;  // the last write held is the header of a commit's last frame
};

sqlite3_vfs* unixLayer = nullptr;

LogFile* logFile(sqlite3_file* file) {
    return reinterpret_cast<LogFile*>(file);
}

sqlite3_file* realFile(sqlite3_file* file) {
    return logFile(file)->real;
}

const sqlite3_io_methods& realMethods(sqlite3_file* file) {
    return *realFile(file)->pMethods;
}

bool isCommitFrameHeader(const void* data, int amount) {
    if (amount != kFrameHeaderSize) {
        return false;
    }
    const auto* bytes = static_cast<const unsigned char*>(data) + kCommitSizeAt;
    return (bytes[0] | bytes[1] | bytes[2] | bytes[3]) != 0;
}

int writeRun(LogFile* file) {
    if (file->runLength == 0) {
        return SQLITE_OK;
    }
    const int length = file->runLength;
    file->runLength = 0;
    file->commitHeaderHeld = false;
    return file->real->pMethods->xWrite(file->real, file->run, length, file->runOffset);
}

bool roomFor(LogFile* file, int amount) {
    const int needed = file->runLength + amount;
    if (needed > kMostHeld) {
        return false;
    }
    if (needed <= file->runCapacity) {
        return true;
    }
    int capacity = file->runCapacity == 0 ? kFirstRunCapacity : file->runCapacity;
    while (capacity < needed) {
        capacity *= 2;
    }
    auto* grown = static_cast<unsigned char*>(sqlite3_realloc(file->run, capacity));
    if (grown == nullptr) {
        return false;
    }
    file->run = grown;
    file->runCapacity = capacity;
    return true;
}

// Held while it continues the run; the run goes to the file once a commit's last frame is whole,
// so a commit's frames are in the file when SQLite tells the others about them, flushed or not.
int logWrite(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    LogFile* file = logFile(f);
    if (file->runLength != 0 && offset != file->runOffset + file->runLength) {
        const int written = writeRun(file);
        if (written != SQLITE_OK) {
            return written;
        }
    }
    if (!roomFor(file, amount)) {
        const int written = writeRun(file);
        return written != SQLITE_OK ? written : realMethods(f).xWrite(realFile(f), data, amount, offset);
    }
    if (file->runLength == 0) {
        file->runOffset = offset;
    }
    std::memcpy(file->run + file->runLength, data, static_cast<std::size_t>(amount));
    file->runLength += amount;
    const bool commitEnds = file->commitHeaderHeld;
    file->commitHeaderHeld = isCommitFrameHeader(data, amount);
    return commitEnds ? writeRun(file) : SQLITE_OK;
}

// Everything that reads, sizes, flushes or ends the file sees what is held written first.
int logClose(sqlite3_file* f) {
    LogFile* file = logFile(f);
    writeRun(file);  // frames of no commit: SQLite's recovery ignores them, as it would without us
    sqlite3_free(file->run);
    file->run = nullptr;
    return realMethods(f).xClose(realFile(f));
}

int logRead(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
    const int held = writeRun(logFile(f));
    return held != SQLITE_OK ? held : realMethods(f).xRead(realFile(f), data, amount, offset);
}

int logTruncate(sqlite3_file* f, sqlite3_int64 size) {
    const int held = writeRun(logFile(f));
    return held != SQLITE_OK ? held : realMethods(f).xTruncate(realFile(f), size);
}

int logSync(sqlite3_file* f, int flags) {
    const int held = writeRun(logFile(f));
    return held != SQLITE_OK ? held : realMethods(f).xSync(realFile(f), flags);
}

int logFileSize(sqlite3_file* f, sqlite3_int64* size) {
    const int held = writeRun(logFile(f));
    return held != SQLITE_OK ? held : realMethods(f).xFileSize(realFile(f), size);
}

int logFileControl(sqlite3_file* f, int op, void* argument) {
    const int held = writeRun(logFile(f));
    return held != SQLITE_OK ? held : realMethods(f).xFileControl(realFile(f), op, argument);
}

int logFetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** pages) {
    const int held = writeRun(logFile(f));
    return held != SQLITE_OK ? held : realMethods(f).xFetch(realFile(f), offset, amount, pages);
}

// Locks and the file's characteristics touch no data: passed straight on.
int logLock(sqlite3_file* f, int level) {
    return realMethods(f).xLock(realFile(f), level);
}

int logUnlock(sqlite3_file* f, int level) {
    return realMethods(f).xUnlock(realFile(f), level);
}

int logCheckReservedLock(sqlite3_file* f, int* reserved) {
    return realMethods(f).xCheckReservedLock(realFile(f), reserved);
}

int logSectorSize(sqlite3_file* f) {
    return realMethods(f).xSectorSize(realFile(f));
}

int logDeviceCharacteristics(sqlite3_file* f) {
    return realMethods(f).xDeviceCharacteristics(realFile(f));
}

int logShmMap(sqlite3_file* f, int page, int pageSize, int extend, void volatile** memory) {
    return realMethods(f).xShmMap(realFile(f), page, pageSize, extend, memory);
}

int logShmLock(sqlite3_file* f, int offset, int count, int flags) {
    return realMethods(f).xShmLock(realFile(f), offset, count, flags);
}

void logShmBarrier(sqlite3_file* f) {
    realMethods(f).xShmBarrier(realFile(f));
}

int logShmUnmap(sqlite3_file* f, int deleteFlag) {
    return realMethods(f).xShmUnmap(realFile(f), deleteFlag);
}

int logUnfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
    return realMethods(f).xUnfetch(realFile(f), offset, page);
}

const sqlite3_io_methods kLogMethods = {
    3,
    logClose,
    logRead,
    logWrite,
    logTruncate,
    logSync,
    logFileSize,
    logLock,
    logUnlock,
    logCheckReservedLock,
    logFileControl,
    logSectorSize,
    logDeviceCharacteristics,
    logShmMap,
    logShmLock,
    logShmBarrier,
    logShmUnmap,
    logFetch,
    logUnfetch,
};

// Only the log is wrapped; every other file is the unix layer's own, in the same memory.
int openFile(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    if ((flags & SQLITE_OPEN_WAL) == 0) {
        return unixLayer->xOpen(unixLayer, name, f, flags, outFlags);
    }
    LogFile* file = logFile(f);
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    file->run = nullptr;
    file->runCapacity = 0;
    file->runLength = 0;
    file->runOffset = 0;
    file->commitHeaderHeld = false;
    const int opened = unixLayer->xOpen(unixLayer, name, file->real, flags, outFlags);
    const bool whole =
        opened == SQLITE_OK && file->real->pMethods != nullptr && file->real->pMethods->iVersion >= 3;
    if (opened == SQLITE_OK && !whole && file->real->pMethods != nullptr) {
        file->real->pMethods->xClose(file->real);
    }
    file->base.pMethods = whole ? &kLogMethods : nullptr;
    return whole ? SQLITE_OK : (opened != SQLITE_OK ? opened : SQLITE_CANTOPEN);
}

// A copy of the unix layer, so every method but opening behaves, and sees its own data, as there.
const char* registerLayer() {
    static sqlite3_vfs layer;
    unixLayer = sqlite3_vfs_find("unix");
    if (unixLayer == nullptr) {
        return nullptr;
    }
    layer = *unixLayer;
    layer.pNext = nullptr;
    layer.zName = kLayerName;
    layer.szOsFile = static_cast<int>(sizeof(LogFile)) + unixLayer->szOsFile;
    layer.xOpen = openFile;
    return sqlite3_vfs_register(&layer, 0) == SQLITE_OK ? kLayerName : nullptr;
}

}  // namespace

const char* frameWriteVfsName() {
    static const char* const name = registerLayer();
    return name;
}

}  // namespace zavro::emu
