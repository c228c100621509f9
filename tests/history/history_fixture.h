#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>
#include <ostream>

#include "game/play_observer.h"
#include "history/stored_hand_history.h"

// Failed checks show texts as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace kestrune::testing {

// Points the history at a fresh data folder for each test (XDG_DATA_HOME), so
// that no test touches the player's own history.
class HistoryTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString DataHome() const { return dataHome_.path(); }
    QString Folder() const { return DataHome() + "/kestrune"; }
    QString FilePath() const { return Folder() + "/history.sqlite3"; }

    // A history in the test's folder that collects what it tells the player.
    std::unique_ptr<history::StoredHandHistory> MakeHistory();
    QList<history::HistoryNotice> notices;

private:
    QTemporaryDir dataHome_;
    QByteArray savedDataHome_;
};

// Reads a database file through a connection of its own, apart from the one
// the history uses, as another program would.
class DatabaseReader {
public:
    explicit DatabaseReader(const QString& path);
    ~DatabaseReader();
    DatabaseReader(const DatabaseReader&) = delete;
    DatabaseReader& operator=(const DatabaseReader&) = delete;

    // Every row of a query, each a list of its values; fails the test when the
    // query fails.
    QList<QVariantList> Rows(const QString& sql);
    QVariant Value(const QString& sql);
    void Run(const QString& sql);

private:
    QString connection_;
};

// The hands a game played, as text, for comparing with the history: "9,18,2
// / 10,21 90 bet 10", the player's cards, the computer's, the money after the
// hand and its bet.
class HandLog final : public PlayObserver {
public:
    explicit HandLog(PlayObserver* passOn = nullptr) : passOn_(passOn) {}
    void GameStarted(const GameState& state) override;
    void PlayerMoved(const GameState& state, PlayerMove move) override;
    void HandSettled(const GameState& state, const SettledHand& hand) override;

    QStringList hands;
    int games = 0;

private:
    PlayObserver* passOn_;
};

// The same texts made from the hands of the history `where` an SQL condition
// holds, in order.
QStringList RecordedHands(DatabaseReader& db, const QString& where = "1");

}  // namespace kestrune::testing
