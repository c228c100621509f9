// The statistics window's figures written out in the session's language.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>

#include "history/statistics.h"

namespace kestrune {

// Each text is whole and translatable, with Qt's plural forms wherever a count
// is shown; money and percentages follow NumberTexts.
class StatisticsTexts {
    Q_DECLARE_TR_FUNCTIONS(StatisticsTexts)

public:
    // A count as the session's language writes its digits, e.g. "100 000" in Russian.
    static QString Count(qint64 count);
    static QString Money(qint64 amount);
    // "37.40$": an amount in expectation, to the cent.
    static QString ExpectedMoney(double amount);
    // Won out of all hands (a tie counts as won), or nothing without hands.
    static QString WinRate(const history::Lifetime& figures);
    // The share of hands best play wins, from the rules' exact odds: 48.35%.
    static QString BestPlayWinRate();
    // "7 hands": a streak's length, or the hands of a game.
    static QString Hands(qint32 hands);

    // "87.5% of 240 decisions", or nothing without decisions.
    static QString BestMoveShare(const history::Lifetime& figures);
    // "stopped on 14–17, 23 times"; "none" when every decision was the best.
    static QString CommonMistake(const std::optional<history::CommonMistake>& mistake);

    // The window in one or two sentences, for a screen reader as the window
    // opens: the hands played and the share of best moves.
    static QString Summary(const history::Lifetime& figures);
    // What the window says instead of figures when nothing has been played or
    // the history could not be read.
    static QString NothingPlayed();
    static QString NoDecisions();
    static QString NoGameFinished();
    static QString Unreadable();

    // One game of the list: when it started (in local time), who played and
    // the money it ended with; the game in play is named as such, and a game
    // not ended through Finish game is marked unfinished.
    static QString GameItem(const history::GameSummary& game);
};

}  // namespace kestrune
