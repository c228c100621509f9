// The main window as a screen reader tells it.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "ui/access/table_words.h"

namespace kestrune {

// What a player hears of the main window: the table in words, and the
// result, money and bet shown around it, each a sentence.
struct SpokenTable {
    Q_DECLARE_TR_FUNCTIONS(SpokenTable)

public:
    // The labels' texts: the result ("You WIN", or empty) with both hands'
    // points, and the captions before their values ("Bet:" "5$").
    static SpokenTable Of(TableWords table, const QString& result, const QString& playerPoints,
                          const QString& computerPoints, const QString& moneyCaption,
                          const QString& money, const QString& betCaption, const QString& bet);

    // All of it, for a player who asks where they are.
    QString Whole() const;
    // What changed since `before`, as a sighted player sees it happen, each
    // fact once: the cards just dealt or the new hand, its points or how it
    // went over 21, the result with both totals, the money and bet, the
    // advisor's line, the line on a wrong move. Empty when nothing worth
    // saying changed.
    QString NewsSince(const SpokenTable& before) const;

    TableWords table;
    QString result;  // "You WIN, 20 against 19.", or empty
    QString money;   // "Score: 101$."
    QString bet;     // "Bet: 5$."
};

}  // namespace kestrune
