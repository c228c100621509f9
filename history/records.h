#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace kestrune::history {

// A game as the history keeps it. Its row is written with its first hand, so
// a game in which no hand was settled leaves nothing behind.
struct GameEntry {
    qint64 id = 0;  // 0 until the first hand is recorded
    QString playerName;
    QDateTime started;
    qint32 startMoney = 0;
};

// A settled hand. Its points, its result and the player's decisions are not
// kept: the rules work them out again from the cards (game/decisions.h).
struct HandRecord {
    QDateTime settled;
    qint32 bet = 0;
    QList<qint32> playerCards;  // card numbers in the order dealt
    QList<qint32> computerCards;
    qint32 moneyAfter = 0;
};

}  // namespace kestrune::history
