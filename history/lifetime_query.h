#pragma once

#include <QList>
#include <QSqlDatabase>
#include <optional>

#include "history/statistics.h"

namespace kestrune::history {

// The statistics read from an open history in one read transaction each, so
// that a game writing meanwhile cannot make them disagree. A failed read is
// logged and gives nothing.
std::optional<Lifetime> ReadLifetime(QSqlDatabase& db);
// The newest `count` games older than `beforeId` (all for a negative count),
// the newest first; `gameInPlay` is the id of the game this program is
// playing (0 for none), the one game shown as in play.
std::optional<QList<GameSummary>> ReadGames(QSqlDatabase& db, qint64 gameInPlay, qint64 beforeId,
                                            int count);
std::optional<MoneyLine> ReadMoneyLine(QSqlDatabase& db, qint64 gameId);

// How often one move was taken on one total when the other was better.
struct MistakeCount {
    Move move = Move::Stop;
    int points = 0;
    int count = 0;
};

// A row of the mistakes a history of ours can hold: a total of 0 to 21 and a
// count that cannot overflow the sums made of it.
bool IsMistakeSpot(qint64 points, qint64 count);

// The mistake made most often: of the runs of consecutive totals on which the
// player made one move wrongly, the run with the most mistakes (the higher
// totals when two runs have as many). Nothing when there were no mistakes.
std::optional<CommonMistake> MostCommonMistake(const QList<MistakeCount>& mistakes);

}  // namespace kestrune::history
