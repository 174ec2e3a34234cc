/*
 * Asks the platform for a standard folder and checks it on disk.
 */
#include "SaveFolder.h"

#include <QDir>

QString saveFolder(QStandardPaths::StandardLocation location) {
    const QString folder = QStandardPaths::writableLocation(location);
    // An empty path needs its own test, because QDir reads it as the current directory.
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QDir::homePath();
}
