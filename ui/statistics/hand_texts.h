// The kept hands written out in the session's language, for Your hands.
#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <span>

#include "game/decisions.h"
#include "history/reviewed_hand.h"
#include "history/hand_review.h"

namespace kestrune {

// A kept hand with what the rules work out from its cards.
struct ShownHand {
    history::HandRow row;
    history::ReviewedHand judged;
};

class HandTexts {
    Q_DECLARE_TR_FUNCTIONS(HandTexts)

public:
    // "13 Dec 18:05" in local time; the year too when it is not this one.
    static QString When(const QDateTime& time);
    // A card by rank and suit, "10♥", "K♠" (in Russian "К♠").
    static QString Card(CardNumber card);
    // "9♦ K♠ 5♣ (18)": cards and their points.
    static QString CardsAndPoints(std::span<const CardNumber> cards, int points);
    static QString Result(const history::ReviewedHand& hand);
    // Each decision with its mark: "More on 12 ✓  Stop on 17 ✗".
    static QString Moves(const history::ReviewedHand& hand);
    // What the hand's mistakes cost; nothing for a hand without one.
    static QString Cost(const history::ReviewedHand& hand);
    // The whole row as one sentence for a screen reader: "Hand 412, 13 Dec
    // 18:05, bet 10$: you stopped on 15 where another card was better, lost
    // 15 against 19, cost 0.90$".
    static QString Sentence(const ShownHand& hand);

    // One decision: the move taken, with its points; the best move.
    static QString Move(PlayerMove move, int points);
    static QString BestMove(BestMove move);
    // A move's chance to win, to the hundredth of a percent: "41.23%".
    static QString WinChance(Chance chance);
    // One decision as a sentence: "Stopped on 15 with 9♦ 6♣: stopping wins
    // 36.7%, another card 41.2%; another card was better, cost 0.90$."
    static QString DecisionSentence(const Decision& decision, std::span<const CardNumber> held,
                                    int bet);

private:
    static QString MovePhrase(const Decision& decision);
};

}  // namespace kestrune
