#include "TapeFollower.h"

#include <sys/stat.h>

#include <QFile>
#include <utility>

#include "TapeLayout.h"

namespace {

// A document starts with an '=' rule after the blank lines that end the one before it.
QByteArray documentStartMark() {
    return QByteArray("\n\n") + QByteArray(static_cast<int>(zavro::emu::kTapeColumns), '=') + '\n';
}

}  // namespace

TapeFollower::TapeFollower(QString file, qint64 tailBytes) : file_(std::move(file)), tailBytes_(tailBytes) {}

qint64 TapeFollower::startOffset(const QByteArray& tail, qint64 tailStart) const {
    const qsizetype mark = tail.indexOf(documentStartMark());
    if (mark >= 0) {
        return tailStart + mark + 2;
    }
    const qsizetype newline = tail.indexOf('\n');
    return newline >= 0 ? tailStart + newline + 1 : tailStart + tail.size();
}

TapeFollower::News TapeFollower::read() {
    News news;
    struct stat info {};
    if (::stat(QFile::encodeName(file_).constData(), &info) != 0) {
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
        offset_ = startOffset(file.read(tailBytes_), tailStart);
    }
    started_ = true;
    file.seek(offset_);
    QByteArray chunk = partial_ + file.read(info.st_size - offset_);
    offset_ = info.st_size;
    const qsizetype end = chunk.lastIndexOf('\n');
    partial_ = chunk.mid(end + 1);
    chunk.truncate(end < 0 ? 0 : end);
    if (end >= 0) {
        for (const QByteArray& line : chunk.split('\n')) {
            news.lines.append(QString::fromUtf8(line));
        }
    }
    return news;
}
