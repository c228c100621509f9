#include "ui/statistics/statistics_texts.h"

#include <QLocale>

#include "game/odds.h"
#include "ui/number_texts.h"

namespace kestrune {

using history::Lifetime;
using history::Move;

QString StatisticsTexts::Count(qint64 count) { return QLocale().toString(count); }

QString StatisticsTexts::Money(qint64 amount) { return NumberTexts::Money(Count(amount)); }

QString StatisticsTexts::ExpectedMoney(double amount) {
    return NumberTexts::Money(QLocale().toString(amount, 'f', 2));
}

QString StatisticsTexts::WinRate(const Lifetime& figures) {
    if (figures.hands == 0) return {};
    return NumberTexts::Percent(double(figures.won) / double(figures.hands));
}

QString StatisticsTexts::BestPlayWinRate() { return NumberTexts::Percent(WinFromDeal().Value(), 2); }

QString StatisticsTexts::Hands(qint32 hands) {
    //: A number of hands: a streak of won or lost hands, or the hands of a game.
    return tr("%n hand(s)", nullptr, hands);
}

QString StatisticsTexts::BestMoveShare(const Lifetime& figures) {
    if (figures.decisions == 0) return {};
    const QString share =
        NumberTexts::Percent(double(figures.bestDecisions) / double(figures.decisions));
    //: The share of the player's decisions that were the best move, e.g.
    //: "87.5% of 240 decisions".
    return tr("%1 of %Ln decision(s)", nullptr, int(figures.decisions)).arg(share);
}

QString StatisticsTexts::CommonMistake(const std::optional<history::CommonMistake>& mistake) {
    //: Where the player most often left the best move: nowhere.
    if (!mistake) return tr("none, every move was the best");
    const int times = mistake->count;
    const bool oneTotal = mistake->lowTotal == mistake->highTotal;
    QString text;
    if (mistake->move == Move::Stop) {
        //: The most common mistake: Stop on these points when another card was better,
        //: e.g. "stop on 14–17, 23 times".
        text = oneTotal ? tr("stop on %1, %Ln time(s)", nullptr, times)
                        : tr("stop on %1–%2, %Ln time(s)", nullptr, times);
    } else {
        //: The most common mistake: another card on these points when stopping was
        //: better, e.g. "another card on 18–19, 2 times".
        text = oneTotal ? tr("another card on %1, %Ln time(s)", nullptr, times)
                        : tr("another card on %1–%2, %Ln time(s)", nullptr, times);
    }
    text = text.arg(mistake->lowTotal);
    return oneTotal ? text : text.arg(mistake->highTotal);
}

QString StatisticsTexts::Summary(const Lifetime& figures) {
    if (figures.hands == 0) return NothingPlayed();
    //: Read by a screen reader as the statistics window opens.
    const QString hands = tr("You have played %Ln hand(s).", nullptr, int(figures.hands));
    if (figures.decisions == 0) return hands;
    const QString share =
        NumberTexts::Percent(double(figures.bestDecisions) / double(figures.decisions));
    //: Read by a screen reader as the statistics window opens, after the hands played.
    return hands + QLatin1Char(' ') + tr("%1 of your decisions were the best move.").arg(share);
}

QString StatisticsTexts::NothingPlayed() { return tr("No hands have been played yet."); }

QString StatisticsTexts::NoDecisions() { return tr("No decisions have been recorded yet."); }

//: In place of the best money a finished game ended with.
QString StatisticsTexts::NoGameFinished() { return tr("none yet"); }

QString StatisticsTexts::Unreadable() { return tr("Your hand history could not be read."); }

QString StatisticsTexts::GameItem(const history::GameSummary& game) {
    const QString money = Money(game.endMoney);
    if (game.inPlay) {
        //: The game in play in the list of games: the player's name and money.
        return tr("Current game, %1, %2").arg(game.playerName, money);
    }
    // To the minute, in the player's local time: some locales' short format
    // (C's) has the seconds too, which would crowd the list.
    QString format = QLocale().dateTimeFormat(QLocale::ShortFormat);
    format.remove(QStringLiteral(":ss"));
    const QString started = QLocale().toString(game.started.toLocalTime(), format);
    if (!game.finished) {
        //: A game in the list of games that was not ended through Finish game:
        //: when it started, the player's name and the money after its last hand.
        return tr("%1, %2, %3, unfinished").arg(started, game.playerName, money);
    }
    //: A finished game in the list of games: when it started, the player's
    //: name and the money it ended with.
    return tr("%1, %2, %3").arg(started, game.playerName, money);
}

}  // namespace kestrune
