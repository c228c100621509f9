#include "ui/mistake_text.h"

#include "ui/number_texts.h"
#include "ui/statistics/statistics_texts.h"

namespace kestrune {

QString MistakeText::Line(const HandMistake& mistake) {
    const Decision& decision = mistake.decision;
    const QString moveWin = NumberTexts::Percent(decision.moveWin.Value());
    const QString bestWin = NumberTexts::Percent(decision.bestWin.Value());
    const QString cost = StatisticsTexts::ExpectedMoney(mistake.cost);
    // The count lets a language agree its word for points with the total.
    if (decision.move == PlayerMove::Stop) {
        //: Said after a hand in which stopping was the wrong move. %1 and %2 are chances
        //: to win, not winnings: stopping's, then the better chance of another card; %3
        //: is what stopping cost in expectation at the bet.
        return tr("Stopping on %n had a %1 chance to win; another card had %2. Cost %3.", nullptr,
                  decision.points)
            .arg(moveWin, bestWin, cost);
    }
    //: Said after a hand in which another card was the wrong move. %1 and %2 are chances
    //: to win, not winnings: another card's, then the better chance of stopping; %3 is
    //: what the card cost in expectation at the bet.
    return tr("Another card on %n had a %1 chance to win; stopping had %2. Cost %3.", nullptr,
              decision.points)
        .arg(moveWin, bestWin, cost);
}

}  // namespace kestrune
