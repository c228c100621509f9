#include "ui/access/table_news.h"

#include <QStringList>

namespace kestrune {

namespace {

QString Sentence(const QString& text) {
    return text.isEmpty() ? text : text + QLatin1Char('.');
}

QString Captioned(const QString& caption, const QString& value) {
    return Sentence(caption + QLatin1Char(' ') + value);
}

// The cards dealt into the same hand since `before`; empty when the table
// holds another hand (or none).
QStringList CardsAdded(const TableWords& before, const TableWords& now) {
    if (before.name != now.name || before.cards.isEmpty() ||
        now.cards.size() <= before.cards.size() ||
        now.cards.mid(0, before.cards.size()) != before.cards)
        return {};
    return now.cards.mid(before.cards.size());
}

}  // namespace

SpokenTable SpokenTable::Of(TableWords table, const QString& result, const QString& playerPoints,
                            const QString& computerPoints, const QString& moneyCaption,
                            const QString& money, const QString& betCaption,
                            const QString& bet) {
    //: The result with the player's points and the computer's, e.g. "You WIN, 20 against 19."
    const QString settled =
        result.isEmpty() ? result : tr("%1, %2 to %3.").arg(result, playerPoints, computerPoints);
    return {std::move(table), settled, Captioned(moneyCaption, money), Captioned(betCaption, bet)};
}

QString SpokenTable::Whole() const {
    QStringList sentences{Sentence(table.name), table.description};
    if (!result.isEmpty()) sentences << result;
    sentences << money << bet;
    return sentences.join(QLatin1Char(' '));
}

QString SpokenTable::NewsSince(const SpokenTable& before) const {
    QStringList news;
    if (table.name != before.table.name || table.cards != before.table.cards) {
        const QStringList added = CardsAdded(before.table, table);
        if (!added.isEmpty())
            news << Sentence(TableWords::Listed(added));
        else if (!table.cards.isEmpty())
            //: A hand as it comes on the table: whose it is, then its cards, e.g.
            //: "Your hand: five of diamonds, two of diamonds."
            news << tr("%1: %2.").arg(table.name, TableWords::Listed(table.cards));
        // A settled hand's points are told with the result, against the
        // player's: they say too that the computer went over 21.
        if (result.isEmpty()) news << table.points << table.over;
    }
    if (result != before.result) news << result;
    // A new bet is told with the money it is set against. The first hand
    // dealt on an empty table leaves out the bet the player has just typed
    // and the money every game starts with (the whole table, on its key, has
    // them); a settled hand tells its money.
    const bool firstHand =
        before.table.cards.isEmpty() && before.result.isEmpty() && result.isEmpty();
    if (!firstHand && bet != before.bet)
        news << bet << money;
    else if (!firstHand && money != before.money)
        news << money;
    if (table.odds != before.table.odds) news << table.odds;
    if (table.mistake != before.table.mistake) news << table.mistake;
    news.removeAll(QString());
    return news.join(QLatin1Char(' '));
}

}  // namespace kestrune
