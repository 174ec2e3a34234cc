/*
 * Each read stats the roll, decides whether it is still the one being followed, and turns the
 * bytes past the last offset into whole lines. offset_ marks how far the roll has been taken,
 * partial_ keeps the end of that stretch while it has no newline, and inode_ and the size tell a
 * replaced or shortened roll from a grown one. This state carries over between calls.
 */
#include "TapeFollower.h"

#include <sys/stat.h>

#include <QFile>
#include <utility>

TapeFollower::TapeFollower(QString file, qint64 tailBytes) : file_(std::move(file)), tailBytes_(tailBytes) {}

qint64 TapeFollower::startOffset(const QByteArray& tail, qint64 tailStart, qint64 size,
                                 const DocumentStart& documentStart) const {
    if (documentStart) {
        // The journal's answer counts only inside the tail; otherwise the first whole line there
        // is used.
        if (const auto start = documentStart(tailStart); start && *start >= tailStart && *start < size) {
            return *start;
        }
    }
    const qsizetype newline = tail.indexOf('\n');
    // With a tail starting at 1000 and its first newline at index 40, reading starts at 1041.
    // Without a newline it starts at the end.
    return newline >= 0 ? tailStart + newline + 1 : tailStart + tail.size();
}

// Whole lines go out with where they end; a last line without its newline waits for the rest.
void TapeFollower::split(QByteArray chunk, qint64 chunkStart, News& news) {
    qsizetype from = 0;
    for (qsizetype newline = chunk.indexOf('\n'); newline >= 0; newline = chunk.indexOf('\n', from)) {
        news.lines.append(QString::fromUtf8(chunk.mid(from, newline - from)));
        news.lineEnds.append(chunkStart + newline + 1);
        from = newline + 1;
    }
    partial_ = chunk.mid(from);
}

TapeFollower::News TapeFollower::read(const DocumentStart& documentStart) {
    News news;
    struct stat info {};
    if (::stat(QFile::encodeName(file_).constData(), &info) != 0) {
        // offset_ drops to 0 below, so a roll that stays missing is reported once.
        news.restarted = started_ && offset_ > 0;
        offset_ = 0;
        inode_ = 0;
        partial_.clear();
        return news;
    }
    if ((started_ && info.st_ino != inode_) || info.st_size < offset_) {
        news.restarted = true;
        offset_ = 0;
        partial_.clear();
    }
    inode_ = info.st_ino;
    if (info.st_size == offset_) {
        started_ = true;
        return news;
    }
    QFile file(file_);
    if (!file.open(QIODevice::ReadOnly)) {
        return news;
    }
    if (!started_ && info.st_size > tailBytes_) {
        const qint64 tailStart = info.st_size - tailBytes_;
        file.seek(tailStart);
        offset_ = startOffset(file.read(tailBytes_), tailStart, info.st_size, documentStart);
    }
    started_ = true;
    file.seek(offset_);
    // The kept partial line was already counted in offset_: with offset 100 and 5 bytes kept, the
    // chunk starts at 95.
    const qint64 chunkStart = offset_ - partial_.size();
    news.start = chunkStart;
    QByteArray chunk = partial_ + file.read(info.st_size - offset_);
    offset_ = info.st_size;
    split(std::move(chunk), chunkStart, news);
    return news;
}
