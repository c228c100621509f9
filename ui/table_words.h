// The table in words, for a screen reader.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace kestrune {

struct GameState;
struct DisplayItems;

// What a sighted player sees on the table, said in words: whose hand it is
// (the name), then its cards, its points, the advisor's line when it is shown
// and the pack's back (the description).
struct TableWords {
    Q_DECLARE_TR_FUNCTIONS(TableWords)

public:
    static TableWords Of(const GameState& state, const DisplayItems& items,
                         const QString& oddsLine);

    QString name;
    QString description;
};

}  // namespace kestrune
