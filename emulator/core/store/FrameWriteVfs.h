// The store's way to the disk: SQLite's own unix layer, with one change for the write-ahead log.
// SQLite writes a commit to the log as two calls per page (a 24-byte frame header, then the page),
// end to end, and then flushes. Here those writes are held and written in one call as soon as the
// commit's last frame is whole: one system call instead of two per page (on a virtual machine each
// costs more than copying the page). Whatever else touches the log (a flush to disk, a read, a
// truncation, its size, closing it, a write elsewhere) first writes what is held. So the file's
// bytes, and when they are made durable, are exactly as without the layer, and a commit's frames
// are in the file before SQLite tells other connections about it, whatever `synchronous` says.
#pragma once

namespace zavro::emu {

// Registers the layer once (it is never the process's default) and gives its name for
// sqlite3_open_v2; nullptr, meaning SQLite's default, when it could not be registered.
const char* frameWriteVfsName();

}  // namespace zavro::emu
