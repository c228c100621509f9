// The history is the player's alone: the folder the game makes for it is
// 0700, and a history it starts, with its -wal and -shm files, 0600 whatever
// the umask; a history that is there keeps the permissions it has.
#include <sys/stat.h>

#include <QDir>
#include <QFile>

#include "tests/history/history_fixture.h"

namespace kestrune::testing {
namespace {

int Mode(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return -1;
    return static_cast<int>(info.st_mode & 07777);
}

history::HandRecord AHand() {
    history::HandRecord hand;
    hand.settled = QDateTime::currentDateTimeUtc();
    hand.bet = 5;
    hand.playerCards = {10, 9};
    hand.computerCards = {10, 8};
    hand.moneyAfter = 105;
    return hand;
}

class PrivateHistoryTest : public HistoryTest {
protected:
    void SetUp() override {
        HistoryTest::SetUp();
        savedMask_ = ::umask(0);  // the most open: nothing taken away
    }
    void TearDown() override {
        ::umask(savedMask_);
        HistoryTest::TearDown();
    }

    // Records a hand and gives the modes of the history's files while it is open.
    QList<int> ModesAfterAHand() {
        auto history = MakeHistory();
        history::GameEntry game{0, "Ann", QDateTime::currentDateTimeUtc(), 100};
        EXPECT_TRUE(history->RecordHand(game, AHand()));
        return {Mode(FilePath()), Mode(FilePath() + "-wal"), Mode(FilePath() + "-shm")};
    }

private:
    mode_t savedMask_ = 0;
};

TEST_F(PrivateHistoryTest, NewHistoryIsThePlayersAlone) {
    EXPECT_EQ(ModesAfterAHand(), (QList<int>{0600, 0600, 0600}));
    EXPECT_EQ(Mode(Folder()), 0700);
}

TEST_F(PrivateHistoryTest, HistoryStartedAfterADamagedOneIsThePlayersAlone) {
    ASSERT_TRUE(QDir().mkpath(Folder()));
    QFile damaged(FilePath());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(5000, 'x'));
    damaged.close();
    ASSERT_TRUE(QFile::setPermissions(
        FilePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    EXPECT_EQ(ModesAfterAHand(), (QList<int>{0600, 0600, 0600}));
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(Mode(notices[0].movedTo), 0644) << "moved aside as it was";
}

TEST_F(PrivateHistoryTest, HistoryThereKeepsItsPermissions) {
    ModesAfterAHand();
    ASSERT_TRUE(
        QFile::setPermissions(FilePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    EXPECT_EQ(ModesAfterAHand(), (QList<int>{0640, 0640, 0640}));
}

}  // namespace
}  // namespace kestrune::testing
