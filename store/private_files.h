#pragma once

#include <QFileDevice>
#include <QString>

namespace kestrune {

// The player's files are the player's alone: a folder the game makes is
// 0700 and a file it writes 0600, whatever the umask. On Windows the per-user
// folders the game writes in are already private, and these leave the
// permissions to them.

// Makes `path` and any folder missing above it, each private. True when it is
// a folder now.
bool MakePrivateFolder(const QString& path);
// Gives an open file (a QSaveFile's new copy, say) the permissions of a
// private file, 0600; takes a file's permissions away from everyone but its
// owner. False when they cannot be set.
bool MakePrivate(QFileDevice& file);
bool MakePrivate(const QString& path);

}  // namespace kestrune
