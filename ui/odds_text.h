// The odds advisor's words for the hand on the table.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "game/odds.h"

namespace kestrune {

struct GameState;
struct DisplayItems;

// What the advisor says on the table, worked out only while it is on.
class OddsText {
    Q_DECLARE_TR_FUNCTIONS(OddsText)

public:
    // While the player draws: the chance to win on Stop, the chance to win
    // with another card (and best play after it), so that the better move is
    // the one with the higher chance, and the chance that another card goes
    // over 21. After settlement: the chance the player's points had. Nothing
    // before the first game or while the computer deals.
    static QString Line(const GameState& state, const DisplayItems& items);
};

}  // namespace kestrune
