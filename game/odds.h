#pragma once

#include "game/chance.h"

namespace kestrune {

// The computer's hand once it has stopped drawing. It draws below 18 whatever
// the player holds, so this is the same in every hand.
struct ComputerOutcome {
    Chance stands18;
    Chance stands19;
    Chance stands20;
    Chance stands21;
    Chance over21;
};

enum class BestMove { Stop, Draw };

// The odds of the player's hand while it is being dealt, with the computer's
// whole turn still to come.
struct HandOdds {
    Chance winIfStop;        // stopping now
    Chance overIfDraw;       // one more card takes the hand over 21
    Chance winIfDraw;        // one more card, then best play from the hand it makes
    Chance winWithBestPlay;  // drawing or stopping at every step so as to win most often
    // The move that wins most often. When stopping and drawing win equally often
    // it is Stop: the same chance for fewer cards.
    BestMove best = BestMove::Stop;
};

// The computer's final hand.
const ComputerOutcome& ComputerFinal();

// The chance that the player wins on stopping with `playerTotal` points, which
// is also the chance of a settled hand before the computer has played it.
Chance WinOnStop(int playerTotal);

// The odds of a hand of `cardCount` cards worth `handTotal` points (both at
// least 0; the count matters only for the two-aces rule). Drawing is allowed
// only below 20, and stopping only with two cards or more: with fewer the best
// move is Draw and winWithBestPlay takes the draw.
HandOdds OddsFor(int handTotal, int cardCount);

// The chance to win a hand not yet dealt, with best play.
Chance WinFromDeal();

// What the house gains per unit bet with best play from the deal,
// 1 - 2 * WinFromDeal(); negative if the player has the better of it. Rounded,
// for display.
double HouseEdge();

}  // namespace kestrune
