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
