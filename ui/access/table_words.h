// The table in words, for a screen reader.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace kestrune {

struct GameState;
struct DisplayItems;

// What a sighted player sees on the table, said in words: whose hand it is
// (the name), then its cards, its points, whether they are over 21, the
// advisor's line when it is shown, the line on the last hand's wrong move when
// it is shown, and the pack's back (the description). The
// parts are kept too, for the news.
struct TableWords {
    Q_DECLARE_TR_FUNCTIONS(TableWords)

public:
    static TableWords Of(const GameState& state, const DisplayItems& items,
                         const QString& oddsLine, const QString& mistakeLine = {});
    // Card names as one list, e.g. "eight of diamonds, jack of spades".
    static QString Listed(const QStringList& cards);

    QString name;
    QString description;
    QStringList cards;  // each card's name, in the order dealt
    QString cardList;   // "Cards: eight of diamonds, jack of spades.", or empty
    QString points;     // "Points: 10.", or empty with no cards
    QString over;       // "Over 21." or "The computer is over 21.", or empty
    QString odds;       // the advisor's line as a sentence, or empty
    QString mistake;    // the line on the settled hand's wrong move, or empty
};

}  // namespace kestrune
