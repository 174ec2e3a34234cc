// Follows the paper roll file like `tail -f`: each read returns only the lines added since the last,
// with where each ends on the tape, the offsets the journal's entries are measured in.
#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class TapeFollower {
  public:
    struct News {
        bool restarted = false;  // the roll was replaced or cut shorter: forget what was shown
        QStringList lines;
        qint64 start = 0;        // the tape offset where the first line starts
        QList<qint64> lineEnds;  // the tape offset right after each line's newline
    };
    // The first place at or after an offset where a document starts, as the journal tells it;
    // nullopt when it cannot tell.
    using DocumentStart = std::function<std::optional<qint64>(qint64 offset)>;

    // A roll longer than `tailBytes` is read from its last documents only.
    explicit TapeFollower(QString file, qint64 tailBytes = 512 * 1024);

    // A long roll is first read from the first document that starts in its tail (else from its
    // first whole line there).
    News read(const DocumentStart& documentStart = {});

  private:
    qint64 startOffset(const QByteArray& tail, qint64 tailStart, qint64 size,
                       const DocumentStart& documentStart) const;
    void split(QByteArray chunk, qint64 chunkStart, News& news);

    QString file_;
    qint64 tailBytes_;
    qint64 offset_ = 0;
    ino_t inode_ = 0;
    bool started_ = false;
    QByteArray partial_;  // a line written without its newline yet
};
