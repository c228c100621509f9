#include "ui/practice/practice_texts.h"

#include <QLocale>
#include <QStringList>

#include "ui/access/card_names.h"
#include "ui/access/table_words.h"
#include "ui/number_texts.h"

namespace kestrune {

QString PracticeTexts::Totals(const PracticeTotals& totals) {
    if (!totals.fromMistakes) {
        //: Practice with no mistakes kept to go by.
        return tr("No mistakes recorded yet: hands on 14 to 17 points, where stopping looks safe.");
    }
    QStringList numbers;
    for (int total : totals.totals) numbers << QString::number(total);
    //: The totals a practice deals, e.g. "15, 16 and 17".
    return tr("Hands on the totals you most often get wrong: %1.")
        .arg(QLocale().createSeparatedList(numbers));
}

QString PracticeTexts::Question(const std::vector<CardNumber>& cards, int points) {
    QStringList names;
    for (CardNumber card : cards) names << PictureName(card);
    //: The hand of a practice: its cards, then its points and the question.
    return tr("Cards: %1. %n points: stop, or another card?", nullptr, points)
        .arg(TableWords::Listed(names));
}

QString PracticeTexts::Verdict(const PracticeVerdict& verdict) {
    //: Both chances to win of a practice hand (chances, not winnings), e.g. "On 15
    //: points stopping has a 36.7% chance to win, another card 41.2%."
    const QString chances =
        tr("On %n points stopping has a %1 chance to win, another card %2.", nullptr,
           verdict.points)
            .arg(NumberTexts::Percent(verdict.winIfStop.Value()),
                 NumberTexts::Percent(verdict.winIfDraw.Value()));
    return (verdict.right ? tr("Right.") : tr("Wrong.")) + QLatin1Char(' ') + chances;
}

QString PracticeTexts::Score(int right, int answered, int inARow) {
    return tr("Right answers: %1 of %2. In a row: %3 of %4.")
        .arg(right)
        .arg(answered)
        .arg(inARow)
        .arg(PracticeDrill::kRightInARowToFinish);
}

QString PracticeTexts::Finished(int right, int answered) {
    return tr("Ten right in a row: practice done. Right answers: %1 of %2.")
        .arg(right)
        .arg(answered);
}

QString PracticeTexts::Stopped(int right, int answered) {
    return tr("Practice ended. Right answers: %1 of %2.").arg(right).arg(answered);
}

QString PracticeTexts::Kept(qint64 answered, qint64 right) {
    const QString share =
        NumberTexts::Percent(answered > 0 ? double(right) / double(answered) : 0.0);
    //: Practice answers kept, shown apart from the games: "45 answers, 38 right (84.4%)".
    return tr("%n answers, %1 right (%2)", nullptr, int(answered))
        .arg(QLocale().toString(right), share);
}

QString PracticeTexts::NoneKept() {
    //: In Statistics, before any practice: where to find it. A menu path is written
    //: with ">" between its items, as the game's guide writes it.
    return tr(
        "No practice yet: Game > Practice deals hands on the totals you most often get "
        "wrong.");
}

}  // namespace kestrune
