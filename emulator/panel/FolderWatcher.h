// Follows a folder and some files in it: one changed() per burst of file-system notifications, and
// one per tick of a slow timer for what no notification reports (a lock taken, a watch lost).
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <chrono>

class FolderWatcher : public QObject {
    Q_OBJECT

  public:
    struct Timing {
        // Notifications come in bursts (a write to the WAL, its shared memory, the tape): one
        // changed() serves the whole burst.
        std::chrono::milliseconds coalesce{30};
        std::chrono::milliseconds fallback{1000};
    };

    // Watches `folder` and each of `fileNames` inside it once that file exists.
    FolderWatcher(const QString& folder, const QStringList& fileNames, QObject* parent = nullptr);
    FolderWatcher(const QString& folder, const QStringList& fileNames, Timing timing,
                  QObject* parent = nullptr);

    // Starts watching whichever of the paths exist and are not watched: a file created since, or
    // one replaced (a watch ends with the file it was on).
    void watchExisting();
    QStringList watchedPaths() const;

  signals:
    void changed();

  private:
    void notified();
    void wake();

    QStringList paths_;
    QFileSystemWatcher watcher_;
    QTimer fallback_;
    QTimer soon_;
};
