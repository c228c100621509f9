#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "tests/history/history_fixture.h"
#include "tests/ui/main_window/main_window_fixture.h"
#include "ui/statistics/statistics_box.h"

namespace kestrune {
namespace {

using testing::Child;
using testing::DatabaseReader;
using testing::ExpectAllAnswered;
using testing::MainWindowTest;
using testing::ModalScript;

constexpr CardNumber kTwo = 2, kThree = 3, kFive = 5, kEight = 8, kNine = 9, kTen = 10;

// The main window with a hand history of its own (XDG_DATA_HOME).
class HistoryRecordingTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        savedDataHome_ = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome_.path()));
    }
    void TearDown() override {
        qputenv("XDG_DATA_HOME", savedDataHome_);
        MainWindowTest::TearDown();
    }
    QString Folder() const { return dataHome_.path() + "/kestrune"; }
    QString FilePath() const { return Folder() + "/history.sqlite3"; }

    // Draws a ten on 5 points and stops on 15; the computer has 19.
    void PlayLosingHand(TForm1& form) {
        cards.Add({kTen});
        QTest::mouseClick(Child<QPushButton>(form, "Button1"), Qt::LeftButton);
        cards.Add({kTen, kNine});
        QTest::mouseClick(Child<QPushButton>(form, "Button2"), Qt::LeftButton);
    }

private:
    QTemporaryDir dataHome_;
    QByteArray savedDataHome_;
};

// Nothing of the history is opened while the window starts and shows; the
// first settled hand is written, once it is painted, with the player's two
// decisions, and quitting leaves the game abandoned.
TEST_F(HistoryRecordingTest, RecordsEachSettledHandFromTheWindow) {
    auto form = MakeWindow({kTwo, kThree});
    form->CurrentGame().SetPlayerName("Vera");
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QTest::qWait(50);
    EXPECT_FALSE(QFileInfo::exists(Folder())) << "nothing opened before a hand is settled";

    PlayLosingHand(*form);
    EXPECT_FALSE(QFileInfo::exists(Folder())) << "the settled hand is painted before it is written";
    QTRY_VERIFY(QFileInfo::exists(FilePath()));
    const std::optional<history::Lifetime> figures = form->History().LifetimeFigures();
    ASSERT_TRUE(figures);
    EXPECT_EQ(figures->hands, 1);
    EXPECT_EQ(figures->lost, 1);
    EXPECT_EQ(figures->decisions, 2);
    EXPECT_EQ(figures->bestDecisions, 1) << "drawing on 5 was best, stopping on 15 was not";
    {
        DatabaseReader db(FilePath());
        EXPECT_EQ(testing::RecordedHands(db), QStringList{"2,3,10 / 10,9 99 bet 1"});
        EXPECT_EQ(db.Value("SELECT mistakes FROM hands").toInt(), 1);
        EXPECT_EQ(db.Value("SELECT player_name || ' ' || start_money || ' ' || end_money ||"
                           " ' ' || (ended IS NULL) FROM games")
                      .toString(),
                  "Vera 100 99 1");
    }
    form.reset();
    DatabaseReader db(FilePath());
    EXPECT_EQ(db.Value("SELECT (ended IS NOT NULL) || ' ' || finished FROM games").toString(),
              "1 0")
        << "quitting abandons the game in play";
}

// Drawing on 19 and pressing Stop over 21 is one decision, a mistake: the
// Stop, with More card off, was no choice. Written out by hand: one move
// chosen, none of them the best.
TEST_F(HistoryRecordingTest, AStopWithMoreCardOffIsNoDecision) {
    auto form = MakeWindow({kTen, kNine});
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    cards.Add({kFive});
    QTest::mouseClick(Child<QPushButton>(*form, "Button1"), Qt::LeftButton);
    EXPECT_FALSE(Child<QPushButton>(*form, "Button1")->isEnabled()) << "24: More card is off";
    cards.Add({kTen, kEight});
    QTest::mouseClick(Child<QPushButton>(*form, "Button2"), Qt::LeftButton);

    TStatisticsBox box(form->History());
    box.show();
    EXPECT_EQ(Text(&box, "BestMovesValue"), "0.0% of 1 decision");
    EXPECT_EQ(box.accessibleDescription(),
              "You have played 1 hand. 0.0% of your decisions were the best move.");
}

// A damaged history is moved aside when the first hand is written, and the
// player is told once, after the hand is on the table.
TEST_F(HistoryRecordingTest, TellsOnceThatADamagedHistoryWasMovedAside) {
    ASSERT_TRUE(QDir().mkpath(Folder()));
    {
        QFile damaged(FilePath());
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray(3000, 'z'));
    }
    auto form = MakeWindow({kTwo, kThree});
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QString told;
    QString labelThen;
    ModalScript script;
    script.Then("QMessageBox", [&](QDialog& box) {
        told = static_cast<QMessageBox&>(box).text();
        labelThen = Text(form.get(), "Label1");
        box.accept();
    });
    PlayLosingHand(*form);
    QTRY_VERIFY(!told.isEmpty());
    EXPECT_TRUE(told.startsWith("Your game history in " + FilePath() + " was damaged"))
        << told.toStdString();
    EXPECT_TRUE(told.contains(FilePath() + ".damaged-")) << told.toStdString();
    EXPECT_EQ(labelThen, "You LOSE") << "the hand is shown first";

    cards.Add({kTwo, kThree});
    QTest::mouseClick(Child<QPushButton>(*form, "Button1"), Qt::LeftButton);
    PlayLosingHand(*form);
    QTest::qWait(50);
    ExpectAllAnswered(script);
    EXPECT_EQ(form->History().LifetimeFigures()->hands, 2);
}

}  // namespace
}  // namespace kestrune
