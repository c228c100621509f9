#pragma once

#include <QByteArray>
#include <QString>

namespace kestrune::fuzz {

// Puts `file` in `folder` as the player's history and goes through it as the
// game does: every statistic, practice and progress read, every list of
// hands read a page at a time at both ends, the export, and one hand
// recorded. Whatever the bytes, that must neither crash, nor hang, nor let
// an exception out. True when the hand was recorded.
bool ReadHistoryEveryWay(const QByteArray& file, const QString& folder);

}  // namespace kestrune::fuzz
