#include "ui/statistics/money_line_words.h"

#include "ui/statistics/statistics_texts.h"

namespace kestrune {

MoneyLineSummary MoneyLineSummary::Of(const history::MoneyLine& line) {
    MoneyLineSummary summary;
    if (line.isEmpty()) return summary;
    summary.start = summary.end = summary.lowest = summary.highest = line.first();
    summary.hands = int(line.size()) - 1;
    for (int hand = 1; hand < int(line.size()); ++hand) {
        const qint32 money = line[hand];
        if (money < summary.lowest) {
            summary.lowest = money;
            summary.lowestHand = hand;
        }
        if (money > summary.highest) {
            summary.highest = money;
            summary.highestHand = hand;
        }
    }
    summary.end = line.last();
    return summary;
}

QString MoneyLineWords::Of(const history::MoneyLine& line) {
    const MoneyLineSummary summary = MoneyLineSummary::Of(line);
    const QString start = StatisticsTexts::Money(summary.start);
    if (summary.hands == 0) {
        //: A game's money line without a hand played yet.
        return tr("Started with %1; no hand played yet.").arg(start);
    }
    //: A game's money line in words: the money at the start and at the end.
    const QString ends =
        tr("Started with %1, ended with %2 after %Ln hand(s).", nullptr, summary.hands)
            .arg(start, StatisticsTexts::Money(summary.end));
    static constexpr Extremes kLowest{
        //: The least money of a game was the money it started with.
        QT_TR_NOOP("Lowest %1, at the start."),
        //: The least money of a game and the hand after which the player had it.
        QT_TR_NOOP("Lowest %1, after hand %2.")};
    static constexpr Extremes kHighest{
        //: The most money of a game was the money it started with.
        QT_TR_NOOP("Highest %1, at the start."),
        //: The most money of a game and the hand after which the player had it.
        QT_TR_NOOP("Highest %1, after hand %2.")};
    return ends + QLatin1Char(' ') + Extreme(kLowest, summary.lowest, summary.lowestHand) +
           QLatin1Char(' ') + Extreme(kHighest, summary.highest, summary.highestHand);
}

QString MoneyLineWords::Extreme(const Extremes& texts, qint32 money, int hand) {
    const QString amount = StatisticsTexts::Money(money);
    if (hand == 0) return tr(texts.atStart).arg(amount);
    return tr(texts.afterHand).arg(amount, StatisticsTexts::Count(hand));
}

}  // namespace kestrune
