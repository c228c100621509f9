#include <QDate>
#include <QDir>
#include <QFile>
#include <functional>

#include "store_log_capture.h"
#include "tests/history/history_fixture.h"

namespace kestrune::testing {
namespace {

using history::HistoryNotice;

history::HandRecord WonHand(qint32 moneyAfter) {
    history::HandRecord hand;
    hand.settled = QDateTime::currentDateTimeUtc();
    hand.bet = 5;
    hand.playerCards = {10, 9};
    hand.computerCards = {10, 8};
    hand.moneyAfter = moneyAfter;
    return hand;
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void WriteFile(const QString& path, const QByteArray& contents) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(contents), contents.size());
}

// A history of ours with three hands, closed.
void MakeHistoryOfThreeHands(const QString& folder) {
    history::StoredHandHistory history(folder);
    history::GameEntry game{0, "Ann", QDateTime::currentDateTimeUtc(), 100};
    for (int hand = 1; hand <= 3; ++hand)
        ASSERT_TRUE(history.RecordHand(game, WonHand(100 + 5 * hand)));
}

class DamagedFileTest : public HistoryTest {};

// A file that is not a history of ours, or a damaged one, is never written
// over: it is moved aside whole with its -wal file, a new history takes the
// hand, and the player is told once what happened.
TEST_F(DamagedFileTest, DamagedOrForeignFileIsMovedAsideAndANewHistoryStarts) {
    struct Case {
        const char* what;
        std::function<void(const QString& folder, const QString& path)> make;
        bool foreign;
        bool withWal;
    };
    const QList<Case> cases = {
        {"not a database at all",
         [](const QString&, const QString& path) {
             WriteFile(path, QByteArray(5000, 'x'));
             WriteFile(path + "-wal", "not a log either");
         },
         false, true},
        {"a history whose hands table is damaged",
         [](const QString& folder, const QString& path) {
             MakeHistoryOfThreeHands(folder);
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             ASSERT_TRUE(file.seek(2 * 4096));  // page 3: the hands table
             ASSERT_EQ(file.write(QByteArray(4096, '\xFF')), 4096);
         },
         false, false},
        {"another program's database",
         [](const QString&, const QString& path) {
             DatabaseReader other(path);
             other.Run("CREATE TABLE notes (text TEXT)");
             other.Run("INSERT INTO notes VALUES ('keep me')");
         },
         true, false},
        {"a database marked as another program's",
         [](const QString&, const QString& path) {
             DatabaseReader other(path);
             other.Run("PRAGMA application_id = 305419896");
             other.Run("PRAGMA user_version = 1");
         },
         true, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        QDir(Folder()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(Folder()));
        test.make(Folder(), FilePath());
        notices.clear();
        const QByteArray before = Contents(FilePath());
        const QByteArray walBefore = Contents(FilePath() + "-wal");
        const StoreLog log("kestrune.history");

        auto history = MakeHistory();
        history::GameEntry game{0, "Ann", QDateTime::currentDateTimeUtc(), 100};
        EXPECT_TRUE(history->RecordHand(game, WonHand(105)));
        EXPECT_TRUE(history->RecordHand(game, WonHand(110)));

        const QString aside =
            FilePath() + ".damaged-" + QDate::currentDate().toString(Qt::ISODate);
        ASSERT_EQ(notices.size(), 1) << "told once";
        EXPECT_EQ(notices[0].kind, HistoryNotice::Kind::MovedAside);
        EXPECT_EQ(notices[0].movedTo, aside);
        EXPECT_EQ(notices[0].foreign, test.foreign);
        EXPECT_EQ(Contents(aside), before) << "moved whole, not changed";
        if (test.withWal) {
            EXPECT_EQ(Contents(aside + "-wal"), walBefore);
        }
        EXPECT_TRUE(log.Text().contains("was moved to " + aside)) << log.Text().toStdString();
        EXPECT_EQ(history->LifetimeFigures()->hands, 2);
        history.reset();
        DatabaseReader db(FilePath());
        EXPECT_EQ(db.Value("PRAGMA integrity_check").toString(), "ok");
        EXPECT_EQ(db.Value("SELECT COUNT(*) FROM hands").toInt(), 2);
    }
}

// Damage that the first look at the file cannot see: a page of table
// definitions, or a value no history of ours holds, found by a read or a
// write later on. The file goes aside whole, the player is told once, the
// read that met it gives what a new history holds, and hands are recorded.
TEST_F(DamagedFileTest, DamageFoundLaterMovesTheFileAside) {
    using Probe = std::function<void(history::StoredHandHistory&)>;
    const Probe nothing = [](history::StoredHandHistory&) {};
    struct Case {
        const char* what;
        QStringList damage;  // run on the history of three hands
        Probe probe;         // what meets the damage first
    };
    const QList<Case> cases = {
        {"a misspelt table definition",
         {"PRAGMA writable_schema = ON",
          "UPDATE sqlite_schema SET sql = replace(sql, 'AUTOINCREMENT', 'AUTOIECREMENT')"
          " WHERE name = 'games'"},
         nothing},
        {"a card number above 52, in the list of hands",
         {"UPDATE hands SET player_cards = x'3C0A' WHERE id = 2"},
         [](history::StoredHandHistory& history) {
             const auto pages = history.Hands({});
             ASSERT_NE(pages, nullptr);
             EXPECT_EQ(pages->Read(0, 10), std::nullopt);
         }},
        {"a card number 0, in the export",
         {"UPDATE hands SET computer_cards = x'000A' WHERE id = 3"},
         [this](history::StoredHandHistory& history) {
             const auto exported = history.Export(DataHome() + "/h.csv", DataHome() + "/d.csv");
             EXPECT_FALSE(exported.written);
             EXPECT_FALSE(QFile::exists(DataHome() + "/h.csv"));
         }},
        {"more cards than a pack",
         {"UPDATE hands SET player_cards = zeroblob(53) WHERE id = 1"},
         [](history::StoredHandHistory& history) {
             const auto pages = history.Hands({});
             ASSERT_NE(pages, nullptr);
             EXPECT_EQ(pages->Read(0, 10), std::nullopt);
         }},
        {"totals below 0",
         {"UPDATE totals SET won = -1, lost = 4"},
         [](history::StoredHandHistory& history) {
             const auto figures = history.LifetimeFigures();
             ASSERT_TRUE(figures);
             EXPECT_EQ(figures->hands, 0) << "read from the new history";
         }},
        {"a count of mistakes past what sums can hold",
         {"INSERT INTO mistakes VALUES ('stop', 15, 9223372036854775807)"},
         [](history::StoredHandHistory& history) {
             const auto spots = history.MistakeCounts();
             ASSERT_TRUE(spots);
             EXPECT_TRUE(spots->isEmpty());
         }},
        {"a total of mistakes beyond 21",
         {"INSERT INTO mistakes VALUES ('draw', 2147483647, 1)"},
         [](history::StoredHandHistory& history) { EXPECT_TRUE(history.LifetimeFigures()); }},
        {"more best decisions than decisions in a game",
         {"UPDATE games SET best_decisions = decisions + 1"},
         [](history::StoredHandHistory& history) {
             const auto progress = history.ProgressLine();
             ASSERT_TRUE(progress);
             EXPECT_TRUE(progress->points.isEmpty());
         }},
        {"more right answers than answers",
         {"INSERT INTO practice VALUES (1, 0, x'0A09', 0, 5)"},
         [](history::StoredHandHistory& history) {
             const auto practice = history.PracticeKept();
             ASSERT_TRUE(practice);
             EXPECT_EQ(practice->answered, 0);
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        QDir(Folder()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(Folder()));
        MakeHistoryOfThreeHands(Folder());
        {
            DatabaseReader db(FilePath());
            for (const QString& statement : test.damage) db.Run(statement);
        }
        notices.clear();
        const QByteArray before = Contents(FilePath());

        auto history = MakeHistory();
        test.probe(*history);
        history::GameEntry game{0, "Ann", QDateTime::currentDateTimeUtc(), 100};
        EXPECT_TRUE(history->RecordHand(game, WonHand(105)));
        EXPECT_TRUE(history->RecordHand(game, WonHand(110)));

        const QString aside = FilePath() + ".damaged-" + QDate::currentDate().toString(Qt::ISODate);
        ASSERT_EQ(notices.size(), 1) << "told once";
        EXPECT_EQ(notices[0].kind, HistoryNotice::Kind::MovedAside);
        EXPECT_EQ(notices[0].movedTo, aside);
        EXPECT_EQ(Contents(aside), before) << "moved whole, not changed";
        EXPECT_EQ(history->LifetimeFigures()->hands, 2);
    }
}

// Damage in an index only is mended where it is: the indexes are rebuilt,
// every hand is kept, and the player is not troubled.
TEST_F(DamagedFileTest, DamagedIndexIsRebuiltAndEveryHandKept) {
    ASSERT_TRUE(QDir().mkpath(Folder()));
    MakeHistoryOfThreeHands(Folder());
    qint64 indexPage = 0;
    {
        DatabaseReader db(FilePath());
        indexPage = db.Value("SELECT rootpage FROM sqlite_schema WHERE name = 'hands_by_game'")
                        .toLongLong();
    }
    ASSERT_GT(indexPage, 1);
    {
        // The last byte of the index's only page, inside its last entry.
        QFile file(FilePath());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek(indexPage * 4096 - 1));
        ASSERT_EQ(file.write("\x7F", 1), 1);
    }
    const StoreLog log("kestrune.history");
    auto history = MakeHistory();
    const auto games = history->Games();
    ASSERT_TRUE(games && games->size() == 1);
    const auto money = history->MoneyOf(games->first().id);
    ASSERT_TRUE(money);
    EXPECT_EQ(*money, (history::MoneyLine{100, 105, 110, 115}));
    history::GameEntry game{0, "Ann", QDateTime::currentDateTimeUtc(), 100};
    EXPECT_TRUE(history->RecordHand(game, WonHand(105)));
    EXPECT_TRUE(notices.isEmpty());
    EXPECT_TRUE(log.Text().contains("were rebuilt")) << log.Text().toStdString();
    history.reset();
    DatabaseReader db(FilePath());
    EXPECT_EQ(db.Value("PRAGMA integrity_check").toString(), "ok");
    EXPECT_EQ(db.Value("SELECT COUNT(*) FROM hands").toInt(), 4);
}

// A file moved aside the same day as another keeps the first one.
TEST_F(DamagedFileTest, SecondDamagedFileOfTheDayKeepsTheFirst) {
    ASSERT_TRUE(QDir().mkpath(Folder()));
    const QString aside = FilePath() + ".damaged-" + QDate::currentDate().toString(Qt::ISODate);
    WriteFile(aside, "the first");
    WriteFile(FilePath(), QByteArray(600, 'y'));
    auto history = MakeHistory();
    history::GameEntry game{0, "Ann", QDateTime::currentDateTimeUtc(), 100};
    EXPECT_TRUE(history->RecordHand(game, WonHand(105)));
    EXPECT_EQ(Contents(aside), "the first");
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0].movedTo, aside + "-2");
    EXPECT_EQ(Contents(aside + "-2"), QByteArray(600, 'y'));
}

}  // namespace
}  // namespace kestrune::testing
