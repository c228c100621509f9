#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>

#include "history/judged_hand.h"
#include "history/records.h"
#include "history/sql.h"

namespace kestrune::history {

// Writes settled hands into an open history of the current schema, inside a
// write transaction the caller holds: the hand's row, and what it adds to its
// game's row, the totals, the mistakes and its blocks of a hundred and of a
// thousand hands. The statements are prepared once, for as many hands as the
// writer is given.
class HandWriter {
public:
    explicit HandWriter(const QSqlDatabase& db);

    // A hand of `game`, numbered after the last one kept. The game's row is
    // made when it has none: at its first hand, or when the row went with a
    // Reset (of this program or another), then as a game that starts with
    // the money before this hand. Sets game.id.
    Outcome Write(GameEntry& game, const HandRecord& hand);
    // A hand of an older history, keeping its number, into its game's row.
    Outcome Rewrite(qint64 gameId, qint64 handId, const HandRecord& hand);

    // A recorded game ends: through Finish game, or abandoned.
    Outcome EndGame(qint64 gameId, bool finished, const QDateTime& ended);

private:
    // Adds the hand to its game's counters; `found` is false when the game
    // has no row.
    Outcome AddToGame(qint64 gameId, const HandRecord& hand, const JudgedHand& judged, bool& found);
    Outcome InsertGame(GameEntry& game);
    Outcome AddHand(qint64 gameId, const QVariant& handId, const HandRecord& hand,
                    const JudgedHand& judged);

    QSqlQuery addToGame_;
    QSqlQuery insertGame_;
    QSqlQuery endGame_;
    QSqlQuery insertHand_;
    QSqlQuery addToTotals_;
    QSqlQuery addToBlock_;
    QSqlQuery addToLongBlock_;
    QSqlQuery addMistake_;
};

}  // namespace kestrune::history
