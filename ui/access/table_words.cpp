#include "ui/access/table_words.h"

#include <QStringList>

#include "game/game_state.h"
#include "game/rules.h"
#include "ui/access/card_names.h"

namespace kestrune {

namespace {

// The drawn line parts its figures with a middle dot, which a screen reader
// reads out as "middle dot": said, they are parted with semicolons, and the
// line ends with a full stop before the next sentence.
QString SpokenOddsLine(const QString& drawn) {
    QString spoken = drawn;
    spoken.replace(QStringLiteral(" \u00B7 "), QStringLiteral("; "));
    return spoken.endsWith(QLatin1Char('.')) ? spoken : spoken + QLatin1Char('.');
}

}  // namespace

TableWords TableWords::Of(const GameState& state, const DisplayItems& items,
                          const QString& oddsLine, const QString& mistakeLine) {
    TableWords words;
    for (std::int32_t card : state.cardSlots) {
        if (card != EmptySlot) words.cards << PictureName(card);
    }

    QStringList sentences;
    if (words.cards.isEmpty()) {
        words.name = tr("Table");
        sentences << tr("No cards.");
    } else {
        words.name = items.computersHand ? tr("Computer's hand") : tr("Your hand");
        //: The cards of the hand, e.g. "Cards: nine of diamonds, king of spades."
        words.cardList = tr("Cards: %1.").arg(Listed(words.cards));
        sentences << words.cardList;
        words.points = tr("Points: %n.", nullptr, state.handTotal);
        sentences << words.points;
        if (state.handTotal > kTwentyOne) {
            words.over = items.computersHand ? tr("The computer is over 21.") : tr("Over 21.");
            sentences << words.over;
        }
    }
    if (!oddsLine.isEmpty()) {
        words.odds = SpokenOddsLine(oddsLine);
        sentences << words.odds;
    }
    words.mistake = mistakeLine;
    if (!mistakeLine.isEmpty()) sentences << mistakeLine;
    // The pack shows whatever picture the back index names, or nothing at all.
    const QString pack = PictureName(state.backIndex);
    if (!pack.isEmpty()) sentences << tr("Pack: %1.").arg(pack);
    words.description = sentences.join(QLatin1Char(' '));
    return words;
}

QString TableWords::Listed(const QStringList& cards) { return cards.join(tr(", ")); }

}  // namespace kestrune
