// What the Practice window says, in the session's language.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <vector>

#include "game/cards.h"
#include "game/practice.h"

namespace kestrune {

class PracticeTexts {
    Q_DECLARE_TR_FUNCTIONS(PracticeTexts)

public:
    // Which totals are dealt, and why.
    static QString Totals(const PracticeTotals& totals);
    // "Cards: ten of clubs, five of hearts. 15 points: stop, or another card?"
    static QString Question(const std::vector<CardNumber>& cards, int points);
    // "Right. On 15 points stopping wins 36.7%, another card 41.2%."
    static QString Verdict(const PracticeVerdict& verdict);
    // "Right answers: 7 of 9. In a row: 3 of 10."
    static QString Score(int right, int answered, int inARow);
    // How the run ended, with the right answers.
    static QString Finished(int right, int answered);
    static QString Stopped(int right, int answered);
    // Practice answers in Statistics: "45 answers, 38 right (84.4%)".
    static QString Kept(qint64 answered, qint64 right);
    static QString NoneKept();
};

}  // namespace kestrune
