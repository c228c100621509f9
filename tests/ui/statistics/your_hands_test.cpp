// Your hands and Export history over a game of chosen hands, kept by the real
// history: each row's cards, result, marks and cost, the decisions of a hand,
// the filters, and the two CSV files read back, all against the test's own
// account of the game.
#include "ui/statistics/your_hands_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <ctime>

#include "game/hand_flow.h"
#include "history/game_recorder.h"
#include "tests/game/fraction.h"
#include "tests/game/odds_replay.h"
#include "tests/game/scripted.h"
#include "tests/history/history_fixture.h"
#include "tests/ui/dialog_driver.h"
#include "ui/statistics/hand_list_model.h"
#include "ui/statistics/statistics_box.h"

namespace kestrune::testing {
namespace {

// Cards by name: rank and suit (clubs 1-13, diamonds 14-26, hearts 27-39,
// spades 40-52; ace 1, jack 11, queen 12, king 13).
constexpr CardNumber Clubs(int rank) { return rank; }
constexpr CardNumber Diamonds(int rank) { return 13 + rank; }
constexpr CardNumber Hearts(int rank) { return 26 + rank; }
constexpr CardNumber Spades(int rank) { return 39 + rank; }

// One hand as the test plays it: the bet, the player's cards, whether the
// player draws after each of them, and the computer's cards.
struct ChosenHand {
    int bet;
    std::vector<CardNumber> player;  // in the order dealt
    std::vector<CardNumber> computer;
    // The test's own account: the moves the player could choose, as "Stop on
    // 15" or "Another card on 18", each with its mark, and the result.
    QStringList marks;
    QString result;
    int money;  // after the hand
};

// The hands, in the order played. The player draws on every card past the
// second and then presses Stop.
const std::vector<ChosenHand> kHands{
    // 15: stopping where another card is better.
    {10, {Clubs(10), Diamonds(5)}, {Hearts(10), Spades(9)}, {"Stop on 15 ✗"}, "lost", 90},
    // 18: a card taken where stopping is better; 20 leaves no choice.
    {20, {Clubs(8), Diamonds(10), Clubs(11)}, {Clubs(10), Diamonds(8)}, {"Another card on 18 ✗"}, "won", 110},
    // 9, then 19: both moves the best; a tie goes to the player.
    {10, {Clubs(5), Diamonds(4), Hearts(10)}, {Spades(10), Spades(13), Hearts(5)},
     {"Another card on 9 ✓", "Stop on 19 ✓"}, "won", 120},
    // Two aces are 21: no choice to make.
    {5, {Clubs(1), Diamonds(1)}, {Clubs(10), Diamonds(10)}, {}, "won", 125},
};

// The cost of each hand worked out by the test: the chances come from playing
// every card through the game (tests/game/odds_replay.h), the best move from
// the rule of best play (a card below 18, Stop from 18 up).
double Value(const Fraction& chance) {
    return ToDouble(chance.Numerator()) / ToDouble(chance.Denominator());
}

QString Percent(const Fraction& chance) { return QString::number(100 * Value(chance), 'f', 2) + "%"; }

double Cost(const ChosenHand& hand, HandReplay& replay) {
    const auto win = [&replay](CardNumber first, CardNumber second) {
        return Value(replay.Dealt(first, second).winIfStop);
    };
    const auto best = [&replay](CardNumber first, CardNumber second) {
        return Value(replay.Dealt(first, second).winWithBestPlay);
    };
    if (hand.marks == QStringList{"Stop on 15 ✗"}) {
        return 2.0 * hand.bet * (best(Clubs(10), Diamonds(5)) - win(Clubs(10), Diamonds(5)));
    }
    if (hand.marks == QStringList{"Another card on 18 ✗"}) {
        // From 18 a two or a jack makes 20, a three or a queen 21; every other
        // card goes over.
        const double draw = 2 * (win(Clubs(10), Diamonds(10)) + win(Clubs(1), Diamonds(10))) / 13.0;
        return 2.0 * hand.bet * (win(Clubs(8), Diamonds(10)) - draw);
    }
    return 0.0;
}

class YourHandsTest : public HistoryTest {
protected:
    void SetUp() override {
        HistoryTest::SetUp();
        savedZone_ = qgetenv("TZ");
        qputenv("TZ", "Europe/Moscow");
        tzset();
        history_ = MakeHistory();
        PlayChosenHands();
    }
    void TearDown() override {
        qputenv("TZ", savedZone_);
        tzset();
        HistoryTest::TearDown();
    }

    void PlayChosenHands() {
        ScriptedCards cards;
        for (const ChosenHand& hand : kHands) {
            cards.Add(hand.player);
            cards.Add(hand.computer);
        }
        RecordingView view;
        Game game(view, cards);
        history::GameRecorder recorder(*history_);
        game.SetObserver(&recorder);
        game.SetPlayerName("Ann \"Ace\", Ivanova-Петрова");
        game.SetBet(kHands[0].bet);
        game.NewGame();
        for (std::size_t index = 0; index < kHands.size(); ++index) {
            if (index > 0) {
                game.SetBet(kHands[index].bet);
                game.MoreCardOrNew();  // "New"
            }
            for (std::size_t card = 2; card < kHands[index].player.size(); ++card)
                game.MoreCardOrNew();
            game.PlayerStops();
            ASSERT_EQ(game.State().score, kHands[index].money);
        }
        ASSERT_TRUE(cards.Exhausted());
        settled_ = QDateTime::currentDateTime();
    }

    std::unique_ptr<history::StoredHandHistory> history_;
    QDateTime settled_;
    HandReplay replay_;

private:
    QByteArray savedZone_;
};

QTableView& HandList(const QWidget& box) { return *Child<QTableView>(box, "HandList"); }

QString Cell(const QAbstractItemModel& model, int row, int column, int role = Qt::DisplayRole) {
    return model.data(model.index(row, column), role).toString();
}

// Every row, the newest first, shows the hand as the test played it, with
// each move marked and what the mistakes cost; a screen reader hears the row
// as one sentence.
TEST_F(YourHandsTest, RowsShowEachHandWithItsMarksAndCost) {
    TYourHandsBox box(*history_, *history_);
    box.show();
    const QAbstractItemModel& model = *HandList(box).model();
    ASSERT_EQ(model.rowCount(), int(kHands.size()));
    for (int row = 0; row < model.rowCount(); ++row) {
        const ChosenHand& hand = kHands[kHands.size() - 1 - row];
        SCOPED_TRACE(row);
        EXPECT_EQ(Cell(model, row, THandListModel::Number), QString::number(kHands.size() - row));
        EXPECT_EQ(Cell(model, row, THandListModel::Bet), QString::number(hand.bet) + "$");
        EXPECT_EQ(Cell(model, row, THandListModel::Result), hand.result);
        EXPECT_EQ(Cell(model, row, THandListModel::MoneyAfter), QString::number(hand.money) + "$");
        EXPECT_EQ(Cell(model, row, THandListModel::Moves), hand.marks.join("  "));
        const double cost = Cost(hand, replay_);
        EXPECT_EQ(Cell(model, row, THandListModel::Cost),
                  cost > 0 ? QString::number(cost, 'f', 2) + "$" : QString());
        // Local time: Moscow is three hours ahead of UTC all year.
        EXPECT_EQ(Cell(model, row, THandListModel::When),
                  QLocale().toString(settled_, "d MMM HH:mm"));
    }
    EXPECT_EQ(Cell(model, 3, THandListModel::Yours), "10♣ 5♦ (15)");
    EXPECT_EQ(Cell(model, 3, THandListModel::Computers), "10♥ 9♠ (19)");
    EXPECT_EQ(Cell(model, 0, THandListModel::Yours), "A♣ A♦ (21)");
    EXPECT_EQ(Cell(model, 3, THandListModel::Number, Qt::AccessibleTextRole),
              QString("Hand 1, %1, bet 10$: you stopped on 15 where another card was better, "
                      "lost 15 to 19, cost %2$")
                  .arg(QLocale().toString(settled_, "d MMM HH:mm"))
                  .arg(Cost(kHands[0], replay_), 0, 'f', 2));
    EXPECT_TRUE(Cell(model, 0, THandListModel::Number, Qt::AccessibleTextRole)
                    .endsWith(": no choice to make, won 21 to 20"));
    // The other cells of a row say nothing: a screen reader reading the whole
    // row says each fact once.
    EXPECT_EQ(Cell(model, 3, THandListModel::Cost, Qt::AccessibleTextRole).trimmed(), "");
    // Cards and moves, which a long hand runs past their columns, are whole in
    // their tooltips; the other cells have none.
    for (const int column : {THandListModel::Yours, THandListModel::Computers, THandListModel::Moves})
        EXPECT_EQ(Cell(model, 1, column, Qt::ToolTipRole), Cell(model, 1, column)) << column;
    EXPECT_EQ(Cell(model, 1, THandListModel::Computers, Qt::ToolTipRole), "10♠ K♠ 5♥ (19)");
    EXPECT_EQ(Cell(model, 1, THandListModel::Result, Qt::ToolTipRole), "");
}

// Choosing a hand shows each of its decisions: the hand then, the move and
// its mark, both moves' chances, the best move and the cost.
TEST_F(YourHandsTest, ChosenHandShowsItsDecisions) {
    TYourHandsBox box(*history_, *history_);
    box.show();
    QTableView& list = HandList(box);
    const QTableWidget& decisions = *Child<QTableWidget>(box, "DecisionList");
    const auto row = [&decisions](int index) {
        QStringList texts;
        for (int column = 0; column < decisions.columnCount(); ++column)
            texts << decisions.item(index, column)->text();
        return texts;
    };
    ASSERT_EQ(list.currentIndex().row(), 0) << "the newest hand is chosen at first";
    EXPECT_EQ(decisions.rowCount(), 0);
    EXPECT_EQ(Child<QLabel>(box, "DecisionsLabel")->text(), "&Decisions of hand 4: no choice to make");

    list.setCurrentIndex(list.model()->index(1, 0));
    ASSERT_EQ(decisions.rowCount(), 2);
    const ReplayedOdds& nine = replay_.Dealt(Clubs(5), Diamonds(4));
    const ReplayedOdds& nineteen = replay_.Dealt(Clubs(9), Hearts(10));
    EXPECT_EQ(row(0), (QStringList{"5♣ 4♦ (9)", "Another card on 9 ✓", Percent(nine.winIfStop),
                                   Percent(nine.winWithBestPlay), "Another card", ""}));
    EXPECT_EQ(row(1).mid(0, 3), (QStringList{"5♣ 4♦ 10♥ (19)", "Stop on 19 ✓",
                                             Percent(nineteen.winIfStop)}));
    EXPECT_EQ(row(1)[4], "Stop");

    list.setCurrentIndex(list.model()->index(3, 0));
    ASSERT_EQ(decisions.rowCount(), 1);
    const ReplayedOdds& fifteen = replay_.Dealt(Clubs(10), Diamonds(5));
    EXPECT_EQ(row(0), (QStringList{"10♣ 5♦ (15)", "Stop on 15 ✗", Percent(fifteen.winIfStop),
                                   Percent(fifteen.winWithBestPlay), "Another card",
                                   QString::number(Cost(kHands[0], replay_), 'f', 2) + "$"}));
    EXPECT_EQ(decisions.item(0, 3)->data(Qt::AccessibleTextRole).toString().trimmed(), "");
    EXPECT_EQ(decisions.item(0, 0)->data(Qt::AccessibleTextRole).toString(),
              QString("Stopped on 15 with 10♣ 5♦: stopping had a %1 chance to win, another card "
                      "%2; another card was better, cost %3$.")
                  .arg(Percent(fifteen.winIfStop), Percent(fifteen.winWithBestPlay))
                  .arg(Cost(kHands[0], replay_), 0, 'f', 2));
}

// "Only hands with a mistake" lists the two hands with a wrong move; a game
// chosen alone lists its own hands; with nothing to list the window says so.
TEST_F(YourHandsTest, FiltersChooseTheHands) {
    TYourHandsBox box(*history_, *history_);
    box.show();
    const QAbstractItemModel& model = *HandList(box).model();
    Child<QComboBox>(box, "ShowList")->setCurrentIndex(1);
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(Cell(model, 0, THandListModel::Number), "2");
    EXPECT_EQ(Cell(model, 1, THandListModel::Number), "1");
    EXPECT_EQ(Child<QLabel>(box, "CountLabel")->text(), "2 hands");

    QComboBox& games = *Child<QComboBox>(box, "GameList");
    QApplication::setActiveWindow(&box);
    games.setFocus();
    ASSERT_EQ(games.count(), 2) << "all games, and the one game played";
    games.setCurrentIndex(1);
    EXPECT_EQ(model.rowCount(), 2);
    Child<QComboBox>(box, "ShowList")->setCurrentIndex(0);
    EXPECT_EQ(model.rowCount(), 4);

    ASSERT_TRUE(history_->Reset());
    box.hide();
    box.show();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_TRUE(Child<QLabel>(box, "HandsMessage")->isVisibleTo(&box));
    EXPECT_EQ(Child<QLabel>(box, "HandsMessage")->text(), "No hands have been played yet.");
}

// A reader of RFC 4180 written for the test: quoted fields with doubled
// quotes, commas and line breaks inside them, rows ended by CR LF.
QList<QStringList> ReadCsv(const QString& text, QString* fault) {
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        if (quoted) {
            if (c == '"' && at + 1 < text.size() && text[at + 1] == '"') {
                field += '"';
                ++at;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"' && field.isEmpty()) {
            quoted = true;
        } else if (c == ',') {
            row << field;
            field.clear();
        } else if (c == '\r' && at + 1 < text.size() && text[at + 1] == '\n') {
            row << field;
            rows << row;
            row.clear();
            field.clear();
            ++at;
        } else if (c == '\r' || c == '\n' || c == '"') {
            *fault = QString("a bare %1 at %2").arg(c == '"' ? "quote" : "line break").arg(at);
            return rows;
        } else {
            field += c;
        }
    }
    if (!field.isEmpty() || !row.isEmpty()) *fault = "the last row has no CR LF";
    return rows;
}

QList<QStringList> ReadCsvFile(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "a UTF-8 byte order mark";
    QString fault;
    const QList<QStringList> rows = ReadCsv(QString::fromUtf8(bytes.mid(3)), &fault);
    EXPECT_EQ(fault, QString()) << path.toStdString();
    for (const QStringList& row : rows) EXPECT_EQ(row.size(), rows.first().size());
    return rows;
}

// Export history, from the Statistics window through Qt's file dialog: the
// hands and their decisions, read back by a CSV reader, hold what was played,
// times in local time with the offset, numbers with a decimal point.
TEST_F(YourHandsTest, ExportWritesTwoCsvFilesThatReadBack) {
    QTemporaryDir folder;
    const QString handsFile = folder.filePath("my hands.csv");
    TStatisticsBox box(*history_);
    box.SetReview(history_.get());
    box.show();
    QString told;
    ModalScript script;
    script
        .Then("QFileDialog",
              [&handsFile](QDialog& dialog) {
                  auto& files = static_cast<QFileDialog&>(dialog);
                  files.selectFile(handsFile);
                  dialog.accept();  // QFileDialog's own accept(), through QDialog's
              })
        .Then("QMessageBox", [&told](QDialog& dialog) {
            told = static_cast<QMessageBox&>(dialog).text();
            dialog.accept();
        });
    QPushButton& exportButton = *Child<QPushButton>(box, "ExportButton");
    ASSERT_TRUE(exportButton.isVisibleTo(&box));
    exportButton.click();
    ExpectAllAnswered(script);
    const QString decisionsFile = folder.filePath("my decisions.csv");
    EXPECT_EQ(told, QString("4 hands written to %1, and their decisions to %2.")
                        .arg(handsFile, decisionsFile));

    const QList<QStringList> hands = ReadCsvFile(handsFile);
    ASSERT_EQ(hands.size(), 1 + int(kHands.size()));
    EXPECT_EQ(hands[0], QString("hand,game,player,settled,bet,player_cards,player_points,"
                                "computer_cards,computer_points,result,money_after,decisions,"
                                "mistakes,cost").split(','));
    const QString zone = "+03:00";
    for (std::size_t index = 0; index < kHands.size(); ++index) {
        const QStringList& row = hands[1 + int(index)];
        const ChosenHand& hand = kHands[index];
        SCOPED_TRACE(index);
        EXPECT_EQ(row[0], QString::number(index + 1));
        EXPECT_EQ(row[2], "Ann \"Ace\", Ivanova-Петрова");
        const QDateTime settled = QDateTime::fromString(row[3], Qt::ISODate);
        EXPECT_TRUE(row[3].endsWith(zone)) << row[3].toStdString();
        EXPECT_LE(std::abs(settled.secsTo(settled_)), 60);
        EXPECT_EQ(row[4], QString::number(hand.bet));
        EXPECT_EQ(row[9], hand.result);
        EXPECT_EQ(row[10], QString::number(hand.money));
        EXPECT_EQ(row[11], QString::number(hand.marks.size()));
        EXPECT_EQ(row[12], QString::number(hand.marks.filter("✗").size()));
        EXPECT_NEAR(row[13].toDouble(), Cost(hand, replay_), 1e-4);
    }
    EXPECT_EQ(hands[1].mid(5, 4), (QStringList{"10♣ 5♦", "15", "10♥ 9♠", "19"}));

    const QList<QStringList> decisions = ReadCsvFile(decisionsFile);
    ASSERT_EQ(decisions.size(), 1 + 4) << "15, 18, 9 and 19: the forced Stops are no decisions";
    EXPECT_EQ(decisions[0], QString("hand,decision,cards,points,move,best_move,win_if_stop,"
                                    "win_if_draw,cost").split(','));
    EXPECT_EQ(decisions[1].mid(0, 6),
              (QStringList{"1", "1", "10♣ 5♦", "15", "stop", "draw"}));
    EXPECT_NEAR(decisions[1][6].toDouble(), Value(replay_.Dealt(Clubs(10), Diamonds(5)).winIfStop),
                1e-6);
    EXPECT_EQ(decisions[2].mid(0, 6), (QStringList{"2", "1", "8♣ 10♦", "18", "draw", "stop"}));
    EXPECT_NEAR(decisions[2][8].toDouble(), Cost(kHands[1], replay_), 1e-4);
    EXPECT_EQ(decisions[4].mid(0, 6),
              (QStringList{"3", "2", "5♣ 4♦ 10♥", "19", "stop", "stop"}));
}

}  // namespace
}  // namespace kestrune::testing
