#include "history/hand_history.h"

#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

#include "history/exact_text.h"
#include "history/history_log.h"
#include "history/lifetime_query.h"

namespace kestrune::history {
namespace {

QString MoveName(Move move) { return move == Move::Draw ? QStringLiteral("draw") : QStringLiteral("stop"); }

QString TimeText(const QDateTime& time) { return time.toUTC().toString(Qt::ISODateWithMs); }

// Points the hand at its game's row, making one when there is none: the first
// hand of a game, or a game whose row went with Reset statistics.
Outcome WriteGame(QSqlDatabase& db, GameEntry& game, const HandRecord& hand) {
    if (game.id != 0) {
        QSqlQuery update(db);
        update.prepare(
            QStringLiteral("UPDATE games SET end_money = ?, hands = hands + 1 WHERE id = ?"));
        update.addBindValue(hand.moneyAfter);
        update.addBindValue(game.id);
        if (!update.exec()) return FailureOf(update);
        if (update.numRowsAffected() == 1) return std::nullopt;
        // The game goes on in a history that has forgotten its start.
        game.started = hand.settled;
        game.startMoney = hand.won ? hand.moneyAfter - hand.bet : hand.moneyAfter + hand.bet;
    }
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral(
        "INSERT INTO games (player_name, started, start_money, end_money, hands)"
        " VALUES (?, ?, ?, ?, 1)"));
    insert.addBindValue(game.playerName);
    insert.addBindValue(TimeText(game.started));
    insert.addBindValue(game.startMoney);
    insert.addBindValue(hand.moneyAfter);
    if (!insert.exec()) return FailureOf(insert);
    game.id = insert.lastInsertId().toLongLong();
    return std::nullopt;
}

Outcome WriteDecision(QSqlDatabase& db, qint64 handId, const DecisionRecord& decision) {
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral(
        "INSERT INTO decisions (hand_id, cards, points, card_count, move, best_move,"
        " move_win, best_win, move_win_exact, best_win_exact)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    insert.addBindValue(handId);
    insert.addBindValue(CardsText(decision.cards));
    insert.addBindValue(decision.points);
    insert.addBindValue(static_cast<qint32>(decision.cards.size()));
    insert.addBindValue(MoveName(decision.move));
    insert.addBindValue(MoveName(decision.bestMove));
    insert.addBindValue(decision.moveWin.Value());
    insert.addBindValue(decision.bestWin.Value());
    insert.addBindValue(ExactText(decision.moveWin));
    insert.addBindValue(ExactText(decision.bestWin));
    if (!insert.exec()) return FailureOf(insert);
    if (decision.moveWin == decision.bestWin) return std::nullopt;
    QSqlQuery mistake(db);
    mistake.prepare(QStringLiteral(
        "INSERT INTO mistakes VALUES (?, ?, 1)"
        " ON CONFLICT (move, points) DO UPDATE SET count = count + 1"));
    mistake.addBindValue(MoveName(decision.move));
    mistake.addBindValue(decision.points);
    if (!mistake.exec()) return FailureOf(mistake);
    return std::nullopt;
}

// Adds the hand and its decisions to the running totals.
Outcome AddToTotals(QSqlDatabase& db, const HandRecord& hand) {
    QSqlQuery last(db);
    if (!last.exec(QStringLiteral("SELECT streak FROM totals WHERE id = 1")) || !last.next())
        return FailureOf(last);
    const qint32 before = last.value(0).toInt();
    last.finish();
    const qint32 streak = hand.won ? std::max(before, 0) + 1 : std::min(before, 0) - 1;
    qint64 best = 0;
    double cost = 0.0;
    for (const DecisionRecord& decision : hand.decisions) {
        if (decision.moveWin == decision.bestWin) {
            ++best;
        } else {
            cost += 2.0 * hand.bet * (decision.bestWin.Value() - decision.moveWin.Value());
        }
    }
    QSqlQuery update(db);
    update.prepare(QStringLiteral(
        "UPDATE totals SET hands = hands + 1, won = won + ?, lost = lost + ?,"
        " money_won = money_won + ?, money_lost = money_lost + ?,"
        " biggest_win = MAX(biggest_win, ?), biggest_loss = MAX(biggest_loss, ?), streak = ?,"
        " longest_winning = MAX(longest_winning, ?), longest_losing = MAX(longest_losing, ?),"
        " decisions = decisions + ?, best_decisions = best_decisions + ?,"
        " expected_cost = expected_cost + ? WHERE id = 1"));
    const qint32 won = hand.won ? hand.bet : 0;
    const qint32 lost = hand.won ? 0 : hand.bet;
    for (const QVariant& value :
         {QVariant(hand.won ? 1 : 0), QVariant(hand.won ? 0 : 1), QVariant(won), QVariant(lost),
          QVariant(won), QVariant(lost), QVariant(streak), QVariant(std::max(streak, 0)),
          QVariant(std::max(-streak, 0)), QVariant(static_cast<qint64>(hand.decisions.size())),
          QVariant(best), QVariant(cost)})
        update.addBindValue(value);
    if (!update.exec()) return FailureOf(update);
    return std::nullopt;
}

Outcome WriteHand(QSqlDatabase& db, GameEntry& game, const HandRecord& hand) {
    if (Outcome failed = WriteGame(db, game, hand)) return failed;
    if (Outcome failed = AddToTotals(db, hand)) return failed;
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral(
        "INSERT INTO hands (game_id, settled, bet, player_cards, player_points,"
        " computer_cards, computer_points, won, money_after)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    insert.addBindValue(game.id);
    insert.addBindValue(TimeText(hand.settled));
    insert.addBindValue(hand.bet);
    insert.addBindValue(CardsText(hand.playerCards));
    insert.addBindValue(hand.playerPoints);
    insert.addBindValue(CardsText(hand.computerCards));
    insert.addBindValue(hand.computerPoints);
    insert.addBindValue(hand.won ? 1 : 0);
    insert.addBindValue(hand.moneyAfter);
    if (!insert.exec()) return FailureOf(insert);
    const qint64 handId = insert.lastInsertId().toLongLong();
    for (const DecisionRecord& decision : hand.decisions) {
        if (Outcome failed = WriteDecision(db, handId, decision)) return failed;
    }
    return std::nullopt;
}

}  // namespace

HandHistory::HandHistory(QString folder) : file_(std::move(folder)) {}

void HandHistory::Tell(const HistoryNotice& notice) {
    if (notify_) notify_(notice);
}

void HandHistory::TellNotKept(const char* what, const SqlFailure& cause) {
    qCWarning(lcHistory, "%s %s: %s", what, qPrintable(file_.Path()), qPrintable(cause.text));
    if (toldNotKept_) return;
    toldNotKept_ = true;
    Tell({HistoryNotice::Kind::NotKept, file_.Path(), {}, false});
}

bool HandHistory::Ready() {
    if (file_.IsOpen()) return true;
    const HistoryFile::Opening opening = file_.Open();
    if (!opening.movedAside.isEmpty()) {
        Tell({HistoryNotice::Kind::MovedAside, file_.Path(), opening.movedAside, opening.foreign});
    }
    if (opening.failure) {
        TellNotKept("The history cannot be opened:", *opening.failure);
        return false;
    }
    return true;
}

bool HandHistory::Write(const char* what, const std::function<Outcome(QSqlDatabase&)>& write) {
    if (!Ready()) return false;
    Outcome failed = InWriteTransaction(file_.Database(), [&] { return write(file_.Database()); });
    if (failed && failed->FileDamaged()) {
        qCWarning(lcHistory, "%s is damaged: %s", qPrintable(file_.Path()),
                  qPrintable(failed->text));
        if (const std::optional<QString> aside = file_.MoveAside()) {
            Tell({HistoryNotice::Kind::MovedAside, file_.Path(), *aside, false});
            if (!Ready()) return false;
            failed = InWriteTransaction(file_.Database(),
                                        [&] { return write(file_.Database()); });
        }
    }
    if (failed) TellNotKept(what, *failed);
    return !failed;
}

bool HandHistory::RecordHand(GameEntry& game, const HandRecord& hand) {
    GameEntry written = game;
    const bool kept = Write("A hand cannot be written to", [&](QSqlDatabase& db) {
        written = game;
        return WriteHand(db, written, hand);
    });
    if (kept) game = written;
    return kept;
}

bool HandHistory::EndGame(qint64 gameId, bool finished, const QDateTime& ended) {
    return Write("The end of a game cannot be written to", [&](QSqlDatabase& db) -> Outcome {
        QSqlQuery update(db);
        update.prepare(QStringLiteral("UPDATE games SET ended = ?, finished = ? WHERE id = ?"));
        update.addBindValue(TimeText(ended));
        update.addBindValue(finished ? 1 : 0);
        update.addBindValue(gameId);
        if (!update.exec()) return FailureOf(update);
        return std::nullopt;
    });
}

bool HandHistory::Reset() {
    return Write("The statistics cannot be reset in", [](QSqlDatabase& db) -> Outcome {
        for (const char* table : {"decisions", "hands", "games", "mistakes"}) {
            if (Outcome failed = Exec(db, QStringLiteral("DELETE FROM ") + QLatin1String(table)))
                return failed;
        }
        return Exec(db, QStringLiteral(
                            "UPDATE totals SET hands = 0, won = 0, lost = 0, money_won = 0,"
                            " money_lost = 0, biggest_win = 0, biggest_loss = 0, streak = 0,"
                            " longest_winning = 0, longest_losing = 0, decisions = 0,"
                            " best_decisions = 0, expected_cost = 0"));
    });
}

std::optional<Lifetime> HandHistory::LifetimeFigures() {
    if (!Ready()) return std::nullopt;
    return ReadLifetime(file_.Database());
}

std::optional<QList<GameSummary>> HandHistory::Games() {
    if (!Ready()) return std::nullopt;
    return ReadGames(file_.Database());
}

std::optional<MoneyLine> HandHistory::MoneyOf(qint64 gameId) {
    if (!Ready()) return std::nullopt;
    return ReadMoneyLine(file_.Database(), gameId);
}

}  // namespace kestrune::history
