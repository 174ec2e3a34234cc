// Follows the paper roll file like `tail -f`: each read returns only the lines added since the last.
#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

class TapeFollower {
  public:
    struct News {
        bool restarted = false;  // the roll was replaced or cut shorter: forget what was shown
        QStringList lines;
    };

    // A roll longer than `tailBytes` is read from its last documents only.
    explicit TapeFollower(QString file, qint64 tailBytes = 512 * 1024);

    News read();

  private:
    qint64 startOffset(const QByteArray& tail, qint64 tailStart) const;

    QString file_;
    qint64 tailBytes_;
    qint64 offset_ = 0;
    ino_t inode_ = 0;
    bool started_ = false;
    QByteArray partial_;  // a line written without its newline yet
};
