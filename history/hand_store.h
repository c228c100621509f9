#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

#include "history/records.h"
#include "history/statistics.h"

namespace kestrune::history {

// What the player is told about the history, once each.
struct HistoryNotice {
    enum class Kind {
        MovedAside,  // a damaged or foreign file was moved aside; a new history started
        NotKept,     // the history cannot be written: hands go unrecorded this run
    };
    Kind kind = Kind::NotKept;
    QString file;          // the history file
    QString movedTo;       // MovedAside: where the old file is now
    bool foreign = false;  // MovedAside: it was another program's database
};

// Where the hands are kept and the statistics read from: the history file
// (HandHistory), or the window's stand-in that loads it on first use.
class HandStore : public StatisticsSource {
public:
    using Notify = std::function<void(const HistoryNotice&)>;

    // Who tells the player; nobody until set.
    virtual void SetNotify(Notify notify) = 0;
    // Writes a settled hand, and its game's row when the
    // game has none yet (setting game.id). False when the hand could not be
    // kept.
    virtual bool RecordHand(GameEntry& game, const HandRecord& hand) = 0;
    // Ends a recorded game: through Finish game, or abandoned.
    virtual bool EndGame(qint64 gameId, bool finished, const QDateTime& ended) = 0;
};

}  // namespace kestrune::history
