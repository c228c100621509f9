#pragma once

#include <sys/stat.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kestrune {

// What changes when a file is written or replaced: its bytes, its inode and
// its time stamp.
struct FileState {
    QByteArray bytes;
    ino_t inode = 0;
    timespec modified{};
    bool operator==(const FileState& other) const {
        return bytes == other.bytes && inode == other.inode &&
               modified.tv_sec == other.modified.tv_sec &&
               modified.tv_nsec == other.modified.tv_nsec;
    }
};

FileState StateOf(const QString& path);

// Everything in a folder, hidden files included.
QStringList Entries(const QString& folder);

}  // namespace kestrune
