#include "history/lifetime_query.h"

#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <functional>
#include <limits>

#include "game/rules.h"
#include "history/history_log.h"
#include "history/sql.h"
#include "history/stored_form.h"

namespace kestrune::history {
namespace {

// The running totals each hand adds itself to.
constexpr char kTotals[] =
    "SELECT hands, won, lost, money_won, money_lost, biggest_win, biggest_loss,"
    " longest_winning, longest_losing, decisions, best_decisions, expected_cost"
    " FROM totals WHERE id = 1";

// Both answered from the index games_by_final_money, however many games.
constexpr char kGameCount[] = "SELECT COUNT(*) FROM games";
constexpr char kBestFinalMoney[] = "SELECT MAX(end_money) FROM games WHERE finished = 1";

constexpr char kMistakes[] = "SELECT move, points, count FROM mistakes";

// Runs the queries of `read` in one read transaction; logs a failure.
template <typename Figures>
std::optional<Figures> InReadTransaction(QSqlDatabase& db, const char* what,
                                         const std::function<bool(QSqlQuery&, Figures&)>& read) {
    Figures figures{};
    QSqlQuery query(db);
    bool done = query.exec(QStringLiteral("BEGIN")) && read(query, figures);
    const SqlFailure failure = FailureOf(query);
    query.finish();
    done = !Exec(db, QStringLiteral("COMMIT")) && done;
    if (!done) {
        Exec(db, QStringLiteral("ROLLBACK"));
        qCWarning(lcHistory, "The %s cannot be read from %s: %s", what,
                  qPrintable(db.databaseName()), qPrintable(failure.text));
        return std::nullopt;
    }
    return figures;
}

// The most mistakes one total may count: the counts of a run of totals add up
// in an int (CommonMistake).
constexpr qint64 kMostMistakesOnATotal = std::numeric_limits<int>::max() / (kTwentyOne + 1);

}  // namespace

bool IsMistakeSpot(qint64 points, qint64 count) {
    return points >= 0 && points <= kTwentyOne && count >= 0 && count <= kMostMistakesOnATotal;
}

namespace {

bool ReadFigures(QSqlQuery& query, Lifetime& figures) {
    if (!query.exec(QLatin1String(kTotals)) || !query.next()) return false;
    figures.hands = query.value(0).toLongLong();
    figures.won = query.value(1).toLongLong();
    figures.lost = query.value(2).toLongLong();
    figures.moneyWon = query.value(3).toLongLong();
    figures.moneyLost = query.value(4).toLongLong();
    figures.biggestWin = query.value(5).toInt();
    figures.biggestLoss = query.value(6).toInt();
    figures.longestWinningStreak = query.value(7).toInt();
    figures.longestLosingStreak = query.value(8).toInt();
    figures.decisions = query.value(9).toLongLong();
    figures.bestDecisions = query.value(10).toLongLong();
    figures.expectedCost = query.value(11).toDouble();
    if (!ValuesInRange(
            query,
            figures.won >= 0 && figures.lost >= 0 && figures.hands == figures.won + figures.lost &&
                figures.moneyWon >= 0 && figures.moneyLost >= 0 && figures.biggestWin >= 0 &&
                figures.biggestLoss >= 0 && figures.longestWinningStreak >= 0 &&
                figures.longestLosingStreak >= 0 && figures.longestWinningStreak <= figures.hands &&
                figures.longestLosingStreak <= figures.hands && figures.bestDecisions >= 0 &&
                figures.bestDecisions <= figures.decisions && figures.expectedCost >= 0,
            "totals"))
        return false;
    if (!query.exec(QLatin1String(kGameCount)) || !query.next()) return false;
    figures.games = query.value(0).toLongLong();
    if (!query.exec(QLatin1String(kBestFinalMoney)) || !query.next()) return false;
    figures.anyGameFinished = !query.value(0).isNull();
    figures.bestFinalMoney = query.value(0).toInt();
    if (!query.exec(QLatin1String(kMistakes))) return false;
    QList<MistakeCount> mistakes;
    while (query.next()) {
        const qint64 points = query.value(1).toLongLong();
        const qint64 count = query.value(2).toLongLong();
        if (!ValuesInRange(query, IsMistakeSpot(points, count) && count <= figures.decisions,
                           "mistakes"))
            return false;
        mistakes.append(
            {query.value(0).toString() == QStringLiteral("draw") ? Move::Draw : Move::Stop,
             int(points), int(count)});
    }
    figures.commonMistake = MostCommonMistake(mistakes);
    return true;
}

}  // namespace

std::optional<Lifetime> ReadLifetime(QSqlDatabase& db) {
    return InReadTransaction<Lifetime>(db, "lifetime figures", ReadFigures);
}

std::optional<QList<GameSummary>> ReadGames(QSqlDatabase& db, qint64 gameInPlay, qint64 beforeId,
                                            int count) {
    return InReadTransaction<QList<GameSummary>>(
        db, "games", [=](QSqlQuery& query, QList<GameSummary>& games) {
            // A game with no end recorded that this program is not playing
            // lost its program (killed, or crashed): it ended at its last hand.
            query.prepare(QStringLiteral(
                "SELECT id, player_name, started, COALESCE(ended, (SELECT settled FROM hands"
                "  WHERE game_id = games.id ORDER BY id DESC LIMIT 1)),"
                " start_money, end_money, finished, hands FROM games WHERE id < ?"
                " ORDER BY id DESC LIMIT ?"));
            query.addBindValue(beforeId);
            query.addBindValue(count);
            if (!query.exec()) return false;
            while (query.next()) {
                if (!ValuesInRange(query, query.value(7).toLongLong() >= 0, "hands of a game"))
                    return false;
                const qint64 id = query.value(0).toLongLong();
                const bool inPlay = id == gameInPlay;
                games.append({id, query.value(1).toString(), TimeOf(query.value(2)),
                              inPlay ? QDateTime() : TimeOf(query.value(3)),
                              query.value(4).toInt(), query.value(5).toInt(),
                              query.value(6).toInt() == 1, query.value(7).toInt(), inPlay});
            }
            return true;
        });
}

std::optional<MoneyLine> ReadMoneyLine(QSqlDatabase& db, qint64 gameId) {
    return InReadTransaction<MoneyLine>(db, "money line", [gameId](QSqlQuery& query,
                                                                   MoneyLine& line) {
        query.prepare(QStringLiteral("SELECT start_money FROM games WHERE id = ?"));
        query.addBindValue(gameId);
        if (!query.exec() || !query.next()) return false;  // no such game
        line.append(query.value(0).toInt());
        query.prepare(QStringLiteral("SELECT money_after FROM hands WHERE game_id = ? ORDER BY id"));
        query.addBindValue(gameId);
        if (!query.exec()) return false;
        while (query.next()) line.append(query.value(0).toInt());
        return true;
    });
}

std::optional<CommonMistake> MostCommonMistake(const QList<MistakeCount>& mistakes) {
    QList<MistakeCount> sorted = mistakes;
    std::sort(sorted.begin(), sorted.end(), [](const MistakeCount& a, const MistakeCount& b) {
        return std::pair(a.move, a.points) < std::pair(b.move, b.points);
    });
    std::optional<CommonMistake> most;
    std::optional<CommonMistake> run;
    for (const MistakeCount& mistake : sorted) {
        if (run && run->move == mistake.move && run->highTotal + 1 == mistake.points) {
            run->highTotal = mistake.points;
            run->count += mistake.count;
        } else {
            run = CommonMistake{mistake.move, mistake.points, mistake.points, mistake.count};
        }
        if (!most || run->count >= most->count) most = run;
    }
    return most;
}

}  // namespace kestrune::history
