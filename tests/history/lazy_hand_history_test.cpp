#include "history/lazy_hand_history.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

namespace kestrune {
namespace {

// This program neither links the history's library nor has it beside it or
// where it is installed (ctest puts the build folder, which holds it, on the
// library search path, which is never searched): the history is not kept. The player is told so
// once, with the file the history would be in, and every call fails without stopping the game.
TEST(LazyHandHistory, WithoutItsLibraryTellsOnceThatTheHistoryIsNotKept) {
    QTemporaryDir dataHome;
    ASSERT_TRUE(dataHome.isValid());
    const QByteArray savedDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    int argc = 1;
    char name[] = "ui_helper_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);

    history::LazyHandHistory lazy;
    QList<history::HistoryNotice> notices;
    lazy.SetNotify([&notices](const history::HistoryNotice& notice) { notices.append(notice); });
    history::GameEntry game;
    history::HandRecord hand;
    EXPECT_FALSE(lazy.RecordHand(game, hand));
    EXPECT_EQ(game.id, 0);
    EXPECT_FALSE(lazy.LifetimeFigures().has_value());
    EXPECT_FALSE(lazy.Games().has_value());
    EXPECT_FALSE(lazy.MoneyOf(1).has_value());
    EXPECT_FALSE(lazy.Reset());
    EXPECT_FALSE(lazy.RecordHand(game, hand));
    EXPECT_FALSE(lazy.EndGame(1, true, QDateTime::currentDateTimeUtc()));

    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0].kind, history::HistoryNotice::Kind::NotKept);
    EXPECT_EQ(notices[0].file, dataHome.path() + "/kestrune/history.sqlite3");
    qputenv("XDG_DATA_HOME", savedDataHome);
}

}  // namespace
}  // namespace kestrune
