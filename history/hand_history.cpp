#include "history/hand_history.h"

#include <QSqlQuery>
#include <QVariant>

#include "history/exact_text.h"
#include "history/history_log.h"
#include "history/lifetime_query.h"

namespace kestrune::history {
namespace {

QString MoveName(Move move) { return move == Move::Draw ? QStringLiteral("draw") : QStringLiteral("stop"); }

QString TimeText(const QDateTime& time) { return time.toUTC().toString(Qt::ISODateWithMs); }

// The run of wins (positive) or losses (negative) this hand ends, after the
// last hand kept.
std::variant<qint32, SqlFailure> StreakAfter(QSqlDatabase& db, bool won) {
    QSqlQuery last(db);
    if (!last.exec(QStringLiteral("SELECT streak FROM hands ORDER BY id DESC LIMIT 1")))
        return FailureOf(last);
    const qint32 before = last.next() ? last.value(0).toInt() : 0;
    if (won) return before > 0 ? before + 1 : 1;
    return before < 0 ? before - 1 : -1;
}

// Points the hand at its game's row, making one when there is none: the first
// hand of a game, or a game whose row went with Reset statistics.
Outcome WriteGame(QSqlDatabase& db, GameEntry& game, const HandRecord& hand) {
    if (game.id != 0) {
        QSqlQuery update(db);
        update.prepare(QStringLiteral("UPDATE games SET end_money = ? WHERE id = ?"));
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
        "INSERT INTO games (player_name, started, start_money, end_money) VALUES (?, ?, ?, ?)"));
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
    return std::nullopt;
}

Outcome WriteHand(QSqlDatabase& db, GameEntry& game, const HandRecord& hand) {
    if (Outcome failed = WriteGame(db, game, hand)) return failed;
    const auto streak = StreakAfter(db, hand.won);
    if (const auto* failed = std::get_if<SqlFailure>(&streak)) return *failed;
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral(
        "INSERT INTO hands (game_id, settled, bet, player_cards, player_points,"
        " computer_cards, computer_points, won, money_after, streak)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    insert.addBindValue(game.id);
    insert.addBindValue(TimeText(hand.settled));
    insert.addBindValue(hand.bet);
    insert.addBindValue(CardsText(hand.playerCards));
    insert.addBindValue(hand.playerPoints);
    insert.addBindValue(CardsText(hand.computerCards));
    insert.addBindValue(hand.computerPoints);
    insert.addBindValue(hand.won ? 1 : 0);
    insert.addBindValue(hand.moneyAfter);
    insert.addBindValue(std::get<qint32>(streak));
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
        for (const char* table : {"decisions", "hands", "games"}) {
            if (Outcome failed = Exec(db, QStringLiteral("DELETE FROM ") + QLatin1String(table))) return failed;
        }
        return std::nullopt;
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
