#include "history/older_history.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <array>

#include "history/hand_writer.h"
#include "history/stored_form.h"

namespace kestrune::history {
namespace {

// Times were UTC in ISO 8601 ("2026-01-02T10:00:00.000Z"), cards card numbers
// in text ("9,18,2").
QDateTime OlderTime(const QVariant& text) {
    return QDateTime::fromString(text.toString(), Qt::ISODateWithMs);
}

// Nothing when a number is no card, or there are more than a pack.
std::optional<QList<qint32>> OlderCards(const QVariant& text) {
    const QStringList numbers = text.toString().split(u',', Qt::SkipEmptyParts);
    if (numbers.size() > kCardsInPack) return std::nullopt;
    QList<qint32> cards;
    for (const QString& number : numbers) {
        bool isNumber = false;
        const int card = number.toInt(&isNumber);
        if (!isNumber || !IsCardNumber(card)) return std::nullopt;
        cards.append(card);
    }
    return cards;
}

}  // namespace

Outcome SetOlderHistoryAside(QSqlDatabase& db) {
    constexpr std::array<const char*, 7> kSteps = {
        // Version 2's indexes, totals and mistakes are made again.
        "DROP INDEX IF EXISTS hands_by_game",
        "DROP INDEX IF EXISTS decisions_by_hand",
        "DROP TABLE IF EXISTS totals",
        "DROP TABLE IF EXISTS mistakes",
        // The rules tell the decisions from the cards.
        "DROP TABLE decisions",
        "ALTER TABLE games RENAME TO older_games",
        "ALTER TABLE hands RENAME TO older_hands",
    };
    for (const char* step : kSteps) {
        if (Outcome failed = Exec(db, QString::fromLatin1(step))) return failed;
    }
    return std::nullopt;
}

Outcome RewriteOlderHistory(QSqlDatabase& db) {
    // The games with their counters at 0; each hand adds itself below.
    if (Outcome failed = Exec(db, QStringLiteral(
            "INSERT INTO games (id, player_name, started, ended, start_money, end_money, finished)"
            " SELECT id, player_name, CAST(strftime('%s', started) AS INTEGER),"
            " CAST(strftime('%s', ended) AS INTEGER), start_money, end_money, finished"
            " FROM older_games ORDER BY id")))
        return failed;
    QSqlQuery hands(db);
    hands.setForwardOnly(true);
    if (!hands.exec(QStringLiteral(
            "SELECT id, game_id, settled, bet, player_cards, computer_cards, money_after"
            " FROM older_hands ORDER BY id")))
        return FailureOf(hands);
    HandWriter writer(db);
    while (hands.next()) {
        HandRecord hand;
        hand.settled = OlderTime(hands.value(2));
        hand.bet = hands.value(3).toInt();
        const auto player = OlderCards(hands.value(4));
        const auto computer = OlderCards(hands.value(5));
        if (!player || !computer) {
            return StoredValueDamaged(
                QStringLiteral("the cards of hand %1").arg(hands.value(0).toLongLong()));
        }
        hand.playerCards = *player;
        hand.computerCards = *computer;
        hand.moneyAfter = hands.value(6).toInt();
        if (Outcome failed =
                writer.Rewrite(hands.value(1).toLongLong(), hands.value(0).toLongLong(), hand))
            return failed;
    }
    if (hands.lastError().isValid()) return FailureOf(hands);
    hands.finish();
    for (const char* table : {"older_hands", "older_games"}) {
        if (Outcome failed = Exec(db, QStringLiteral("DROP TABLE ") + QLatin1String(table)))
            return failed;
    }
    return std::nullopt;
}

}  // namespace kestrune::history
