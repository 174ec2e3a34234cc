/*
 * Merges file-system notifications, which start a short single-shot timer, with a repeating
 * fallback timer. Both timers end in wake, which renews the watches before it emits changed(), so
 * listeners run with new or replaced files already watched.
 */
#include "FolderWatcher.h"

#include <QDir>
#include <QFile>

FolderWatcher::FolderWatcher(const QString& folder, const QStringList& fileNames, QObject* parent)
    : FolderWatcher(folder, fileNames, Timing{}, parent) {}

FolderWatcher::FolderWatcher(const QString& folder, const QStringList& fileNames, Timing timing,
                             QObject* parent)
    : QObject(parent) {
    paths_.append(folder);
    for (const QString& name : fileNames) {
        paths_.append(QDir(folder).filePath(name));
    }
    fallback_.setInterval(timing.fallback);
    soon_.setSingleShot(true);
    soon_.setInterval(timing.coalesce);
    connect(&fallback_, &QTimer::timeout, this, &FolderWatcher::wake);
    connect(&soon_, &QTimer::timeout, this, &FolderWatcher::wake);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &FolderWatcher::notified);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &FolderWatcher::notified);
    watchExisting();
    fallback_.start();
}

void FolderWatcher::watchExisting() {
    const QStringList watched = watchedPaths();
    for (const QString& path : paths_) {
        if (!watched.contains(path) && QFile::exists(path)) {
            watcher_.addPath(path);
        }
    }
}

QStringList FolderWatcher::watchedPaths() const {
    return watcher_.directories() + watcher_.files();
}

void FolderWatcher::notified() {
    // A running timer is not restarted, so a steady stream of writes cannot put changed() off: at
    // 30 ms, notifications at 0, 10 and 25 ms give one signal at about 30.
    if (!soon_.isActive()) {
        soon_.start();
    }
}

void FolderWatcher::wake() {
    watchExisting();
    emit changed();
}
