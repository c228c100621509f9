#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <memory>
#include <optional>
#include <vector>

#include "game/cards.h"

namespace kestrune::history {

// Which hands the list of hands shows.
struct HandFilter {
    bool mistakesOnly = false;  // only hands with a move that was not the best
    qint64 gameId = 0;          // one game's hands; 0 for every game
};

// One kept hand as the history stores it. Its points, result and decisions
// follow from the cards (history/reviewed_hand.h).
struct HandRow {
    qint64 id = 0;  // the hand's number, in order of play
    qint64 gameId = 0;
    QDateTime settled;  // in UTC; shown in local time
    qint32 bet = 0;
    std::vector<CardNumber> playerCards;
    std::vector<CardNumber> computerCards;
    qint32 moneyAfter = 0;
};

// The hands of one filter, newest first, as they were when it was made: a
// hand kept afterwards (by another copy of the game) is not among them. Rows
// are read a page at a time, so a million hands cost no more than a hundred.
class HandPages {
public:
    virtual ~HandPages() = default;
    virtual qint64 Count() const = 0;
    // The rows from `first` on, at most `count` of them; nothing when the
    // history cannot be read.
    virtual std::optional<QList<HandRow>> Read(qint64 first, int count) = 0;
};

// How an export went: the hands written, or why nothing was.
struct ExportOutcome {
    bool written = false;
    qint64 hands = 0;
    QString failure;  // the cause, for the log and the player, when not written
};

// What the review of the hands reads from the history: the list of hands and
// the export to a spreadsheet.
class HandReview {
public:
    virtual ~HandReview() = default;
    // The hands of `filter`; nothing when the history cannot be read. The
    // pages read from the history, which must outlive them.
    virtual std::unique_ptr<HandPages> Hands(const HandFilter& filter) = 0;
    // Writes every hand to `handsFile` and each of their decisions to
    // `decisionsFile`, both CSV. Each file is replaced only once it has been
    // written whole.
    virtual ExportOutcome Export(const QString& handsFile, const QString& decisionsFile) = 0;
};

}  // namespace kestrune::history
