// The store's way to the disk: SQLite's own unix layer, with one change for the write-ahead log.
// SQLite writes each log frame as two calls, its 24-byte header and then its page. Here the header
// is held back and written together with the page that follows it, one system call instead of two
// (each costs more than the page's copy on a virtual machine). Whatever else touches the log (a
// flush to disk, a read, a truncation, its size, closing it, a write elsewhere) first writes what
// is held, so what reaches the disk, and when it is made durable, is exactly as without it.
#pragma once

namespace zavro::emu {

// Registers the layer once (it is never the process's default) and gives its name for
// sqlite3_open_v2; nullptr, meaning SQLite's default, when it could not be registered.
const char* frameWriteVfsName();

}  // namespace zavro::emu
