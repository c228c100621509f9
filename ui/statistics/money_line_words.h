// One game's money, hand by hand, in words for a screen reader.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "history/statistics.h"

namespace kestrune {

// The points of a money line a listener needs: where it starts and ends, and
// its lowest and highest money with the hands they came after (0 is the start,
// before the first hand). The first hand of a tie is named.
struct MoneyLineSummary {
    qint32 start = 0;
    qint32 end = 0;
    int hands = 0;
    qint32 lowest = 0;
    int lowestHand = 0;
    qint32 highest = 0;
    int highestHand = 0;

    // The summary of a line of at least one value (the money at the start).
    static MoneyLineSummary Of(const history::MoneyLine& line);
};

class MoneyLineWords {
    Q_DECLARE_TR_FUNCTIONS(MoneyLineWords)

public:
    // "Started with 100$, ended with 250$ after 45 hands. Lowest 40$, after
    // hand 12. Highest 260$, after hand 44."; for a line without hands, that
    // none has been played.
    static QString Of(const history::MoneyLine& line);

private:
    // The sentences for the lowest or the highest money.
    struct Extremes {
        const char* atStart;
        const char* afterHand;
    };
    static QString Extreme(const Extremes& texts, qint32 money, int hand);
};

}  // namespace kestrune
