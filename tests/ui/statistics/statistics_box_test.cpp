// The Statistics window against a history with fixed figures: what it shows,
// what it says when there is nothing to show, the list of games and Reset.
#include "ui/statistics/statistics_box.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "tests/ui/dialog_driver.h"
#include "tests/ui/statistics/fake_hand_history.h"
#include "ui/statistics/money_chart.h"

namespace kestrune {
namespace {

using testing::Child;
using testing::ExpectAllAnswered;
using testing::FakeHandHistory;
using testing::ModalScript;
using testing::PressKey;

QString Text(const QWidget& window, const char* label) {
    return Child<QLabel>(window, label)->text();
}

// Every visible label of the window that shows a figure.
QStringList VisibleValues(const QWidget& window) {
    QStringList values;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->objectName().endsWith(QLatin1String("Value")) && label->isVisibleTo(&window))
            values << label->objectName();
    }
    return values;
}

// Each figure in its place, labelled for a screen reader by its caption, and
// the gist in the window's description.
TEST(StatisticsBoxTest, ShowsTheFigures) {
    FakeHandHistory history = FakeHandHistory::TwoGames();
    TStatisticsBox box(history);
    box.show();
    const struct {
        const char* value;
        const char* shown;
        const char* caption;  // what a screen reader reads the figure with
    } cases[] = {
        {"GamesValue", "2", "Games played:"},
        {"HandsValue", "345", "Hands played:"},
        {"WonValue", "170", "Hands won:"},
        {"LostValue", "175", "Hands lost:"},
        {"WinRateValue", "49.3%", "Win rate:"},
        {"BestPlayValue", "48.35%", "Win rate with best play:"},
        {"MoneyWonValue", "1,234$", "Money won:"},
        {"MoneyLostValue", "1,300$", "Money lost:"},
        {"BiggestWinValue", "100$", "Biggest win in a hand:"},
        {"BiggestLossValue", "90$", "Biggest loss in a hand:"},
        {"BestFinalValue", "350$", "Most money at a game's end:"},
        {"WinningStreakValue", "7 hands", "Longest winning streak:"},
        {"LosingStreakValue", "1 hand", "Longest losing streak:"},
        {"BestMovesValue", "87.5% of 240 decisions", "Best move chosen:"},
        {"CommonMistakeValue", "stop on 14–17, 23 times", "Most common mistake:"},
        {"ExpectedCostValue", "37.40$", "Expected cost:"},
    };
    for (const auto& c : cases) {
        QLabel* value = Child<QLabel>(box, c.value);
        EXPECT_TRUE(value->isVisibleTo(&box)) << c.value;
        EXPECT_EQ(value->text().toStdString(), c.shown) << c.value;
        QAccessibleInterface* figure = QAccessible::queryAccessibleInterface(value);
        const auto labels = figure->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1) << c.value;
        EXPECT_EQ(labels[0].first->text(QAccessible::Name).toStdString(), c.caption) << c.value;
    }
    EXPECT_EQ(VisibleValues(box).size(), std::size(cases)) << "a figure left unchecked";
    EXPECT_EQ(box.accessibleDescription().toStdString(),
              "You have played 345 hands. 87.5% of your decisions were the best move.");
    for (const char* message : {"LifetimeMessage", "DecisionsMessage", "MoneyMessage"})
        EXPECT_FALSE(Child<QLabel>(box, message)->isVisibleTo(&box)) << message;
    EXPECT_TRUE(Child<QPushButton>(box, "ResetButton")->isEnabled());
}

// Without hands, or with a history that cannot be read, the window says so in
// words and shows no figure at all: no zeros that look like a record.
TEST(StatisticsBoxTest, SaysWhenThereIsNothingToShow) {
    FakeHandHistory empty;
    empty.lifetime = history::Lifetime{};
    empty.games = QList<history::GameSummary>{};
    FakeHandHistory unreadable;  // every answer is nothing
    const struct {
        FakeHandHistory* history;
        const char* words;
    } cases[] = {{&empty, "No hands have been played yet."},
                 {&unreadable, "Your hand history could not be read."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        TStatisticsBox box(*c.history);
        box.show();
        EXPECT_EQ(VisibleValues(box), QStringList());
        for (const char* figures : {"LifetimeFigures", "DecisionFigures", "MoneyFigures"})
            EXPECT_FALSE(Child<QWidget>(box, figures)->isVisibleTo(&box)) << figures;
        for (const char* message : {"LifetimeMessage", "DecisionsMessage", "MoneyMessage"}) {
            EXPECT_TRUE(Child<QLabel>(box, message)->isVisibleTo(&box)) << message;
            EXPECT_EQ(Text(box, message).toStdString(), c.words) << message;
        }
        EXPECT_EQ(box.accessibleDescription().toStdString(), c.words);
        EXPECT_FALSE(Child<QPushButton>(box, "ResetButton")->isEnabled());
    }
}

// Hands without a decision of the player's (two aces, say), and a history
// whose games are all still in play: those figures are said in words.
TEST(StatisticsBoxTest, SaysWhatIsNotThereYet) {
    FakeHandHistory history = FakeHandHistory::TwoGames();
    history.lifetime->decisions = history.lifetime->bestDecisions = 0;
    history.games->removeLast();  // the finished game
    history.lifetime->anyGameFinished = false;
    TStatisticsBox box(history);
    box.show();
    EXPECT_FALSE(Child<QWidget>(box, "DecisionFigures")->isVisibleTo(&box));
    EXPECT_EQ(Text(box, "DecisionsMessage"), "No decisions have been recorded yet.");
    EXPECT_EQ(Text(box, "BestFinalValue"), "none yet");
    EXPECT_EQ(box.accessibleDescription(), "You have played 345 hands.");
}

// The list names each game, the game in play first; choosing one draws its
// money and tells a screen reader the line in words. A line that cannot be
// read is said so instead of being drawn.
TEST(StatisticsBoxTest, ListChoosesTheGameDrawn) {
    FakeHandHistory history = FakeHandHistory::TwoGames();
    history.lines.remove(3);
    TStatisticsBox box(history);
    box.show();
    auto* list = Child<QComboBox>(box, "GameList");
    auto* chart = Child<TMoneyChart>(box, "MoneyChart");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->itemText(0), "Current game, Ann, 150$");
    EXPECT_TRUE(list->itemText(1).contains(QLatin1String(", Bob, 350$")))
        << list->itemText(1).toStdString();
    EXPECT_EQ(chart->Line(), history.lines[7]);
    const QString words =
        "Started with 100$, ended with 150$ after 5 hands. Lowest 90$, after hand 1. "
        "Highest 150$, after hand 5.";
    EXPECT_EQ(chart->accessibleDescription(), words);
    EXPECT_EQ(list->accessibleDescription(), words);

    list->setCurrentIndex(1);
    EXPECT_FALSE(chart->isVisibleTo(&box));
    EXPECT_TRUE(Child<QLabel>(box, "LineMessage")->isVisibleTo(&box));
    EXPECT_EQ(Text(box, "LineMessage"), "Your hand history could not be read.");

    history.lines[3] = {100, 200, 300, 350};
    list->setCurrentIndex(0);
    list->setCurrentIndex(1);
    EXPECT_TRUE(chart->isVisibleTo(&box));
    EXPECT_EQ(chart->Line(), history.lines[3]);
}

// Another copy's game, or one whose program was killed, may be newer than the
// game this program plays: it is listed as unfinished, and the game in play
// is the one drawn.
TEST(StatisticsBoxTest, TheGameInPlayIsDrawnBeforeANewerUnfinishedOne) {
    FakeHandHistory history = FakeHandHistory::TwoGames();
    history::GameSummary other;
    other.id = 9;
    other.playerName = QStringLiteral("Cleo");
    other.started = QDateTime(QDate(2026, 12, 13), QTime(10, 0));
    other.ended = QDateTime(QDate(2026, 12, 13), QTime(10, 20));
    other.startMoney = 100;
    other.endMoney = 80;
    other.hands = 4;
    history.games->prepend(other);
    history.lines[9] = {100, 90, 80, 90, 80};
    TStatisticsBox box(history);
    box.show();
    auto* list = Child<QComboBox>(box, "GameList");
    ASSERT_EQ(list->count(), 3);
    EXPECT_TRUE(list->itemText(0).endsWith(QLatin1String(", Cleo, 80$, unfinished")))
        << list->itemText(0).toStdString();
    EXPECT_EQ(list->itemText(1), "Current game, Ann, 150$");
    EXPECT_FALSE(list->itemText(2).contains(QLatin1String("unfinished")));
    EXPECT_EQ(list->currentIndex(), 1);
    EXPECT_EQ(Child<TMoneyChart>(box, "MoneyChart")->Line(), history.lines[7]);
}

// The figures are read again each time the window opens.
TEST(StatisticsBoxTest, ReadsTheHistoryAtEachShowing) {
    FakeHandHistory history = FakeHandHistory::TwoGames();
    TStatisticsBox box(history);
    box.show();
    box.hide();
    history.lifetime->hands = 346;
    history.lines[7].append(160);
    box.show();
    EXPECT_EQ(Text(box, "HandsValue"), "346");
    EXPECT_EQ(Child<TMoneyChart>(box, "MoneyChart")->Line().size(), 7);
}

// Reset asks first: No keeps everything; Yes forgets the history and the
// window says so; a reset that fails is reported and the figures stay.
TEST(StatisticsBoxTest, ResetAfterConfirmation) {
    FakeHandHistory history = FakeHandHistory::TwoGames();
    TStatisticsBox box(history);
    box.show();
    auto* reset = Child<QPushButton>(box, "ResetButton");
    QString question;
    const auto answer = [&](QMessageBox::StandardButton button) {
        return [&question, button](QDialog& dialog) {
            auto& message = static_cast<QMessageBox&>(dialog);
            question = message.text();
            EXPECT_EQ(message.defaultButton(), message.button(QMessageBox::No));
            message.button(button)->click();
        };
    };

    ModalScript no;
    no.Then("QMessageBox", answer(QMessageBox::No));
    reset->click();
    ExpectAllAnswered(no);
    EXPECT_TRUE(question.startsWith(QLatin1String("Forget every game and hand")))
        << question.toStdString();
    EXPECT_EQ(history.resets, 0);
    EXPECT_EQ(Text(box, "HandsValue"), "345");

    history.resetWorks = false;
    ModalScript failing;
    failing.Then("QMessageBox", answer(QMessageBox::Yes));
    failing.Then("QMessageBox", [](QDialog& dialog) {
        auto& message = static_cast<QMessageBox&>(dialog);
        EXPECT_EQ(message.icon(), QMessageBox::Warning);
        EXPECT_TRUE(message.text().startsWith(QLatin1String("The statistics could not be reset")))
            << message.text().toStdString();
        message.button(QMessageBox::Ok)->click();
    });
    reset->click();
    ExpectAllAnswered(failing);
    EXPECT_EQ(history.resets, 1);
    EXPECT_EQ(Text(box, "HandsValue"), "345");

    history.resetWorks = true;
    ModalScript yes;
    yes.Then("QMessageBox", answer(QMessageBox::Yes));
    reset->click();
    ExpectAllAnswered(yes);
    EXPECT_EQ(history.resets, 2);
    EXPECT_EQ(VisibleValues(box), QStringList());
    EXPECT_EQ(Text(box, "LifetimeMessage"), "No hands have been played yet.");
}

// Reached from the keyboard, Reset answered No leaves OK the default button
// again: Enter then closes the window instead of asking once more.
TEST(StatisticsBoxTest, EnterAfterNoToResetPressesOk) {
    FakeHandHistory history = FakeHandHistory::TwoGames();
    TStatisticsBox box(history);
    box.show();
    QApplication::setActiveWindow(&box);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    auto* reset = Child<QPushButton>(box, "ResetButton");
    auto* ok = Child<QPushButton>(box, "BitBtn1");
    reset->setFocus();
    ASSERT_TRUE(reset->isDefault()) << "a focused button is the default one while it has the focus";
    ModalScript no;
    no.Then("QMessageBox", [](QDialog& dialog) { PressKey(dialog, Qt::Key_Escape); });
    PressKey(box, Qt::Key_Space);
    ExpectAllAnswered(no);
    // The window comes back to the front, as a window manager brings it.
    QApplication::setActiveWindow(&box);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    EXPECT_EQ(box.focusWidget(), ok);
    EXPECT_TRUE(ok->isDefault());
    EXPECT_FALSE(reset->isDefault());
    ModalScript none;  // Enter must not ask again
    PressKey(box, Qt::Key_Return);
    ExpectAllAnswered(none);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), mrOk);
    EXPECT_EQ(history.resets, 0);
}

// Esc closes Statistics, as it closes every other dialog.
TEST(StatisticsBoxTest, EscCloses) {
    FakeHandHistory history = FakeHandHistory::TwoGames();
    TStatisticsBox box(history);
    box.show();
    PressKey(box, Qt::Key_Escape);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), mrOk);
}

}  // namespace
}  // namespace kestrune
