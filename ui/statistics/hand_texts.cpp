#include "ui/statistics/hand_texts.h"

#include <QLocale>
#include <QStringList>

#include "game/odds.h"
#include "ui/number_texts.h"
#include "ui/statistics/statistics_texts.h"

namespace kestrune {

namespace {

QString CardsText(std::span<const CardNumber> cards) {
    QStringList texts;
    for (const CardNumber card : cards) texts.append(HandTexts::Card(card));
    return texts.join(u' ');
}

}  // namespace

QString HandTexts::When(const QDateTime& time) {
    const QDateTime local = time.toLocalTime();
    const bool thisYear = local.date().year() == QDate::currentDate().year();
    // Each language writes a day and month its own way ("5. März", "5. 3."),
    // so the pattern is the translator's.
    return QLocale().toString(
        local, thisYear
                   //: When a hand was settled, this year: a QDateTime format, e.g.
                   //: "5 Mar 14:03". d day, M month's number, MMM its short name, HH:mm
                   //: the time. Write it as dates are written in your language.
                   ? tr("d MMM HH:mm")
                   //: When a hand was settled, another year: as "d MMM HH:mm" with the
                   //: year, yyyy, e.g. "5 Mar 2025 14:03".
                   : tr("d MMM yyyy HH:mm"));
}

QString HandTexts::Card(CardNumber card) {
    static const QString kSuits = QStringLiteral("♣♦♥♠");
    QString rank;
    switch (CardRank(card)) {
        case 1:
            //: The ace in a card's short name, as in "A♠".
            rank = tr("A");
            break;
        case 11:
            //: The jack in a card's short name, as in "J♠".
            rank = tr("J");
            break;
        case 12:
            //: The queen in a card's short name, as in "Q♠".
            rank = tr("Q");
            break;
        case 0:
            //: The king in a card's short name, as in "K♠".
            rank = tr("K");
            break;
        default:
            rank = QString::number(CardRank(card));
    }
    return rank + kSuits[static_cast<int>(CardSuit(card))];
}

QString HandTexts::CardsAndPoints(std::span<const CardNumber> cards, int points) {
    //: Cards and their points, e.g. "9♦ K♠ 5♣ (18)".
    return tr("%1 (%2)").arg(CardsText(cards)).arg(points);
}

QString HandTexts::Result(const history::ReviewedHand& hand) {
    //: A hand's result in the list of hands.
    return hand.won ? tr("won") : tr("lost");
}

QString HandTexts::Moves(const history::ReviewedHand& hand) {
    QStringList moves;
    for (const Decision& decision : hand.decisions) {
        //: A move marked right (the best one) or wrong, e.g. "Stop on 17 ✗".
        moves.append(tr("%1 %2").arg(Move(decision.move, decision.points),
                                     decision.IsBest() ? QStringLiteral("✓") : QStringLiteral("✗")));
    }
    return moves.join(QStringLiteral("  "));
}

QString HandTexts::Cost(const history::ReviewedHand& hand) {
    return hand.mistakes > 0 ? StatisticsTexts::ExpectedMoney(hand.cost) : QString();
}

QString HandTexts::MovePhrase(const Decision& decision) {
    if (decision.move == PlayerMove::Stop) {
        //: Part of a hand read by a screen reader: a wrong Stop.
        return tr("you stopped on %1 where another card was better").arg(decision.points);
    }
    //: Part of a hand read by a screen reader: a wrong More card.
    return tr("you took another card on %1 where stopping was better").arg(decision.points);
}

QString HandTexts::Sentence(const ShownHand& hand) {
    const history::ReviewedHand& judged = hand.judged;
    QStringList moves;
    for (const Decision& decision : judged.decisions) {
        if (!decision.IsBest()) moves.append(MovePhrase(decision));
    }
    QString play;
    if (!moves.isEmpty()) {
        //: Joins two wrong moves of one hand.
        play = moves.join(tr(" and "));
    } else if (!judged.decisions.empty()) {
        //: Part of a hand read by a screen reader.
        play = tr("every move was the best");
    } else {
        //: Part of a hand read by a screen reader: the first two cards made 20 or 21.
        play = tr("no choice to make");
    }
    const QString result =
        judged.won
            //: Part of a hand read by a screen reader: the player's points, then the computer's.
            ? tr("won %1 to %2").arg(judged.playerPoints).arg(judged.computerPoints)
            //: Part of a hand read by a screen reader: the player's points, then the computer's.
            : tr("lost %1 to %2").arg(judged.playerPoints).arg(judged.computerPoints);
    const QString number = StatisticsTexts::Count(hand.row.id);
    const QString bet = NumberTexts::Money(hand.row.bet);
    if (judged.mistakes == 0) {
        //: A hand read by a screen reader: its number, when, the bet, the moves, the result.
        return tr("Hand %1, %2, bet %3: %4, %5")
            .arg(number, When(hand.row.settled), bet, play, result);
    }
    //: A hand read by a screen reader: its number, when, the bet, the wrong moves,
    //: the result and what the wrong moves cost.
    return tr("Hand %1, %2, bet %3: %4, %5, cost %6")
        .arg(number, When(hand.row.settled), bet, play, result, Cost(judged));
}

QString HandTexts::Move(PlayerMove move, int points) {
    //: A More card pressed on these points: the move another card.
    if (move == PlayerMove::Draw) return tr("Another card on %1").arg(points);
    //: A Stop pressed on these points.
    return tr("Stop on %1").arg(points);
}

QString HandTexts::BestMove(kestrune::BestMove move) {
    //: The best move of a decision.
    return move == BestMove::Draw ? tr("Another card") : tr("Stop");
}

QString HandTexts::WinChance(Chance chance) {
    constexpr int kDecimals = 2;
    return NumberTexts::Percent(chance.Value(), kDecimals);
}

QString HandTexts::DecisionSentence(const Decision& decision, std::span<const CardNumber> held,
                                    int bet) {
    const HandOdds odds = OddsFor(decision.points, decision.cardCount);
    const QString move =
        decision.move == PlayerMove::Draw
            //: A decision read by a screen reader: the points and the cards then.
            ? tr("Took another card on %1 with %2").arg(decision.points).arg(CardsText(held))
            //: A decision read by a screen reader: the points and the cards then.
            : tr("Stopped on %1 with %2").arg(decision.points).arg(CardsText(held));
    //: A decision read by a screen reader: each move's chance to win (not winnings),
    //: e.g. "stopping had a 36.70% chance to win, another card 39.90%".
    const QString chances = tr("stopping had a %1 chance to win, another card %2")
                                .arg(WinChance(odds.winIfStop), WinChance(odds.winIfDraw));
    if (decision.IsBest()) {
        //: A decision read by a screen reader whose move was the best.
        return tr("%1: %2; the best move.").arg(move, chances);
    }
    const QString better = decision.best == BestMove::Draw
                               //: A decision read by a screen reader: the better move.
                               ? tr("another card was better")
                               //: A decision read by a screen reader: the better move.
                               : tr("stopping was better");
    //: A decision read by a screen reader that was not the best move, with its cost.
    return tr("%1: %2; %3, cost %4.")
        .arg(move, chances, better, StatisticsTexts::ExpectedMoney(CostOf(decision, bet)));
}

}  // namespace kestrune
