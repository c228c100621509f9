#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QVariant>
#include <QtGlobal>
#include <optional>
#include <vector>

#include "game/cards.h"

namespace kestrune::history {

// How the history file holds cards and times.

// Card numbers (1 to 52) one byte each, in the order dealt.
QByteArray CardBytes(const QList<qint32>& cards);
// The cards of a stored column; nothing when it holds a byte that is no card
// number, or more cards than a pack: the file is damaged.
std::optional<std::vector<CardNumber>> CardsOf(const QVariant& column);
bool IsCardNumber(qint64 number);

// Whole seconds since 1970-01-01 UTC.
qint64 StoredSeconds(const QDateTime& time);
// A stored time, in UTC: turned into local time only where it is shown, as
// that takes the system's zone rules each time. Invalid for NULL.
QDateTime TimeOf(const QVariant& seconds);

}  // namespace kestrune::history
