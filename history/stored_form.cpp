#include "history/stored_form.h"

namespace kestrune::history {

QByteArray CardBytes(const QList<qint32>& cards) {
    QByteArray bytes;
    bytes.reserve(cards.size());
    for (const qint32 card : cards) bytes.append(static_cast<char>(card));
    return bytes;
}

QList<qint32> CardsOf(const QByteArray& bytes) {
    QList<qint32> cards;
    cards.reserve(bytes.size());
    for (const char byte : bytes) cards.append(static_cast<unsigned char>(byte));
    return cards;
}

qint64 StoredSeconds(const QDateTime& time) { return time.toSecsSinceEpoch(); }

QDateTime TimeOf(const QVariant& seconds) {
    if (seconds.isNull()) return {};
    return QDateTime::fromSecsSinceEpoch(seconds.toLongLong(), Qt::UTC);
}

}  // namespace kestrune::history
