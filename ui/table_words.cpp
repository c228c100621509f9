#include "ui/table_words.h"

#include <QStringList>

#include "game/game_state.h"
#include "ui/card_names.h"

namespace kestrune {

TableWords TableWords::Of(const GameState& state, const DisplayItems& items,
                          const QString& oddsLine) {
    QStringList cards;
    for (std::int32_t card : state.cardSlots) {
        if (card != EmptySlot) cards << PictureName(card);
    }

    TableWords words;
    QStringList sentences;
    if (cards.isEmpty()) {
        words.name = tr("Table");
        sentences << tr("No cards.");
    } else {
        words.name = items.computersHand ? tr("Computer's hand") : tr("Your hand");
        //: The cards of the hand, e.g. "Cards: nine of diamonds, king of spades."
        sentences << tr("Cards: %1.").arg(cards.join(tr(", ")));
        sentences << tr("Points: %1.").arg(state.handTotal);
    }
    if (!oddsLine.isEmpty()) sentences << oddsLine;
    // The pack shows whatever picture the back index names, or nothing at all.
    const QString pack = PictureName(state.backIndex);
    if (!pack.isEmpty()) sentences << tr("Pack: %1.").arg(pack);
    words.description = sentences.join(QLatin1Char(' '));
    return words;
}

}  // namespace kestrune
