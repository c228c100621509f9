#include "history/stored_form.h"

namespace kestrune::history {

QByteArray CardBytes(const QList<qint32>& cards) {
    QByteArray bytes;
    bytes.reserve(cards.size());
    for (const qint32 card : cards) bytes.append(static_cast<char>(card));
    return bytes;
}

bool IsCardNumber(qint64 number) { return number >= 1 && number <= kCardsInPack; }

std::optional<std::vector<CardNumber>> CardsOf(const QVariant& column) {
    const QByteArray bytes = column.toByteArray();
    if (bytes.size() > kCardsInPack) return std::nullopt;
    std::vector<CardNumber> cards;
    cards.reserve(bytes.size());
    for (const char byte : bytes) {
        const int number = static_cast<unsigned char>(byte);
        if (!IsCardNumber(number)) return std::nullopt;
        cards.push_back(number);
    }
    return cards;
}

qint64 StoredSeconds(const QDateTime& time) { return time.toSecsSinceEpoch(); }

QDateTime TimeOf(const QVariant& seconds) {
    if (seconds.isNull()) return {};
    return QDateTime::fromSecsSinceEpoch(seconds.toLongLong(), Qt::UTC);
}

}  // namespace kestrune::history
