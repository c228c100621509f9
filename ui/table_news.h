// The main window as a screen reader tells it.
#pragma once

#include <QString>

#include "ui/table_words.h"

namespace kestrune {

// What a player hears of the main window: the table in words, and the
// result, money and bet shown around it, each a sentence as its label reads.
struct SpokenTable {
    // The labels' texts; a caption goes before its value ("Bet:" "5$").
    static SpokenTable Of(TableWords table, const QString& result, const QString& moneyCaption,
                          const QString& money, const QString& betCaption, const QString& bet);

    // All of it, for a player who asks where they are.
    QString Whole() const;
    // What changed since `before`, as a sighted player sees it happen: the
    // cards just dealt or the new hand, its points, the result, the money and
    // bet, the advisor's line. Empty when nothing worth saying changed.
    QString NewsSince(const SpokenTable& before) const;

    TableWords table;
    QString result;  // "You WIN.", or empty
    QString money;   // "Score: 101$."
    QString bet;     // "Bet: 5$."
};

}  // namespace kestrune
