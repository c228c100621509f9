#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <limits>
#include <optional>

#include "history/coach.h"
#include "history/records.h"
#include "history/statistics.h"

namespace kestrune::history {

// What the player is told about the history, once each.
struct HistoryNotice {
    enum class Kind {
        MovedAside,  // a damaged or foreign file was moved aside; a new history started
        NotKept,     // the history cannot be written: hands go unrecorded this run
        Newer,       // a newer Kestrune's history, left as it is: hands go unrecorded
        ReadOnly,    // the history may not be written here: it is read, hands go unrecorded
    };
    Kind kind = Kind::NotKept;
    QString file;          // the history file
    QString movedTo;       // MovedAside: where the old file is now
    bool foreign = false;  // MovedAside: it was another program's database
};

// The player's history of games and hands: where the game writes each hand
// settled and the Statistics window reads its figures. The history kept in
// the history file is StoredHandHistory; the main window has a
// LazyHandHistory, which loads that one on first use; tests of the windows
// give fixed figures. It keeps and reads practice and progress too.
class HandHistory : public CoachSource {
public:
    using Notify = std::function<void(const HistoryNotice&)>;

    virtual ~HandHistory() = default;

    // Who tells the player; nobody until set.
    virtual void SetNotify(Notify notify) = 0;
    // Writes a settled hand, and its game's row when the game has none yet
    // (setting game.id). False when the hand could not be kept.
    virtual bool RecordHand(GameEntry& game, const HandRecord& hand) = 0;
    // Ends a recorded game: through Finish game, or abandoned.
    virtual bool EndGame(qint64 gameId, bool finished, const QDateTime& ended) = 0;

    // Each returns nothing when the history cannot be read.
    virtual std::optional<Lifetime> LifetimeFigures() = 0;
    // The newest `count` games (all of them when `count` is negative) of
    // those older than game `beforeId`, the newest first: a long history
    // holds thousands of games, and a list reads them a page at a time.
    virtual std::optional<QList<GameSummary>> GamesBefore(qint64 beforeId, int count) = 0;
    // Every game, the newest first.
    std::optional<QList<GameSummary>> Games() {
        return GamesBefore(std::numeric_limits<qint64>::max(), -1);
    }
    virtual std::optional<MoneyLine> MoneyOf(qint64 gameId) = 0;
    // Forgets every recorded game and hand. False when that failed.
    virtual bool Reset() = 0;
};

}  // namespace kestrune::history
