#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace kestrune::history {

// A move the player can make while the hand is dealt.
enum class Move { Stop, Draw };

// One game as the history list shows it.
struct GameSummary {
    qint64 id = 0;
    QString playerName;
    QDateTime started;     // shown in the player's local time
    // Invalid while the game is in play; for a game whose program ended
    // without saying so (killed, or crashed), the time of its last hand.
    QDateTime ended;
    qint32 startMoney = 0;
    qint32 endMoney = 0;   // the money after the last hand recorded
    bool finished = false; // ended through Finish game, not abandoned
    qint32 hands = 0;
    bool inPlay = false;   // the game this program is playing now
};

// The money after each hand of one game, in order; the first value is the
// money at the start, before the first hand.
using MoneyLine = QList<qint32>;

// The decision the player most often got wrong: `move` taken on `lowTotal`
// to `highTotal` points when the other move was the better one, `count` times.
struct CommonMistake {
    Move move = Move::Stop;
    int lowTotal = 0;
    int highTotal = 0;
    int count = 0;
};

// The lifetime figures over every recorded hand. A tie is a win for the
// player, as in the rules.
struct Lifetime {
    qint64 games = 0;
    qint64 hands = 0;
    qint64 won = 0;
    qint64 lost = 0;
    qint64 moneyWon = 0;          // the sum of the bets won
    qint64 moneyLost = 0;         // the sum of the bets lost
    qint32 biggestWin = 0;        // in one hand
    qint32 biggestLoss = 0;       // in one hand, as a positive amount
    qint32 bestFinalMoney = 0;    // the most money any finished game ended with
    bool anyGameFinished = false; // through Finish game: only then is there a final money
    qint32 longestWinningStreak = 0;
    qint32 longestLosingStreak = 0;
    qint64 decisions = 0;
    qint64 bestDecisions = 0;     // decisions that were the best move
    std::optional<CommonMistake> commonMistake;
    // What the decisions that were not the best cost in expectation: for each,
    // 2 * bet * (chance to win with the best move - chance with the move taken).
    double expectedCost = 0.0;
};

}  // namespace kestrune::history
