#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>

#include "game/chance.h"
#include "history/statistics.h"

namespace kestrune::history {

// A game as the history keeps it. Its row is written with its first hand, so
// a game in which no hand was settled leaves nothing behind.
struct GameEntry {
    qint64 id = 0;  // 0 until the first hand is recorded
    QString playerName;
    QDateTime started;
    qint32 startMoney = 0;
};

// One press of More card or Stop while the hand was being dealt.
struct DecisionRecord {
    QList<qint32> cards;  // the hand at that moment
    qint32 points = 0;
    Move move = Move::Stop;
    Move bestMove = Move::Stop;
    Chance moveWin;  // the chance to win with the move taken, then best play
    Chance bestWin;  // the same with the best move
};

// A settled hand.
struct HandRecord {
    QDateTime settled;
    qint32 bet = 0;
    QList<qint32> playerCards;
    qint32 playerPoints = 0;
    QList<qint32> computerCards;
    qint32 computerPoints = 0;
    bool won = false;  // a tie is a win
    qint32 moneyAfter = 0;
    QList<DecisionRecord> decisions;
};

}  // namespace kestrune::history
