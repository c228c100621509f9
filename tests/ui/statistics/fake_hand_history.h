// A history with figures fixed by the test, for the Statistics window.
#pragma once

#include <QMap>

#include "history/hand_history.h"

namespace kestrune::testing {

// Answers with what the test put in; nothing (unreadable) where it put
// nothing. Reset forgets everything, unless told to fail. It keeps no hand.
class FakeHandHistory final : public history::HandHistory {
public:
    // These hooks keep nothing: each write returns false, so the fake stays whatever the test set.
    void SetNotify(Notify) override {}
    bool RecordHand(history::GameEntry&, const history::HandRecord&) override { return false; }
    bool EndGame(qint64, bool, const QDateTime&) override { return false; }
    std::optional<history::Lifetime> LifetimeFigures() override { return lifetime; }
    // Keeps the order of `games` and takes the ones with an id below `beforeId`, stopping once
    // `count` are taken; a negative count takes all. With TwoGames, beforeId 7 and count 1 give
    // game 3 only.
    std::optional<QList<history::GameSummary>> GamesBefore(qint64 beforeId, int count) override {
        if (!games) return std::nullopt;
        QList<history::GameSummary> older;
        for (const history::GameSummary& game : *games) {
            if (game.id < beforeId && (count < 0 || older.size() < count)) older.append(game);
        }
        return older;
    }
    std::optional<history::MoneyLine> MoneyOf(qint64 gameId) override {
        // A game with no line is unreadable, not an empty line.
        if (!lines.contains(gameId)) return std::nullopt;
        return lines.value(gameId);
    }
    bool Reset() override {
        // Counted before the check, so a failing reset still shows in `resets`.
        ++resets;
        if (!resetWorks) return false;
        lifetime = history::Lifetime{};
        // An empty list, not nullopt: after a reset the games read as none rather than as
        // unreadable.
        games = QList<history::GameSummary>{};
        lines.clear();
        return true;
    }

    // A history of two games with every figure set: a game in play and a
    // finished one before it.
    static FakeHandHistory TwoGames();

    // Nullopt makes the matching read report the history as unreadable.
    std::optional<history::Lifetime> lifetime;
    std::optional<QList<history::GameSummary>> games;
    QMap<qint64, history::MoneyLine> lines;
    bool resetWorks = true;
    int resets = 0;
};

inline FakeHandHistory FakeHandHistory::TwoGames() {
    FakeHandHistory fake;
    history::Lifetime figures;
    figures.games = 2;
    figures.hands = 345;
    figures.won = 170;
    figures.lost = 175;
    figures.moneyWon = 1234;
    figures.moneyLost = 1300;
    figures.biggestWin = 100;
    figures.biggestLoss = 90;
    figures.bestFinalMoney = 350;
    figures.anyGameFinished = true;
    figures.longestWinningStreak = 7;
    figures.longestLosingStreak = 1;
    figures.decisions = 240;
    figures.bestDecisions = 210;
    figures.commonMistake = history::CommonMistake{history::Move::Stop, 14, 17, 23};
    figures.expectedCost = 37.4;
    fake.lifetime = figures;
    history::GameSummary current;
    current.id = 7;
    current.playerName = QStringLiteral("Ann");
    current.started = QDateTime(QDate(2026, 12, 13), QTime(9, 30));
    current.startMoney = 100;
    // The end money is the last value of this game's line below, so the list and the chart agree.
    current.endMoney = 150;
    current.hands = 5;
    current.inPlay = true;
    history::GameSummary earlier;
    earlier.id = 3;
    earlier.playerName = QStringLiteral("Bob");
    earlier.started = QDateTime(QDate(2026, 12, 12), QTime(20, 5));
    earlier.ended = QDateTime(QDate(2026, 12, 12), QTime(21, 0));
    earlier.startMoney = 100;
    earlier.endMoney = 350;
    earlier.finished = true;
    earlier.hands = 3;
    // Newest first, the order GamesBefore passes on.
    fake.games = QList<history::GameSummary>{current, earlier};
    // One value for the start plus one per hand: six values for game 7's 5 hands, four for game
    // 3's 3 hands.
    fake.lines[7] = {100, 90, 120, 90, 130, 150};
    fake.lines[3] = {100, 200, 300, 350};
    return fake;
}

}  // namespace kestrune::testing
