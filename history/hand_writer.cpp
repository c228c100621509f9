/*
 * Writes settled hands into the history database through statements prepared once in the
 * constructor and rerun for each hand. Write adds the hand to its game's row, making that row
 * first when needed, then AddHand inserts the hand and folds its judged figures into the totals,
 * blocks, long blocks and mistake tallies. Each step returns an Outcome, empty on success, and the
 * first failure stops the rest.
 */
#include "history/hand_writer.h"

#include <QVariant>
#include <initializer_list>

#include "history/stored_form.h"

namespace kestrune::history {
namespace {

// Hand number n falls in block (n - 1) / 100 and long block (n - 1) / 1000: hands 1 to 100 make
// block 0, and hand 101 starts block 1.
constexpr int kHandsInBlock = 100;
constexpr int kHandsInLongBlock = 1000;

// The query is returned even when preparing failed, so each later run reports its failure through
// Run.
QSqlQuery Prepared(const QSqlDatabase& db, const QString& statement) {
    QSqlQuery query(db);
    // A statement that cannot be prepared fails each time it runs, as only
    // "parameter count mismatch": a damaged file is marked here.
    if (!query.prepare(statement)) FailureOf(query);
    return query;
}

QSqlQuery Prepared(const QSqlDatabase& db, const char* statement) {
    return Prepared(db, QString::fromLatin1(statement));
}

// Adds a hand's decisions to its block in `table`, blocks or long_blocks.
QString AddToBlockIn(const char* table) {
    // The first hand of a block inserts its row with hands 1; each later one adds to that row. The
    // values are bound as block, decisions, best decisions, cost.
    return QStringLiteral("INSERT INTO %1 VALUES (?, 1, ?, ?, ?) ON CONFLICT (block) DO UPDATE SET"
                          " hands = hands + 1, decisions = decisions + excluded.decisions,"
                          " best_decisions = best_decisions + excluded.best_decisions,"
                          " cost = cost + excluded.cost")
        .arg(QLatin1String(table));
}

// Binds by position in the order given, so each list must follow its statement's placeholders.
Outcome Run(QSqlQuery& query, std::initializer_list<QVariant> values) {
    int index = 0;
    for (const QVariant& value : values) query.bindValue(index++, value);
    if (!query.exec()) return FailureOf(query);
    return std::nullopt;
}

QString MoveName(PlayerMove move) {
    return move == PlayerMove::Draw ? QStringLiteral("draw") : QStringLiteral("stop");
}

}  // namespace

HandWriter::HandWriter(const QSqlDatabase& db)
    : addToGame_(Prepared(db,
          "UPDATE games SET end_money = ?, hands = hands + 1, decisions = decisions + ?,"
          " best_decisions = best_decisions + ?, cost = cost + ? WHERE id = ?")),
      insertGame_(Prepared(db,
          "INSERT INTO games (player_name, started, start_money, end_money) VALUES (?, ?, ?, ?)")),
      endGame_(Prepared(db, "UPDATE games SET ended = ?, finished = ? WHERE id = ?")),
      insertHand_(Prepared(db,
          "INSERT INTO hands (id, game_id, settled, bet, player_cards, computer_cards,"
          " money_after, mistakes) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")),
      // A run of wins counts above 0 and a run of losses below; every value
      // on the right is the one before this hand.
      addToTotals_(Prepared(db,
          "UPDATE totals SET hands = hands + 1, won = won + ?, lost = lost + ?,"
          " money_won = money_won + ?, money_lost = money_lost + ?,"
          " biggest_win = MAX(biggest_win, ?), biggest_loss = MAX(biggest_loss, ?),"
          " streak = CASE WHEN ? THEN MAX(streak, 0) + 1 ELSE MIN(streak, 0) - 1 END,"
          " longest_winning = MAX(longest_winning, CASE WHEN ? THEN MAX(streak, 0) + 1 ELSE 0 END),"
          " longest_losing = MAX(longest_losing, CASE WHEN ? THEN 0 ELSE 1 - MIN(streak, 0) END),"
          " decisions = decisions + ?, best_decisions = best_decisions + ?,"
          " expected_cost = expected_cost + ? WHERE id = 1")),
      addToBlock_(Prepared(db, AddToBlockIn("blocks"))),
      addToLongBlock_(Prepared(db, AddToBlockIn("long_blocks"))),
      addMistake_(Prepared(db,
          "INSERT INTO mistakes VALUES (?, ?, 1)"
          " ON CONFLICT (move, points) DO UPDATE SET count = count + 1")) {}

// A game with id 0, or one the update finds no row for, gets a new row before the hand is added;
// the game row is always updated before the hand row goes in.
Outcome HandWriter::Write(GameEntry& game, const HandRecord& hand) {
    const JudgedHand judged = Judge(hand);
    bool found = false;
    if (game.id != 0) {
        if (Outcome failed = AddToGame(game.id, hand, judged, found)) return failed;
        if (!found) {
            // The game goes on in a history that has forgotten its start.
            game.started = hand.settled;
            // The money before this hand: a won bet of 10 ending on 110 started from 100, and a
            // lost one ending on 90 also started from 100.
            game.startMoney = judged.won ? hand.moneyAfter - hand.bet : hand.moneyAfter + hand.bet;
        }
    }
    if (!found) {
        if (Outcome failed = InsertGame(game)) return failed;
        if (Outcome failed = AddToGame(game.id, hand, judged, found)) return failed;
    }
    // A null id: the number the insert gets is read back in AddHand.
    return AddHand(game.id, QVariant(QMetaType::fromType<qint64>()), hand, judged);
}

Outcome HandWriter::Rewrite(qint64 gameId, qint64 handId, const HandRecord& hand) {
    const JudgedHand judged = Judge(hand);
    bool found = false;
    // Whether the game row was found is not checked: the hand goes in under gameId either way.
    if (Outcome failed = AddToGame(gameId, hand, judged, found)) return failed;
    return AddHand(gameId, handId, hand, judged);
}

Outcome HandWriter::EndGame(qint64 gameId, bool finished, const QDateTime& ended) {
    return Run(endGame_, {StoredSeconds(ended), finished ? 1 : 0, gameId});
}

// found is true only when exactly one game row was updated; an id with no row is no failure and
// only leaves found false.
Outcome HandWriter::AddToGame(qint64 gameId, const HandRecord& hand, const JudgedHand& judged,
                              bool& found) {
    if (Outcome failed = Run(addToGame_, {hand.moneyAfter, judged.decisions, judged.bestDecisions,
                                          judged.cost, gameId}))
        return failed;
    found = addToGame_.numRowsAffected() == 1;
    return std::nullopt;
}

// The new row's end money starts at the start money; the AddToGame that follows sets it to this
// hand's money and counts the hand.
Outcome HandWriter::InsertGame(GameEntry& game) {
    if (Outcome failed = Run(insertGame_, {game.playerName, StoredSeconds(game.started),
                                           game.startMoney, game.startMoney}))
        return failed;
    game.id = insertGame_.lastInsertId().toLongLong();
    return std::nullopt;
}

// No transaction is opened here, so a failure part way leaves the earlier statements already run.
Outcome HandWriter::AddHand(qint64 gameId, const QVariant& handId, const HandRecord& hand,
                            const JudgedHand& judged) {
    if (Outcome failed = Run(insertHand_,
                             {handId, gameId, StoredSeconds(hand.settled), hand.bet,
                              CardBytes(hand.playerCards), CardBytes(hand.computerCards),
                              hand.moneyAfter, static_cast<int>(judged.mistakes.size())}))
        return failed;
    const qint64 number = insertHand_.lastInsertId().toLongLong();
    const int won = judged.won ? 1 : 0;
    const int moneyWon = judged.won ? hand.bet : 0;
    const int moneyLost = judged.won ? 0 : hand.bet;
    // Bound as won and lost, then money won and lost twice, as sums and as biggest candidates,
    // then won for each of the three streak tests. A streak of -3 with a win becomes 1; a streak
    // of 2 with a loss becomes -1.
    if (Outcome failed = Run(addToTotals_, {won, 1 - won, moneyWon, moneyLost, moneyWon, moneyLost,
                                            won, won, won, judged.decisions,
                                            judged.bestDecisions, judged.cost}))
        return failed;
    if (Outcome failed = Run(addToBlock_, {(number - 1) / kHandsInBlock, judged.decisions,
                                           judged.bestDecisions, judged.cost}))
        return failed;
    if (Outcome failed = Run(addToLongBlock_, {(number - 1) / kHandsInLongBlock,
                                               judged.decisions, judged.bestDecisions, judged.cost}))
        return failed;
    // One tally per mistake, keyed by move name and points; a repeat of the same pair counts up.
    for (const Decision& mistake : judged.mistakes) {
        if (Outcome failed = Run(addMistake_, {MoveName(mistake.move), mistake.points}))
            return failed;
    }
    return std::nullopt;
}

}  // namespace kestrune::history
