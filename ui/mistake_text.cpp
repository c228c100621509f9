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
        //: Said after a hand in which stopping was the wrong move: its chance to win, the
        //: better chance of another card, and what stopping cost in expectation.
        return tr("Stopping on %n won %1; another card would have won %2. Cost %3.", nullptr,
                  decision.points)
            .arg(moveWin, bestWin, cost);
    }
    //: Said after a hand in which another card was the wrong move: its chance to win, the
    //: better chance of stopping, and what the card cost in expectation.
    return tr("Another card on %n won %1; stopping would have won %2. Cost %3.", nullptr,
              decision.points)
        .arg(moveWin, bestWin, cost);
}

}  // namespace kestrune
