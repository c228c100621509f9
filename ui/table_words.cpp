#include "ui/table_words.h"

#include <QStringList>

#include "game/game_state.h"
#include "ui/card_names.h"

namespace kestrune {

TableWords TableWords::Of(const GameState& state, const DisplayItems& items,
                          const QString& oddsLine) {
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
    }
    // The drawn line has no full stop; said, it needs one before the next sentence.
    if (!oddsLine.isEmpty()) {
        words.odds = oddsLine.endsWith(QLatin1Char('.')) ? oddsLine : oddsLine + QLatin1Char('.');
        sentences << words.odds;
    }
    // The pack shows whatever picture the back index names, or nothing at all.
    const QString pack = PictureName(state.backIndex);
    if (!pack.isEmpty()) sentences << tr("Pack: %1.").arg(pack);
    words.description = sentences.join(QLatin1Char(' '));
    return words;
}

QString TableWords::Listed(const QStringList& cards) { return cards.join(tr(", ")); }

}  // namespace kestrune
