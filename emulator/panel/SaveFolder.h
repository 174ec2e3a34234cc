// The folder a save dialog opens in.
#pragma once

#include <QStandardPaths>
#include <QString>

// The user's folder for `location` (documents, pictures) as QStandardPaths names it, or the home
// folder when that folder does not exist: a bare system has none, and a dialog would then open in
// whatever folder the panel was started from.
QString saveFolder(QStandardPaths::StandardLocation location);
